// The Scheduler's layout, its moves in time and its loading. Commands are in sched_super_commands.cpp, and
// change notes in sched_super_notes.cpp.

#include "scheduling/scheduler/sched_super.h"

#include <algorithm>
#include <cmath>

#include "commands/filter_registry.h"
#include "core/db/span_totals.h"
#include "core/db/tables/hours_table.h"
#include "core/services/memory_guard.h"
#include "scheduling/scheduler/bar_graph.h"
#include "scheduling/scheduler/glass_scale.h"
#include "scheduling/scheduler/glass_totals.h"
#include "scheduling/scheduler/graph_control.h"
#include "scheduling/scheduler/sched_table.h"
#include "scheduling/scheduler/separator.h"
#include "scheduling/scheduler/summary.h"
#include "shell/document_windows.h"

namespace hv {
namespace {

/// From the separator's top to the grid's, and from the summary to the window's foot.
constexpr int kAboveGrid = 12;
constexpr int kBelowSummary = 9;

/// The shifts for another width are loaded once the size has stayed the same for this long.
constexpr int kResizeTimer = 1;
constexpr int kResizeMilliseconds = 100;

// An estimate for HasMemoryFor, which works in thousands of bytes.
constexpr int kBytesPerShift = 200;

}  // namespace

TSchedSuper::TSchedSuper()
    : THVWindow(WK_SCHED),
      controls_(Add<TGraphControl>()),
      ruler_(Add<TGlassScale>()),
      bars_(Add<TBarGraph>(command_)),
      totals_(Add<TGlassTotals>()),
      separator_(Add<TSeparator>([this] { gridHeightAtPress_ = table_.Height(); },
                                 [this](int pixelsUp) { DragSeparator(pixelsUp); })),
      table_(Add<TSchedTable>(command_, personWeeks_)),
      summary_(Add<TSummary>(State().totalsPeriod)) {
    // The command and the window share this one list: ReloadShifts fills it, and the grid reads it
    // through the command.
    command_.SetWindowList(&shifts_);
    command_.SetOwner(&Menu());
    RegisterSchedFilter(command_.Filter());
    SetEditCmd(&command_);
    // Without automatic breaks a stored breaks or combined view falls back to Schedules, in line
    // with the view menu.
    SetViewMode(Config().settings.autoBreaksOn ? ViewMode() : SchedViewMode::Schedules);
}

// Null when no such window is found.
TSchedSuper* TSchedSuper::Find() {
    return dynamic_cast<TSchedSuper*>(FindDocumentWindow(WK_SCHED));
}

void TSchedSuper::OnCreate() {
    GoToTime(State().centreTime);
    table_.Cells().TakeFocus();
}

void TSchedSuper::OnClosing() {
    CloseDocumentWindow({WK_SCHPEO});
}

// Layout.

void TSchedSuper::OnSize() {
    if (Border().IsMinimised()) return;
    LayoutChildren();
    // A loaded width of 0 means that nothing has been loaded yet; OnCreate does the first load, so
    // early size changes need no timer.
    if (loadedWidth_ != 0 && loadedWidth_ != Width()) StartTimer(kResizeTimer, kResizeMilliseconds);
}

void TSchedSuper::OnTimer(int id) {
    if (id != kResizeTimer) return;
    StopTimer(kResizeTimer);
    // Checked again, as the window may be back at its old width by now. A pending move loads for
    // the new width by itself.
    if (loadedWidth_ != Width() && !pendingStart_) GoToTime(State().centreTime);
}

// The height that bars, totals and grid share. It is negative in a very low window, so callers
// must guard against that.
int TSchedSuper::SplitHeight() const {
    return Height() - TGraphControl::kHeight - TGlassScale::kHeight - kAboveGrid - TSummary::kHeight -
           kBelowSummary;
}

void TSchedSuper::LayoutChildren() {
    const int split = std::max(SplitHeight(), 0);
    // The grid is fitted first and its resulting height read back, so the bars get exactly what it
    // leaves. With 600 to share and a fraction of 0.6, it is asked to take 240; should it settle
    // on 234, 366 remain. The totals take their part of that before the bars do.
    table_.FitHeight(static_cast<int>(std::lround(split * (1.0 - State().splitFraction))));
    const int rest = std::max(split - table_.Height(), 0);
    const int totalsHeight = std::min(rest, TGlassTotals::kHeight);

    int y = 0;
    const auto stack = [&](kit::Object& child, int height) {
        child.SetBounds(0, y, Width(), height);
        y += height;
    };
    stack(controls_, TGraphControl::kHeight);
    stack(ruler_, TGlassScale::kHeight);
    stack(bars_, rest - totalsHeight);
    stack(totals_, totalsHeight);
    separator_.SetBounds(0, y, Width(), TSeparator::kHeight);

    const int gridWidth = std::min(table_.Width(), Width());
    table_.SetBounds((Width() - gridWidth) / 2, y + kAboveGrid, gridWidth, table_.Height());
    summary_.SetBounds(table_.Bounds().left, table_.Bounds().bottom + 1, gridWidth, TSummary::kHeight);
    InvalidateAll();
}

void TSchedSuper::DragSeparator(int pixelsUp) {
    const int split = SplitHeight();
    // Keeps the clamp's bounds in order and the division below from dividing by zero.
    if (split <= 0) return;
    const int rowHeight = table_.Cells().RowHeight();
    // Moves by whole rows, counted from the height at the press and not from the current one, so
    // rounding does not add up during the drag. With rows of 18, 50 pixels up give 36.
    const int gridHeight = std::clamp(gridHeightAtPress_ + pixelsUp / rowHeight * rowHeight, 0, split);
    if (gridHeight == table_.Height()) return;
    // The fraction is the share above the grid: a grid of 240 out of 600 stores 0.6, which
    // LayoutChildren turns back into 240.
    State().splitFraction = 1.0F - static_cast<float>(gridHeight) / static_cast<float>(split);
    LayoutChildren();
}

// Moves in time.

int TSchedSuper::ScaleWidth() const {
    return std::max(Width() - metrics::kScrollBarWidth - 1, 0);
}

TDateTime TSchedSuper::StartAround(TDateTime centre) const {
    return SnapToZoom(centre.PlusMinutes(-ShownMinutes() / 2), ZoomLevel());
}

void TSchedSuper::GoToTime(TDateTime centre) {
    GoToStart(StartAround(centre));
    // Kept as it was asked for, or the snapping of one zoom level after another would make the view wander.
    State().centreTime = centre;
}

// Loads the span that starts here and drops any pending move. The span must be set before
// ApplyFilter, whose reload reads it, and the grid can scroll to the day only after the reload has
// built its rows. The stored centre becomes that of the snapped span; GoToTime then puts back the
// one asked for.
void TSchedSuper::GoToStart(TDateTime start) {
    pendingStart_.reset();
    loadedWidth_ = Width();
    start = SnapToZoom(start, ZoomLevel());
    command_.SetSpan(start, start.PlusMinutes(ShownMinutes()));
    State().centreTime = command_.MidTime();

    const DayNumber day = command_.MidTime().Day();
    ruler_.Show(AxisFrom(start), day);
    controls_.SetDay(day);
    controls_.UpdateMenuButtons();
    ApplyFilter(State().viewFilter);
    table_.Cells().ScrollToDay(day);
}

/// Moves only the ruler and the date; `CompleteMove` loads. A move of a day puts noon in the middle.
void TSchedSuper::ScrollBy(int minutes) {
    if (!CheckFreeMemory(kEditMemoryKb)) return;
    const int half = ShownMinutes() / 2;
    // After a change of width the command's span no longer fits the window, so the start is worked
    // out from the centre.
    const TDateTime loadedStart =
        loadedWidth_ == Width() ? command_.SpanStart() : StartAround(State().centreTime);
    // Builds on the pending start, so the repeats of a held button add up although nothing has
    // been loaded yet.
    TDateTime middle = pendingStart_.value_or(loadedStart).PlusMinutes(half + minutes);
    if (std::abs(minutes) == kMinutesPerDay)
        middle = TDateTime(controls_.Day() + minutes / kMinutesPerDay, kMinutesPerDay / 2);

    pendingStart_ = StartAround(middle);
    ruler_.Show(AxisFrom(*pendingStart_), middle.Day());
    controls_.SetDay(middle.Day());
}

void TSchedSuper::CompleteMove() {
    // Emptied at once, so that the move is carried out only one time whichever way it ends.
    const std::optional<TDateTime> pending = std::exchange(pendingStart_, std::nullopt);
    if (!pending) return;
    const TDateTime start = *pending;
    BeginBusyCursor();
    tSchedState moved = State();
    moved.centreTime = start.PlusMinutes(ShownMinutes() / 2);
    // Tested on a copy of the state with the new centre. If memory is short, GoToTime returns to
    // the stored centre, which also sets back the ruler and the date that ScrollBy had moved
    // ahead.
    if (HasMemoryFor(moved, Config().CurrentGrid()))
        GoToStart(start);
    else
        GoToTime(State().centreTime);
}

void TSchedSuper::Idle() {
    // Waits for the release of the date buttons, so that holding one down does not load at every
    // step.
    if (pendingStart_ && !controls_.DateButtonHeld()) CompleteMove();
    if (const auto filter = filterChoice_.OnIdle(command_.Filter())) SetFilter(*filter);
    if (std::exchange(onlySelectedRequested_, false)) ShowOnlySelectedPeople();
    controls_.EnableLock(command_.HasSelection());
}

// Loading.

bool TSchedSuper::HasMemoryFor(const tSchedState& state, const tGridSettings& grid) const {
    // Negative when the new span has fewer shifts; the check then still asks for kEditMemoryKb.
    // For 5000 more shifts it asks for 5000 * 200 / 1000 = 1000 KB, if that is the larger.
    const std::int64_t moreShifts = CalcSpanTotals(ScaleWidth(), state, grid) - shifts_.Count();
    return CheckFreeMemory(std::max<std::int64_t>(moreShifts * kBytesPerShift / 1000, kEditMemoryKb));
}

bool TSchedSuper::SetFilter(const TFilter& filter) {
    tSchedState filtered = State();
    filtered.viewFilter = filter;
    if (!HasMemoryFor(filtered, Config().CurrentGrid())) {
        // The control already shows the user's new choice, so it is set back to the filter still
        // in force.
        controls_.ShowFilter(command_.Filter());
        return false;
    }
    ApplyFilter(filter);
    return true;
}

void TSchedSuper::ApplyFilter(const TFilter& filter) {
    if (filter != command_.Filter().Parts()) command_.Filter().Set(filter);
    State().viewFilter = command_.Filter().Parts();
    controls_.ShowFilter(command_.Filter());
    ReloadShifts();
}

void TSchedSuper::Refresh() {
    // Done before the reload, or KeepShownSelection would carry the old selection over.
    command_.DeselectAll(SelectMode::Silent);
    GoToStart(command_.SpanStart());
}

// The order matters: hidden shifts are removed before the bars, grid and totals read the list, the
// selection is trimmed before the grid shows it, and the totals get their scale before they count.
// The broadcast comes last, when all parts agree.
void TSchedSuper::ReloadShifts() {
    command_.LoadShifts(shifts_);
    shifts_.RemoveIf([this](const tShiftData& shift) { return !Shows(shift); });
    personWeeks_.Clear();
    TOpen<TDHours>().SumByPersonWeek(FirstWeek(), LastWeek(), personWeeks_);

    const TimeAxis axis = AxisFrom(command_.SpanStart());
    bars_.Show(axis, ViewMode());
    KeepShownSelection();
    table_.Cells().ShiftsReloaded();
    totals_.SetScale(axis, Config().CurrentGrid().slotMinutes.at(axis.zoomLevel), command_.SpanEnd());
    totals_.Recount(shifts_);
    LoadWeekTotals();
    BroadcastChange(NOTE_SCHED_COMMAND);
}

/// What cannot be seen must not be deleted, locked or dragged along with what can.
void TSchedSuper::KeepShownSelection() {
    // A copy, since DeselectAll empties the original. Shifts no longer in the list are dropped,
    // and the others keep just the parts that the current view lets the user select.
    const TShiftList selected = command_.Selection();
    command_.DeselectAll(SelectMode::Silent);
    for (const TShiftElement& before : selected)
        if (const tShiftData* shift = shifts_.FindShift(before.id))
            command_.Select(*shift, before.TestParts(SelectableParts()), SelectMode::Silent);
}

void TSchedSuper::LoadWeekTotals() {
    // Totals are for the week that holds the middle of the span, even where the span reaches into
    // another.
    const TDateTime middle = command_.MidTime();
    summary_.SetTotals(TOpen<TDHours>().WeekTotalForFilter(command_.Filter(), middle.WeekStart()),
                       middle.Day());
}

}  // namespace hv
