/*
 * Runs a window in which criteria and chosen days together decide which shifts are counted, listed
 * or searched. The criteria live in command_.Filter(), and ApplyCriteria carries them on to the
 * configuration, the menus, the totals and the week table. The chosen days live in command_ too; a
 * change of them arrives as NOTE_DAY_RANGES_CHANGED, which sets the buttons. What the user picks
 * in the menus passes through choice_, at once in ControlCommand or later in Idle, and ends in
 * ChangeCriteria.
 */
#include "scheduling/find_schedule/find_sched.h"

#include "commands/filter_registry.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/memory_guard.h"
#include "scheduling/find_schedule/fs_cal_cells.h"
#include "scheduling/find_schedule/select_status.h"
#include "scheduling/schedule_list/sched_list_win.h"
#include "scheduling/select.h"
#include "scheduling/shift_actions.h"
#include "shell/document_windows.h"
#include "shell/hv_menu.h"
#include "texts/find_schedule.h"
#include "ui/calendar/calendar.h"
#include "ui/calendar/week_table.h"
#include "ui/controls/button.h"

namespace hv {
namespace {

// ControlCommand compares with TFindSched's constant only, so the value that the week cells use
// has to be the same number.
static_assert(TFindSched::kFindControl == TWeekCells::kFindControl);

constexpr int kCalendarRows = 20;
constexpr int kWeekRows = 5;
constexpr int kMargin = 8;
// Only the size counts here; LayOut moves both buttons to their places.
constexpr Rect kButton = Rect::At(0, 0, DialogScaleX(48), metrics::kButtonHeight);

constexpr int kMostListedShifts = 4000;
constexpr int kListWindowKb = 50;

DayNumber SchedulersDay() {
    return Config().state.sched.centreTime.Day();
}

}  // namespace

// totals_ and command_ are declared before the child views, because the calendar and the status
// panel take command_ by reference while they are built. command_ in turn is given a pointer into
// totals_, which is declared first and so is destroyed after it.
TFindSched::TFindSched()
    : THVWindow(WK_FINDSCH),
      days_(Add<TCalendar>().AddCells<TFSCalCells>(command_, SchedulersDay(), kCalendarRows)),
      weeks_(Add<TWeekTable>()),
      criteria_(Add<TSelect>()),
      list_(Add<TButton>(kButton, "List", kListControl)),
      find_(Add<TButton>(kButton, "Find", kFindControl)),
      status_(Add<TSelectStatus>(command_)) {
    SetFlag(UF_WANTS_ENTER);
    SetEditCmd(&command_);
    command_.SetOwner(&Menu());
    command_.SetFoundTotals(&totals_.Matching());
    RegisterSchedFilter(command_.Filter());
    list_.SetFocusFlags(FOCUS_ALL);
    find_.SetDefaultStyle(true);
    LayOut();

    // The day is selected in the calendar first, since the command takes its ranges from there.
    // ApplyCriteria comes last, when the views that it fills are connected to the command.
    days_.SelectDays(SchedulersDay(), SchedulersDay());
    command_.SetDayRanges(days_.SelectedDays());
    weeks_.Weeks().SetTarget(command_);
    ApplyCriteria(Config().state.findScheduleFilter);
}

void TFindSched::LayOut() {
    auto& calendar = static_cast<TCalendar&>(*days_.Parent());
    calendar.SetFrame(Relief::Sunken, FRAME_ALL);
    calendar.Layout();
    calendar.MoveTo(kMargin, kMargin);
    weeks_.SetFrame(Relief::Sunken, FRAME_ALL);
    weeks_.SetShownRows(kWeekRows);
    weeks_.MoveTo(calendar.Bounds().right + 1 + kMargin, kMargin);

    const Rect column = {weeks_.Bounds().left, kMargin, weeks_.Bounds().right, calendar.Bounds().bottom};
    status_.SetBounds({column.left, column.bottom + 1 - TSelectStatus::kHeight, column.right, column.bottom});
    // Right and bottom edges lie inside a rectangle, hence the + 1. With column.right at 299 and a
    // button 60 wide, the button starts at 240 and covers 240 to 299.
    const int buttonLeft = column.right + 1 - kButton.Width();
    criteria_.SetBounds({column.left, weeks_.Bounds().bottom + kMargin / 2, buttonLeft - kMargin - 1,
                         status_.Bounds().top - kMargin / 2});
    // Shares the height that the two buttons leave among three equal gaps: above, between and
    // below them. A height of 100 with buttons of 20 gives (100 - 40) / 3 = 20.
    const int gap = (criteria_.Height() - 2 * kButton.Height()) / 3;
    list_.MoveTo(buttonLeft, criteria_.Bounds().top + gap);
    find_.MoveTo(buttonLeft, list_.Bounds().bottom + 1 + gap);
    FixSize({column.right + 1 + kMargin, column.bottom + 1 + kMargin});
}

void TFindSched::Paint(const Rect& area) {
    THVWindow::Paint(area);
    DrawRaisedEdge();
}

// The criteria.

void TFindSched::ChangeCriteria(const TFilter& criteria) {
    if (criteria == command_.Filter().Parts()) return;
    // The menu that was used already shows the new choice, so on short memory the menus are set
    // back to the filter that stays in force.
    if (!CheckFreeMemory(kEditMemoryKb)) return criteria_.SetValues(command_.Filter());
    ApplyCriteria(criteria);
    BroadcastChange(NOTE_FIND_CRITERIA_SET);
}

// Notify passes the command's own filter to this method, to load everything again under unchanged
// criteria. The filter is set first because the lines after it read from it, and the totals are
// loaded before the week table takes their matching part.
void TFindSched::ApplyCriteria(const TFilter& criteria) {
    command_.Filter().Set(criteria);
    Config().state.findScheduleFilter = command_.Filter().Parts();
    criteria_.SetValues(command_.Filter());
    totals_.Load(command_.Filter());
    weeks_.Weeks().SetWeeks(totals_.Matching());
    ShowTotals();
}

void TFindSched::ShowTotals() {
    days_.MarkShiftDays(totals_);
    status_.Invalidate();
}

void TFindSched::Notify(const ChangeNote& note) {
    // Either the filter now selects other shifts or the stored ones were replaced, so the totals
    // are loaded afresh. A changed hours list is cheaper: Follow brings the existing totals up to
    // date.
    if (command_.Filter().OnBroadcast(note) || ReplacesStoredShifts(note)) {
        ApplyCriteria(command_.Filter());
    } else if (note.Code() == NOTE_HOURS_TOTALS_CHANGED) {
        totals_.Follow(note.As<THoursList>(), command_.Filter());
        ShowTotals();
    } else if (note.Code() == NOTE_DAY_RANGES_CHANGED) {
        // Both buttons act on a first and a last day, so they are off while no day is chosen.
        for (TButton* button : {&list_, &find_}) button->SetEnabled(!command_.DayRanges().IsEmpty());
    }
}

// Controls and commands.

void TFindSched::ControlCommand(int value, kit::Object* control) {
    if (value == kListControl) return OpenScheduleList();
    if (value == kFindControl) return RunSearch();
    if (const auto criteria = choice_.OnControl(command_.Filter(), value, control)) ChangeCriteria(*criteria);
}

void TFindSched::Idle() {
    if (const auto criteria = choice_.OnIdle(command_.Filter())) ChangeCriteria(*criteria);
}

void TFindSched::OnDocumentActivated() {
    if (find_.IsEnabled()) find_.SetFocus();
}

void TFindSched::OnButtonFocus(kit::Object& /*button*/, bool gained) {
    // Find gives up the default look while a button has the focus, and takes it back when the
    // focus leaves.
    find_.SetDefaultStyle(!gained);
}

void TFindSched::OnEnterKey() {
    (list_.HasFocus() ? list_ : find_).Press();
}

void TFindSched::DoCommand(CommandId command, const Payload& data) {
    if (command == CMD_PRINT_REPORT) return PrintReport();
    if (command == CMD_SCHEDULE_PEOPLE) {
        // The search tries to open the Scheduler on these criteria first; with a WK_SCHED window
        // already open no search is run.
        if (!FindDocumentWindow(WK_SCHED)) RunSearch();
        return OpenAddShift();
    }
    if (command == CMD_PASTE) {
        // The criteria switch to those that the clipboard calls for before the base class carries
        // out the paste, so the paste runs under the matching filter.
        const TFilter needed = command_.ClipboardFilter();
        if (needed != command_.Filter().Parts()) ApplyCriteria(needed);
    }
    THVWindow::DoCommand(command, data);
}

void TFindSched::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableItems({CMD_PAGE_SETUP, CMD_FIND_AGAIN, CMD_SELECT_ALL, CMD_LOCK, CMD_CHANGE_SCHEDULE_TYPE,
                         CMD_CHANGE_PERSON, CMD_ONLY_SELECTED});
    DisableViewItems(Menu());
}

void TFindSched::RunSearch() {
    const TDayRangeList& days = command_.DayRanges();
    if (days.IsEmpty()) return;

    // The search runs on a copy, so that one that is given up leaves Find Again where it was.
    TShiftFinder finder;
    const auto found = finder.FindFirst(command_.Filter(), days.FirstDay(), days.LastDay());
    // Without a match the Scheduler opens on the first chosen day. The finder is stored in both
    // cases, but only once the Scheduler has opened; the note to go to a date is sent only for a
    // match.
    if (!OpenSchedulerOn(command_.Filter(), found ? found->OwningDay() : days.FirstDay())) return;
    Store().shiftFinder = finder;
    if (found) BroadcastChange(NOTE_SCHED_GOTO_DATE);
    BroadcastChange(NOTE_COACH_FIND_DONE, NoteMode::Immediate);
}

void TFindSched::OpenScheduleList() {
    BeginBusyCursor();
    // A list also has the days between the chosen ones.
    const tDayRange span{command_.DayRanges().FirstDay(), command_.DayRanges().LastDay()};
    TDayRangeList days;
    days.AddRange(span.first, span.last);
    // Counts the whole span and not just the chosen days: with days 10 and 14 chosen, the shifts
    // of 10 to 14 are counted, as the list will show them.
    const int count = command_.TotalsOn(days).shifts;
    if (count > kMostListedShifts)
        return ShowMessageText(Msg::ListTooLongTitle, MessageText(Msg::ListTooLong, kMostListedShifts));
    // The need in kilobytes is twice the entry size for each shift, plus a fixed amount for the
    // window. Entries of 64 bytes and 4000 shifts would give 64 * 2 * 4000 / 1024 + 50 = 550.
    if (!CheckFreeMemory(TShiftList::EntrySize() * 2 * count / 1024 + kListWindowKb)) return;

    find_.SetFocus();
    RequestActivateWindow(std::make_unique<TSchedListWin>(command_.Filter(), span));
    BroadcastChange(NOTE_COACH_FIND_SHOWN, NoteMode::Immediate);
}

void TFindSched::PrintReport() const {
    tSelectionData selection = Config().state.reportSelection;
    // Schedule and person come from the criteria, while the schedule type stays that of the stored
    // report selection. The parts not named here get their defaults.
    selection.filter = {.schedule = command_.Filter().schedule,
                        .scheduleType = selection.filter.scheduleType,
                        .person = command_.Filter().person};
    selection.report = Config().state.lastScheduleReport;
    if (command_.DayRanges().IsEmpty()) return OpenReportWith(selection);
    OpenWeekReport(selection.filter, command_.DayRanges().FirstDay(), selection.report);
}

}  // namespace hv
