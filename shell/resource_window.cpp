/*
 * Samples free memory, disk space and pool use, and prints them as a tabbed table. Measure takes a
 * sample into current_ and raises maxima_; Refresh only formats what those two hold, so Measure
 * has to come first. A change note takes a sample at once but leaves the printing to Idle, while a
 * menu choice does both straight away. The check marks in menu_ are the only record of the
 * settings.
 */
#include "shell/resource_window.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/services/directories.h"
#include "core/services/error_log.h"
#include "core/services/memory_guard.h"
#include "core/services/text_utils.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

constexpr char kName[] = "RESOURCES";
constexpr int kMemoryKb = 50;
constexpr Rect kPlacement = Rect::At(0, 300, 600, 180);
constexpr std::size_t kPoolsInRow = 5;

// An id is looked up in one pull-down after another, so no two items may share a number.
enum Item : std::uint16_t {
    kUpdateMenu = 1955,
    kAuto = 1960,
    kNow = 1965,
    kMaxMenu = 1970,
    kMaxOn = 1975,
    kMaxOff = 1980,
    kLogMenu = 1985,
    kLogOn = 1990,
    kLogOff = 1992,
    kDisplayMenu = 1994,
    kDisplayOn = 1996,
    kDisplayOff = 1998,
};

/// Each pull-down is a switch, and its check mark is its state.
std::vector<kit::MenuItem> Switches() {
    return {
        {kUpdateMenu, "Update", {{.id = kAuto, .text = "Auto", .checked = true}, {kNow, "Now"}}},
        {kMaxMenu, "Max", {{kMaxOn, "On"}, {.id = kMaxOff, .text = "Off", .checked = true}}},
        {kLogMenu, "Log", {{kLogOn, "On"}, {.id = kLogOff, .text = "Off", .checked = true}}},
        {kDisplayMenu, "Display", {{.id = kDisplayOn, .text = "On", .checked = true}, {kDisplayOff, "Off"}}},
    };
}

void KeepLarger(std::int64_t& maximum, std::int64_t value) {
    maximum = std::max(maximum, value);
}

}  // namespace

void TResourceWindow::Show() {
    // The name keeps a second monitor from opening, so the constructor has to set the same one.
    if (kit::Window* open = WindowManager().Find(kName)) {
        WindowManager().Activate(*open);
    } else if (CheckFreeMemory(kMemoryKb)) {
        WindowManager().Add(std::make_unique<TResourceWindow>());
    }
}

TResourceWindow::TResourceWindow() : menu_(*this, Switches()), pane_(Add<kit::TextEdit>(Rect{})) {
    SetName(kName);
    SetTitle("Resources");
    SetStyle(kit::WindowStyle::Resizable);
    menu_.Place(kPlacement);
    pane_.SetReadOnly(true);
    Measure();
    Refresh();
}

EventType TResourceWindow::Event(const tKitEvent& event) {
    if (event.type == EV_COMMAND) {
        Switch(event.code);
        return event.type;
    }
    if (event.type == EV_DATA_CHANGED && IsOn(kAuto)) {
        Measure();
        // This sample has already replaced current_, so the next Measure in Idle may see no
        // difference. The flag makes Idle print it all the same.
        changeUnseen_ = true;
    }
    return TView::Event(event);
}

void TResourceWindow::OnSize() {
    pane_.SetBounds(LocalRect());
}

void TResourceWindow::Idle() {
    if (IsOn(kAuto) && (Measure() || changeUnseen_)) Refresh();
}

void TResourceWindow::Switch(int item) {
    for (int index = 0; index < menu_.PullDownCount(); ++index) {
        kit::MenuItem& pullDown = menu_.PullDown(index);
        if (!pullDown.Find(item)) continue;
        // Choosing Now unchecks Auto, so the figures then stand still until the next menu choice.
        for (kit::MenuItem& each : pullDown.items) each.checked = each.id == item;
        // Either choice in Max starts the maxima over; the Measure below raises them from zero to
        // the present values.
        if (pullDown.id == kMaxMenu) maxima_ = {};
        Measure();
        Refresh();
    }
}

bool TResourceWindow::IsOn(int item) {
    for (int index = 0; index < menu_.PullDownCount(); ++index)
        if (const kit::MenuItem* found = menu_.PullDown(index).Find(item)) return found->checked;
    return false;
}

bool TResourceWindow::Measure() {
    const auto use = [](std::size_t items, std::size_t bytes) {
        return PoolUse{static_cast<std::int64_t>(items), static_cast<std::int64_t>(bytes)};
    };
    Measurement now{static_cast<std::int64_t>(FreeMemoryEstimate()),
                    static_cast<std::int64_t>(FreeDiskSpace(DataDirectory())),
                    {use(MainPoolCount(), MainPoolSize())}};
    for (int i = 0; i < kListPoolCount; ++i) {
        const auto pool = static_cast<ListPool>(i);
        now.pools.at(i + 1) = use(ListPoolCount(pool), ListPoolSize(pool));
    }

    // These two are amounts free, so their maxima are the most that was free, not the heaviest
    // use.
    KeepLarger(maxima_.memory, now.memory);
    KeepLarger(maxima_.diskSpace, now.diskSpace);
    for (std::size_t i = 0; i < now.pools.size(); ++i) {
        KeepLarger(maxima_.pools[i].items, now.pools[i].items);
        KeepLarger(maxima_.pools[i].bytes, now.pools[i].bytes);
    }
    // exchange stores the new sample and hands back the old one for the comparison, so a second
    // call with nothing changed answers false.
    return std::exchange(current_, now) != now;
}

void TResourceWindow::Refresh() {
    changeUnseen_ = false;
    const std::string text = ReportText();
    if (IsOn(kDisplayOn)) pane_.SetText(text);
    // The log is written even with Display off, when the pane keeps its old text.
    if (IsOn(kLogOn)) AppendErrorLog(text);
}

std::string TResourceWindow::ReportText() {
    const auto poolRows = [](std::span<const PoolUse> pools) {
        std::string items = "Items:";
        std::string bytes = "Bytes:";
        for (const PoolUse& pool : pools) {
            items += '\t' + FormatNumber(pool.items, 8);
            bytes += '\t' + FormatNumber(pool.bytes, 8);
        }
        return items + '\n' + bytes + '\n';
    };
    const Measurement& shown = IsOn(kMaxOn) ? maxima_ : current_;
    std::string text =
        IsOn(kMaxOn) ? "Max\tMemory    \tDisk Space \tSelectors\n" : "\tMemory    \tDisk Space\n";
    text += "Avail:\t" + FormatNumber(shown.memory, 9) + '\t' + FormatNumber(shown.diskSpace, 9) + '\n';
    text += "\tDefault      \tElements  \tShifts      \tPersHrs   \tHours\n";
    // The headings are fixed text: Default stands over pools[0], the main pool, and the others
    // over the list pools in the order of ListPool, five to a row.
    text += poolRows(std::span(shown.pools).first(kPoolsInRow));
    text += "\tNames      \tPersWeek \tLabels__  \tHistorys    \tLimits\n";
    return text + poolRows(std::span(shown.pools).subspan(kPoolsInRow));
}

}  // namespace hv
