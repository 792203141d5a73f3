// What the Scheduler does for its controls and for menu commands.

#include <algorithm>
#include <array>

#include "core/db/store.h"
#include "core/services/memory_guard.h"
#include "scheduling/scheduler/bar_graph.h"
#include "scheduling/scheduler/graph_control.h"
#include "scheduling/scheduler/sched_super.h"
#include "scheduling/scheduler/summary.h"
#include "scheduling/shift_actions.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"
#include "texts/scheduler.h"

namespace hv {
namespace {

/// How far the two inner date buttons move the view at each zoom level.
constexpr std::array<int, kZoomLevels> kScrollSteps{5, 5, 15, 15, 30, 60, 120, 240};

}  // namespace

// Fixed button values are tried first, then the range of zoom levels, and whatever is left goes to
// the filter menus. The filter changes only if `OnControl` gives one back.
void TSchedSuper::ControlCommand(int value, kit::Object* control) {
    switch (value) {
        // The step follows the zoom level, so a close view moves a little and a wide one a lot:
        // level 0 moves 5 minutes, level 4 moves 30 and level 7 moves 240.
        case TGraphControl::kEarlier: return ScrollBy(-kScrollSteps.at(ZoomLevel()));
        case TGraphControl::kLater: return ScrollBy(kScrollSteps.at(ZoomLevel()));
        case TGraphControl::kPreviousDay: return ScrollBy(-kMinutesPerDay);
        case TGraphControl::kNextDay: return ScrollBy(kMinutesPerDay);
        case TGraphControl::kSwitchTotals:
            return DoCommand(State().totalsPeriod == TotalsPeriod::Day ? CMD_TOTALS_WEEK : CMD_TOTALS_DAY,
                             {});
        case CMD_LOCK: return PostMenuCommand(CMD_LOCK);
        case CMD_SCHEDULE_PEOPLE:
        case CMD_SCHEDULES_VIEW:
        case CMD_BREAKS_VIEW:
        case CMD_BOTH_VIEWS: return DoCommand(static_cast<CommandId>(value), {});
        default: break;
    }
    // Zoom buttons are numbered in a row from `kFirstZoomLevel`, so that value plus 3 gives level
    // 3. A negative result, or one of `kZoomLevels` or more, is no zoom button.
    if (const int level = value - TGraphControl::kFirstZoomLevel; level >= 0 && level < kZoomLevels)
        SetZoomLevel(level);
    else if (const auto filter = filterChoice_.OnControl(command_.Filter(), value, control))
        SetFilter(*filter);
}

// Cases that return end the command here. Those that break, like the two for the Edit menu, also
// go to the base class.
void TSchedSuper::DoCommand(CommandId command, const Payload& data) {
    if (RunEditCommand(command, data)) return;
    switch (command) {
        case CMD_PRINT_REPORT: return PrintReport();
        case CMD_FIND_SCHEDULE: return OpenFindScheduleWith(command_.Filter());
        case CMD_FIND_AGAIN: return FindAgain();
        case CMD_SCHEDULE_PEOPLE: return RequestOpenWindow(WK_SCHPEO);
        case CMD_TOOL_PEOPLE: return OpenPeopleWindowOn(OnlySelectedPerson(command_), PersonGroup::Always);
        case CMD_REDRAW_TIMEBARS: bars_.Rebuild(); return command_.DeselectAll(SelectMode::Announce);
        case CMD_SCHEDULES_VIEW: return ChangeView(SchedViewMode::Schedules);
        case CMD_BREAKS_VIEW: return ChangeView(SchedViewMode::Breaks);
        case CMD_BOTH_VIEWS: return ChangeView(SchedViewMode::Both);
        case CMD_TOTALS_DAY: return SetTotalsPeriod(TotalsPeriod::Day);
        case CMD_TOTALS_WEEK: return SetTotalsPeriod(TotalsPeriod::Week);
        // Only notes the request. The filter does not change while the command is being handled.
        case CMD_ONLY_SELECTED: onlySelectedRequested_ = true; return;
        case CMD_SCHEDULER_MENU: UpdateShiftItems(Menu(), command_); return UpdateViewItems();
        case CMD_REFRESH_EDIT:
        case CMD_EDIT_MENU: Menu().EnableItem(CMD_FIND_AGAIN, Store().shiftFinder.CanFindNext()); break;
        default: break;
    }
    THVWindow::DoCommand(command, data);
}

/// False for a command that is none of the edit command's. Those that are wait for the end of a drag, which
/// is using the selection and the change list.
bool TSchedSuper::RunEditCommand(CommandId command, const Payload& data) {
    // Gives true even when a drag makes it skip the action. The command then counts as handled, so
    // `DoCommand` drops it and does not offer it to the base class.
    const auto unlessDragging = [this](const auto& action) {
        if (!command_.IsDragging()) action();
        return true;
    };
    switch (command) {
        case CMD_UNDO:
        case CMD_CUT:
        case CMD_COPY:
        case CMD_PASTE:
        case CMD_DELETE:
            return unlessDragging([&] {
                // The clipboard's filter has to be in view before anything is pasted. If it could
                // not be loaded, the paste ends here with nothing changed.
                if (command == CMD_PASTE && !OpenFilterForPaste()) return;
                command_.SetPlacesBreaks(true);
                PassToEditCmd(command);
            });
        case CMD_SELECT_ALL:
            return unlessDragging([&] { command_.SelectAll(SelectableParts(), SelectMode::Announce); });
        case CMD_AUTOSCHEDULE_BREAKS: return unlessDragging([&] { command_.PlaceBreaks(); });
        case CMD_LOCK:
        case CMD_CHANGE_PERSON:
        case CMD_SCHEDULE_TYPE_FIRST: return unlessDragging([&] { RunShiftItem(command_, command, data); });
        default: return false;
    }
}

// With the needed filter already in view this is true at once, without a load. Otherwise the
// answer is whether `SetFilter` succeeded.
bool TSchedSuper::OpenFilterForPaste() {
    const TFilter needed = command_.ClipboardFilter();
    return needed == command_.Filter().Parts() || SetFilter(needed);
}

// The base class goes first, so that what is disabled here stays disabled. Find Again gets its
// real state later, when `CMD_EDIT_MENU` or `CMD_REFRESH_EDIT` asks the finder.
void TSchedSuper::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableItems({CMD_PAGE_SETUP, CMD_FIND_AGAIN});
    Menu().DisablePullDown(MENU_PEOPLE);
    UpdateViewItems();
}

void TSchedSuper::UpdateViewItems() {
    THVMenu& menu = Menu();
    // The items that deal with breaks can be used only while automatic breaks are on.
    for (const CommandId item : {CMD_AUTOSCHEDULE_BREAKS, CMD_BREAKS_VIEW, CMD_BOTH_VIEWS})
        menu.EnableItem(item, Config().settings.autoBreaksOn);
    menu.CheckItem(CMD_SCHEDULES_VIEW, ViewMode() == SchedViewMode::Schedules);
    menu.CheckItem(CMD_BREAKS_VIEW, ViewMode() == SchedViewMode::Breaks);
    menu.CheckItem(CMD_BOTH_VIEWS, ViewMode() == SchedViewMode::Both);
    menu.CheckItem(CMD_TOTALS_DAY, State().totalsPeriod == TotalsPeriod::Day);
    menu.CheckItem(CMD_TOTALS_WEEK, State().totalsPeriod == TotalsPeriod::Week);
}

// The filter.

void TSchedSuper::ShowOnlySelectedPeople() {
    // This has one entry for each selected shift, so a person with three of them is in it three
    // times.
    std::vector<PersonId> people;
    for (const tShiftData& shift : command_.Selection()) people.push_back(shift.personId);
    // Starts from the present filter, so that only its person part changes.
    TFilter filter = command_.Filter().Parts();
    filter.person = StoreSelectedPeople(people);
    // `kNoList` means there is no list of people to filter by, and an unchanged filter needs no
    // new load. Both leave the view alone.
    if (filter.person != kNoList && filter != command_.Filter().Parts()) ApplyFilter(filter);
}

// The view.

void TSchedSuper::SetZoomLevel(int level) {
    tGridSettings grid = Config().CurrentGrid();
    // `exchange` puts the new level in the copy and gives the old one to compare. Choosing level 3
    // at level 3 thus does nothing, and the memory check sees the new level before the
    // configuration has it.
    if (std::exchange(grid.zoomLevel, level) != level && HasMemoryFor(State(), grid)) {
        BeginBusyCursor();
        Config().CurrentGrid() = grid;
        // The note is immediate, so this window's own `Notify` loads the new span before the call
        // returns. The configuration must have the new grid by then, and the code must name the
        // grid of the present view or `Notify` ignores it.
        BroadcastChange(command_.IsBreaksView() ? NOTE_GRID2_SCALE : NOTE_GRID1_SCALE, NoteMode::Immediate);
    }
    controls_.UpdateMenuButtons();
}

void TSchedSuper::ChangeView(SchedViewMode mode) {
    // The check uses the settings of the view to come, since its grid can have another zoom level
    // than the present one.
    if (mode != ViewMode() && HasMemoryFor(State(), Config().GridOf(mode))) {
        BeginBusyCursor();
        SetViewMode(mode);
        GoToTime(State().centreTime);
    }
    // Done on every path, so the buttons are also brought up to date when the change was refused.
    controls_.UpdateMenuButtons();
}

// Keeps the configuration and the command in step. `Both` counts as no breaks view, so it selects
// whole shifts and follows the first grid's notes. Nothing is loaded here: callers go on to
// `GoToTime` or `Refresh`.
void TSchedSuper::SetViewMode(SchedViewMode mode) {
    State().viewMode = mode;
    command_.SetBreaksView(mode == SchedViewMode::Breaks);
}

void TSchedSuper::SetTotalsPeriod(TotalsPeriod period) {
    if (!CheckFreeMemory(kEditMemoryKb)) return;
    State().totalsChosen = true;
    State().totalsPeriod = period;
    // No load is needed, because the strip holds the totals of the day and of the week together.
    summary_.SetPeriod(period);
}

void TSchedSuper::PrintReport() const {
    // The report is for the day in the middle of the view: a view centred on 14:00 gives that day
    // at minute 0.
    const TDateTime day(command_.MidTime().Day(), 0);
    if (command_.IsBreaksView())
        OpenReportWith({command_.Filter(), day, day, ReportId::BreaksSchedule});
    else
        OpenWeekReport(command_.Filter(), day.Day(), Config().state.lastScheduleReport);
}

// Found shifts.

void TSchedSuper::FindAgain() {
    TShiftFinder& finder = Store().shiftFinder;
    if (!finder.CanFindNext() || !CheckFreeMemory(kEditMemoryKb)) return;
    if (const auto found = finder.FindNext()) return ShowShift(*found);
    ShowMessage(Msg::NothingFoundTitle, Msg::NoMoreShiftsFound);
}

void TSchedSuper::ShowShift(const tShiftData& shift) {
    BeginBusyCursor();
    if (command_.IsBreaksView()) ChangeView(SchedViewMode::Schedules);
    command_.DeselectAll(SelectMode::Announce);

    const TFilter& filter = Store().shiftFinder.Filter().Parts();
    // Being in the list is not enough, as it also has shifts that only overlap the span. One from
    // 22:00 to 06:00 in a span that ends at midnight is listed, but its end is out of sight, so
    // the view moves.
    const bool inView = filter == command_.Filter().Parts() && shifts_.Contains(shift.id) &&
                        command_.SpanStart() <= shift.start && shift.end <= command_.SpanEnd();
    if (!inView) {
        // Stored before the move, because a new span is shown through the filter remembered in the
        // configuration.
        State().viewFilter = filter;
        GoToStart(StartShowing(shift));
    }
    // Looked up again, since the load may have replaced the list. If the shift is not there,
    // nothing is selected.
    if (const tShiftData* shown = shifts_.FindShift(shift.id))
        command_.Select(*shown, kAllParts, SelectMode::Announce);
}

/// The present span if the shift ends in it, else the one around its day's noon, else one that begins a
/// little before the shift.
TDateTime TSchedSuper::StartShowing(const tShiftData& shift) const {
    const int minutes = ShownMinutes();
    // Only the end of the shift has to be in the span; its beginning may be cut off. The present
    // span comes first, to avoid a needless jump.
    for (const TDateTime start : {command_.SpanStart(), StartAround({shift.OwningDay(), kMinutesPerDay / 2})})
        if (start < shift.end && shift.end <= start.PlusMinutes(minutes)) return start;

    // Goes back an hour and then down to a full hour: a shift at 22:20 gives 21:00, which is 60 to
    // 119 minutes before any start.
    const TDateTime hour = TDateTime::FromMinutes(
        MultipleAtOrBelow(shift.start.TotalMinutes() - kMinutesPerHour, kMinutesPerHour));
    // With 720 minutes shown, 21:00 has the 22:20 start in view. With only 60 the span would end
    // at 22:00, so the start is put in the middle instead and the view begins at 21:50.
    return shift.start < hour.PlusMinutes(minutes) ? hour : shift.start.PlusMinutes(-minutes / 2);
}

}  // namespace hv
