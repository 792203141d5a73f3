/*
 * Builds the eight pull-downs of the menu bar as lists of items and then keeps their gray state,
 * check marks and texts up to date. Callers name an item by its command; the bar is searched from
 * the left for the pull-down that holds it, and the change is made there. Graying starts from
 * Reset, which turns nearly everything on, so whatever a window cannot do must be grayed after it.
 * The tail of the File pull-down and the Window pull-down are cut back to their fixed part and
 * filled again on each rebuild, so repeated rebuilds do not pile up entries.
 */
#include "shell/hv_menu.h"

#include <algorithm>
#include <tuple>

#include "core/services/app_state.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"
#include "shell/hv_window.h"
#include "ui/view_hooks.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

// Must equal the number of items that WindowMenu returns, because RebuildWindowMenu cuts the list
// to this length before it adds the rest.
constexpr int kMainWindowEntries = 3;

const TMenuItem kSeparator;

TMenuItem FileMenu() {
    return {CMD_FILE_MENU,
            " &File ",
            {
                {CMD_CLOSE, "&Close"},
                kSeparator,
                {CMD_PRINT_REPORT, "&Print Report...\tCtrl+P"},
                {CMD_PAGE_SETUP, "Page &Setup..."},
                kSeparator,
                {CMD_BACKUP, "&Backup..."},
                {CMD_RESTORE, "&Restore..."},
                kSeparator,
                {CMD_IMPORT_PEOPLE, "&Import People Information..."},
                {CMD_UNDO_IMPORT, "&Undo Import"},
                kSeparator,
                {CMD_EXIT, "E&xit"},
            }};
}

TMenuItem EditMenu() {
    return {CMD_EDIT_MENU,
            " &Edit ",
            {
                {CMD_UNDO, "&Undo"},
                kSeparator,
                {CMD_CUT, "Cu&t\tCtrl+X"},
                {CMD_COPY, "&Copy\tCtrl+C"},
                {CMD_PASTE, "&Paste\tCtrl+V"},
                {CMD_DELETE, "&Delete"},
                kSeparator,
                {CMD_FIND_PEOPLE, "F&ind People...\tCtrl+I"},
                {CMD_FIND_SCHEDULE, "&Find Schedule...\tCtrl+F"},
                {CMD_FIND_AGAIN, "Find A&gain\tCtrl+G"},
                kSeparator,
                {CMD_SELECT_ALL, "Select &All\tCtrl+A"},
            }};
}

TMenuItem SchedulerMenu() {
    return {CMD_SCHEDULER_MENU,
            " &Scheduler ",
            {
                {CMD_SCHEDULE_PEOPLE, "Schedule Peopl&e...\tCtrl+E"},
                kSeparator,
                {CMD_AUTOSCHEDULE_BREAKS, "A&utoSchedule Breaks\tCtrl+U"},
                kSeparator,
                {CMD_LOCK, "&Lock\tCtrl+L"},
                {CMD_CHANGE_SCHEDULE_TYPE,
                 "Change Schedule T&ype",
                 {TSettingsMenuItem(CMD_SCHEDULE_TYPE_FIRST, "Place Holder", 0)}},
                {CMD_CHANGE_PERSON, "Change &Person..."},
                kSeparator,
                {CMD_SHOW_TIMEBARS,
                 "Show Time&bars",
                 {
                     {CMD_SCHEDULES_VIEW, "Sc&hedules View\tCtrl+H"},
                     {CMD_BREAKS_VIEW, "Brea&ks View\tCtrl+K"},
                     {CMD_BOTH_VIEWS, "&Both\tCtrl+B"},
                 }},
                {CMD_SHOW_TOTALS,
                 "&Show Totals",
                 {
                     {CMD_TOTALS_DAY, "&Day\tCtrl+D"},
                     {CMD_TOTALS_WEEK, "&Week\tCtrl+W"},
                 }},
                {CMD_ONLY_SELECTED, "Show &Only Selected People"},
                kSeparator,
                {CMD_REDRAW_TIMEBARS, "Redraw &Timebars\tCtrl+T"},
            }};
}

TMenuItem PeopleMenu() {
    return {CMD_PEOPLE_MENU,
            " &People ",
            {
                {CMD_NEW_PERSON, "&New Person\tCtrl+N"},
                {CMD_DELETE_PERSON, "&Delete Person"},
                {CMD_ADD_SHIFT, "&Add Shift..."},
            }};
}

TMenuItem ListsMenu() {
    return {CMD_LISTS_MENU,
            " &Lists ",
            {
                {CMD_LIST_NEW, "&New..."},
                {CMD_LIST_OPEN, "&Open..."},
                kSeparator,
                {CMD_LIST_MODIFY, "&Modify..."},
                kSeparator,
                {CMD_LIST_DELETE, "&Delete..."},
                {CMD_LIST_RENAME, "&Rename..."},
            }};
}

TMenuItem CoachMenu() {
    return {CMD_COACH_MENU,
            " &Coach ",
            {
                {CMD_COACH_COPY_SCHED, "&Duplicating Schedules"},
                {CMD_COACH_FIND_ONE_PERSON, "&Find Schedules for a Person"},
                {CMD_COACH_DISPLAY_FILTERS, "How to &Use Display Filters"},
                {CMD_COACH_MAKE_LIST, "How to Create a &List"},
                {CMD_COACH_REPEATING, "How to Create &Repeating Schedules"},
            }};
}

TMenuItem WindowMenu() {
    return {CMD_WINDOW_MENU,
            " &Window ",
            {
                TWindowsMenuItem("&1 Settings", {WK_SETTINGS}),
                TWindowsMenuItem("&2 People", {WK_PEOPLE}),
                TWindowsMenuItem("&3 Scheduler", {WK_SCHED}),
            }};
}

// These three are shared by the Help pull-down at a nonzero test level and by the File tail with
// maintenance. While both hold them, Item and EnableItem reach the copy in File, which comes first
// on the bar.
const TMenuItem kReindex{CMD_REINDEX, "Reindex Tables"};
const TMenuItem kCheckDatabase{CMD_CHECK_DB, "Check DB Consistency"};
const TMenuItem kRecalcHours{CMD_RECALC_HOURS, "Recalc Hourly Totals"};

TMenuItem HelpMenu() {
    TMenuItem menu{CMD_HELP_MENU,
                   " &Help ",
                   {
                       {CMD_HELP_CONTENTS, "&Contents..."},
                       {CMD_HELP_TOPIC, "Current &Topic...\tF1"},
                       {CMD_HELP_SEARCH, "&Search for Help on..."},
                       {CMD_SMART_CURSOR, "S&mart Cursor"},
                       {CMD_ABOUT, "&About Halvora Deluxe..."},
                   }};
    // The test level is read only here, while the THVMenu constructor builds the bar, so a later
    // change of it does not alter the pull-down.
    if (AppState().testLevel == 0) return menu;
    menu.items.insert(menu.items.end(), {
                                            kSeparator,
                                            {CMD_RESOURCES, "Resources"},
                                            {CMD_TEST_ERROR, "Test Error Signalling"},
                                            kCheckDatabase,
                                            kRecalcHours,
                                            kReindex,
                                            {CMD_FLASHER, "Flasher"},
                                            {CMD_REDRAW_ON, "Set Redraw True"},
                                            {CMD_TIGHTEN_FONTS, "Tighten Font Selection"},
                                            {CMD_FORCE_DB_FAILURE, "Force DB Failure"},
                                        });
    return menu;
}

/// The windows without a fixed entry, in the order of the Window menu.
std::vector<WindowId> FurtherWindows() {
    std::vector<WindowId> windows;
    for (const THVWindow* window : Frame().Documents())
        if (!IsMainWindowKind(window->Kind())) windows.push_back(window->Id());
    // Documents come in order of last use, so without sorting the entries would change places
    // whenever another window is activated. The value counts for previews only: a preview with
    // value 1, instance 5 precedes one with value 2, instance 1, while windows of another kind go
    // by instance whatever their values are.
    std::ranges::sort(windows, {}, [](const WindowId& id) {
        return std::tuple(id.kind, id.kind == WK_PREVIEW ? id.value : 0, id.instance);
    });
    return windows;
}

// The Coach window is not among the frame's documents, so its focus is asked first and wins over
// the active document. With neither, the result is empty and matches no entry.
std::optional<WindowId> WindowInUse() {
    if (CoachWindowHasFocus()) return WindowId{WK_COACH};
    const THVWindow* active = Frame().ActiveDocument();
    return active ? std::optional(active->Id()) : std::nullopt;
}

}  // namespace

// The text is for display only, with a tilde shown as a hyphen: "A~B" becomes "A-B". The payload
// carries the code, so nothing needs to be read back from the changed text.
TMenuItem TSettingsMenuItem(CommandId command, std::string_view name, CodeId code) {
    std::string text = kit::LiteralMenuText(name);
    std::ranges::replace(text, '~', '-');
    return {.id = command, .text = std::move(text), .payload = Payload::Of(code)};
}

// All window entries share one command and differ by payload, so the command alone does not pick
// out a particular window. The text is taken as it is, with & marking the access key; callers with
// a free title pass it through LiteralMenuText first.
TMenuItem TWindowsMenuItem(std::string text, const WindowId& window) {
    return {.id = CMD_WINDOW_ENTRY, .text = std::move(text), .payload = Payload::Of(window)};
}

// The pull-downs must stand in the order of MenuIndex, whose values are used as positions on the
// bar.
THVMenu::THVMenu(kit::Window& frame)
    : MenuBar(frame, {FileMenu(), EditMenu(), SchedulerMenu(), PeopleMenu(), ListsMenu(), CoachMenu(),
                      WindowMenu(), HelpMenu()}) {
    THVMenu::SetUndoText(std::nullopt);
}

// PullDownOf has already found the command, so Find cannot come back empty here. The reference
// must not be kept across a rebuild of its pull-down, which removes and adds items.
TMenuItem& THVMenu::Item(CommandId command) {
    return *PullDown(PullDownOf(command)).Find(command);
}

MenuIndex THVMenu::PullDownOf(CommandId command) {
    for (int index = 0; index < PullDownCount(); ++index)
        if (PullDown(index).Find(command)) return static_cast<MenuIndex>(index);
    InternalError();
}

// The item's flag is set first because the scan for usable items must see it. Graying New Person
// and Delete Person leaves the People pull-down enabled; graying Add Shift as well grays it.
// Separators do not count as usable. Enabling an item also reverses an earlier DisablePullDown of
// its pull-down, so a pull-down to be grayed as a whole must come last.
void THVMenu::EnableItem(CommandId command, bool enabled) {
    Item(command).enabled = enabled;
    const MenuIndex index = PullDownOf(command);
    const auto isUsable = [](const TMenuItem& item) { return item.enabled && !item.IsSeparator(); };
    if (enabled || std::ranges::none_of(PullDown(index).items, isUsable)) EnablePullDown(index, enabled);
}

void THVMenu::DisableItems(std::initializer_list<CommandId> commands) {
    for (const CommandId command : commands) DisableItem(command);
}

// Either flag is enough: after DisableEditing, New Person counts as disabled through its
// pull-down, whatever its own flag says.
bool THVMenu::ItemDisabled(CommandId command) {
    return !Item(command).enabled || !PullDown(PullDownOf(command)).enabled;
}

void THVMenu::Reset() {
    for (int index = 0; index < PullDownCount(); ++index) {
        EnablePullDown(index, index != MENU_COACH || !Coach().CoachWindow());
        // Items inside a submenu, such as Day and Week under Show Totals, are not reached and keep
        // their state.
        for (TMenuItem& item : PullDown(index).items) item.enabled = true;
    }
    // Has to follow the loop, which would otherwise enable the item again.
    EnableItem(CMD_UNDO_IMPORT, !AppState().importBackup.empty());
    SetUndoText(std::nullopt);
}

// Only grays, so it belongs after Reset, which would reverse it. Find People and Find Schedule
// stay usable, and with them the Edit pull-down.
void THVMenu::DisableEditing() {
    DisableItems(
        {CMD_PAGE_SETUP, CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_DELETE, CMD_FIND_AGAIN, CMD_SELECT_ALL});
    DisablePullDown(MENU_SCHEDULER);
    DisablePullDown(MENU_PEOPLE);
}

// No word gives "Can't Undo", an empty word plain "Undo", and "Paste" gives "Undo Paste". The menu
// text also gets the access key and the shortcut. Only the wording changes here; whether the item
// is gray is set separately.
void THVMenu::SetUndoText(std::optional<std::string_view> word) {
    const std::string what = word && !word->empty() ? " " + std::string(*word) : "";
    Item(CMD_UNDO).text = (word ? "&Undo" + what : "Can't &Undo") + "\tCtrl+Z";
    shortUndoText_ = word ? "Undo" + what : "Can't Undo";
}

bool THVMenu::HoldsUntakenTyping() const {
    return WindowManager().FocusHoldsUntakenTyping();
}

// Exit must be in the list, since the loop removes items from the end until it meets it. The
// twelve fixed items grow to sixteen with maintenance, and the next call first drops those four
// again, whichever way it is asked.
void THVMenu::RebuildFileMenuTail(bool withMaintenance) {
    auto& items = PullDown(MENU_FILE).items;
    while (items.back().id != CMD_EXIT) items.pop_back();
    if (withMaintenance) items.insert(items.end(), {kSeparator, kReindex, kCheckDatabase, kRecalcHours});
}

// With the Coach and two previews open the list has seven items: three main windows, a separator,
// the Coach and the previews. The separator is added only when something follows it.
void THVMenu::RebuildWindowMenu() {
    auto& items = PullDown(MENU_WINDOW).items;
    items.resize(kMainWindowEntries);

    const kit::Window* coach = Coach().CoachWindow();
    const std::vector<WindowId> windows = FurtherWindows();
    if (coach || !windows.empty()) items.push_back(kSeparator);
    if (coach) items.push_back(TWindowsMenuItem(kit::LiteralMenuText(coach->Title()), {WK_COACH}));
    for (const WindowId& id : windows)
        items.push_back(TWindowsMenuItem(kit::LiteralMenuText(WindowTitle(id)), id));

    const std::optional<WindowId> inUse = WindowInUse();
    // The separator test must come first, as a separator has no window payload to dereference.
    // Every item is set anew, which also clears the mark of the window used before.
    for (TMenuItem& item : items) item.checked = !item.IsSeparator() && *item.payload.As<WindowId>() == inUse;
}

}  // namespace hv
