/*
 * Holds typical shifts in `hoursCmd_` and scheduled ones in `addCmd_`, and keeps the day, filter
 * and records of both in step. The day comes from the Scheduler: its note leads to
 * `FollowScheduler`, and the day buttons here are passed on to it. Filters travel both ways, as
 * one chosen here may widen the Scheduler's. A change must set the span and filter first, then
 * load the records, then rebuild the rows, because each step reads what the one before it left in
 * the commands. Scheduling and updating start from the selections that the commands hold.
 */
#include "scheduling/add_shift/add_shift.h"

#include "core/db/note_data.h"
#include "core/db/tables/shift_table.h"
#include "scheduling/add_shift/add_shift_table.h"
#include "scheduling/add_shift/options.h"
#include "scheduling/add_shift/selection.h"
#include "scheduling/scheduler/sched_super.h"
#include "scheduling/shift_actions.h"
#include "shell/document_windows.h"
#include "shell/hv_menu.h"
#include "texts/add_shift.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

constexpr int kPanesHeight = TSelection::kHeight + TOptions::kHeight;

TSchedSuper& Scheduler() {
    TSchedSuper* scheduler = TSchedSuper::Find();
    if (!scheduler) InternalError();
    return *scheduler;
}

}  // namespace

// The table refers to both commands and the options need the table's columns, so the order in
// which the members are declared matters.
TAddShift::TAddShift()
    : THVWindow(WK_SCHPEO),
      selection_(Add<TSelection>()),
      table_(Add<TAddShiftTable>(hoursCmd_, addCmd_)),
      options_(Add<TOptions>(table_.Grid().Columns())) {
    SetFlag(UF_WANTS_ENTER);
    SetEditCmd(&addCmd_);
    addCmd_.SetOwner(&Menu());
    copyCmd_.SetOwner(&Menu());

    TakeSchedulersSpan();
    SetFilter(Scheduler().Command().Filter());
    Reload();

    // The height is cut to whole rows, so no part of a row is left above the options.
    const int rows = table_.RowsInHeight(Height() - kPanesHeight);
    SetInnerSize({table_.Width(), kPanesHeight + table_.HeightOfRows(rows)});
    Cells().SetFocus();
}

TAddShiftCells& TAddShift::Cells() const {
    return table_.Cells();
}

void TAddShift::OnSize() {
    selection_.SetBounds(0, 0, table_.Width(), TSelection::kHeight);
    table_.MoveTo(0, TSelection::kHeight);
    table_.SetShownRows(table_.RowsInHeight(Height() - kPanesHeight));
    options_.SetBounds(0, table_.Bounds().bottom + 1, table_.Width(), TOptions::kHeight);
    Invalidate();
}

// The day and the filter.

void TAddShift::TakeSchedulersSpan() {
    const TSchedCmd& scheduler = Scheduler().Command();
    addCmd_.SetSpan(scheduler.SpanStart(), scheduler.SpanEnd());
    addCmd_.SetWindowList(scheduler.WindowList());
    addCmd_.SetBreaksView(scheduler.IsBreaksView());

    // The weekday and the shown day both derive from `MidTime`, so they can be read only after
    // `SetSpan`. The typical shifts are limited to that one weekday.
    const int weekday = addCmd_.MidTime().WeekDay();
    hoursCmd_.SetWeekdays(weekday, weekday);
    selection_.SetDay(ShownDay());
}

void TAddShift::FollowScheduler() {
    const DayNumber dayBefore = ShownDay();
    TakeSchedulersSpan();
    const TFilter merged = Filter().Merge(Scheduler().Command().Filter());
    // A new day needs new records even if the filter is the same. `ChangeFilter` looks only at the
    // filter and might do no more than repaint, so it serves only when the day stays.
    if (ShownDay() != dayBefore) {
        SetFilter(merged);
        ReloadForPeople();
    } else if (merged != Filter().Parts()) {
        ChangeFilter(merged);
    }
}

// Each command has a filter of its own. Setting one alone would pair typical shifts with the
// scheduled shifts of other people.
void TAddShift::SetFilter(const TFilter& filter) {
    addCmd_.Filter().Set(filter);
    hoursCmd_.Filter().Set(filter);
    selection_.ShowFilter(Filter());
}

/// The Scheduler's filter is opened as far as it takes to show what is scheduled here.
void TAddShift::ChooseFilter(const TFilter& filter) {
    ChangeFilter(filter);
    const TFilter shown = Scheduler().Command().Filter().Parts();
    if (const TFilter widened = shown.Intersect(Filter()); widened != shown) Scheduler().SetFilter(widened);
    BroadcastChange(NOTE_COACH_VIEW_CHANGED);
}

// Does the least that the change allows. If only the schedule differs, a repaint will do, since
// shifts of every schedule are loaded and it only affects their colour. A filter that asks for
// something new drops the selection and reloads. One that merely leaves out parts, such as group
// and person becoming group alone, shows at least the same people, so the selection is kept.
void TAddShift::ChangeFilter(const TFilter& filter) {
    const TFilter before = Filter().Parts();
    SetFilter(filter);
    if (before.Compare(filter) == TFilter::kSchedule) return Cells().RepaintCells();
    if (before.Intersect(filter) != filter) return ReloadForPeople();
    LoadRecords();
    Cells().Rebuild();
}

/// The people whose typical shifts were selected stay so, as far as they still show.
void TAddShift::ReloadForPeople() {
    // The ids must be read before the selection is emptied. `Rebuild` searches them by halves, so
    // they have to be in ascending order.
    const std::vector<PersonId> people = hoursCmd_.SelectedPersonIds();
    hoursCmd_.DeselectAll(SelectMode::Silent);
    addCmd_.DeselectAll(SelectMode::Silent);
    LoadRecords();
    Cells().Rebuild(people);
}

// Emptying the selection first leaves `ReloadForPeople` no ids to carry over, so the rows come
// back with no typical shift selected.
void TAddShift::Reload() {
    hoursCmd_.DeselectAll(SelectMode::Silent);
    ReloadForPeople();
}

void TAddShift::LoadRecords() {
    hoursCmd_.Load(/*keepSelection=*/true);

    // A shift takes up its person's time whatever its schedule and type.
    TSchedFilter people = Filter();
    people.schedule = people.scheduleType = kNoCode;
    // The range reaches from just before the shown day to the start of the day after next. With
    // `Overlap` it also takes in a shift that runs in from the day before, and those of the
    // following day.
    TOpen<TDShift>().LoadForFilter(addCmd_.ActualShifts(), {ShownDay(), -1}, {ShownDay() + 2, 0}, people,
                                   SpanMode::Overlap);
}

void TAddShift::Notify(const ChangeNote& note) {
    // The commands and both filters see the note before the rows are rebuilt from them. The
    // filters hold the same parts, so the answer of one is enough, but both must be told.
    hoursCmd_.Notify(note);
    addCmd_.Notify(note);
    hoursCmd_.Filter().OnBroadcast(note);
    if (addCmd_.Filter().OnBroadcast(note)) {
        selection_.ShowFilter(Filter());
        ReloadForPeople();
    }

    switch (note.Code()) {
        case NOTE_SCHED_COMMAND: return FollowScheduler();
        case NOTE_CODE_REMOVED:
            // Only the records are loaded here, as the cells rebuild their rows on this note
            // themselves.
            if (note.As<tCodeNote>().kind == LBL_SCHED) LoadRecords();
            return;
        case NOTE_LIMITS_REMOVED:
        case NOTE_LIMITS_CHANGED:
            if (note.As<tLimitsNote>().ChangedStoredData()) Reload();
            return;
        case NOTE_AUTOBREAK_CHANGED:
        case NOTE_RELOAD_ALL: return Reload();
        default: return;
    }
}

// Controls and commands.

void TAddShift::ControlCommand(int value, kit::Object* control) {
    switch (value) {
        case TFilterBar::kPreviousDay:
        case TFilterBar::kNextDay: return Scheduler().ControlCommand(value, nullptr);
        // Both options only affect how the rows are arranged, so the loaded records can be used
        // again.
        case TOptions::kShowScheduled:
        case TOptions::kShowOffOrAway: return Cells().Rebuild();
        case TOptions::kSchedule: return ScheduleSelected();
        case TOptions::kUpdate: return UpdateTypical();
        case CMD_LOCK: return LockSelection(addCmd_);
        default: break;
    }
    // The sort buttons have consecutive values, and the distance from the first is the stored
    // sort: `kFirstSort + 2` stores 2. Values outside that range go to the filter controls.
    if (const int sort = value - TSelection::kFirstSort; sort >= 0 && sort < TSelection::kSortCount) {
        Config().prefs.addShiftSort = sort;
        Cells().Rebuild();
    } else if (const auto filter = choice_.OnControl(Filter(), value, control)) {
        ChooseFilter(*filter);
    }
}

void TAddShift::Idle() {
    // Runs before the buttons are set, because a new filter can remove what was selected.
    if (const auto filter = choice_.OnIdle(Filter())) ChooseFilter(*filter);
    addCmd_.SetPlacesBreaks(true);
    selection_.EnableLock(addCmd_.HasSelection());
    options_.UpdateButton().SetEnabled(addCmd_.HasSelection());
    options_.ScheduleButton().SetEnabled(hoursCmd_.HasSelection());
}

void TAddShift::OnEnterKey() {
    if (hoursCmd_.HasSelection()) return options_.ScheduleButton().Press();
    options_.UpdateButton().Press();
}

void TAddShift::DoCommand(CommandId command, const Payload& data) {
    // Editing commands go to the one that made the last edit. Serial numbers tell whether that was
    // the copy to typical shifts; in other cases it is `addCmd_`.
    const bool updatedLast = LastEditCmdSerial() == copyCmd_.Serial();
    SetEditCmd(updatedLast ? static_cast<TEditCmd*>(&copyCmd_) : &addCmd_);

    switch (command) {
        case CMD_PRINT_REPORT:
            return OpenWeekReport(Filter(), ShownDay(), Config().state.reportSelection.report);
        case CMD_FIND_SCHEDULE: return OpenFindScheduleWith(Filter());
        case CMD_SELECT_ALL: return Cells().SelectAllTypical();
        case CMD_ONLY_SELECTED: return ShowOnlySelected();
        case CMD_TOOL_PEOPLE: return OpenPeopleWindowOn(SelectedPerson(), PersonGroup::InPlaceOfAnother);
        case CMD_SCHEDULER_MENU:
            // `UpdateMenus` disables these items, and they get their real state here, when the
            // menu asks for it.
            UpdateShiftItems(Menu(), addCmd_);
            return Menu().EnableItem(CMD_ONLY_SELECTED, HasSelection());
        default:
            if (!RunShiftItem(addCmd_, command, data)) THVWindow::DoCommand(command, data);
    }
}

void TAddShift::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableItems({CMD_PAGE_SETUP, CMD_UNDO, CMD_CUT, CMD_COPY, CMD_PASTE, CMD_DELETE, CMD_FIND_AGAIN,
                         CMD_SCHEDULE_PEOPLE, CMD_LOCK, CMD_CHANGE_SCHEDULE_TYPE, CMD_CHANGE_PERSON,
                         CMD_ONLY_SELECTED});
    DisableViewItems(Menu());
}

void TAddShift::ScheduleSelected() {
    // New shifts go into the filter's schedule, so nothing is added until one is chosen.
    if (Filter().schedule == kNoCode) return ShowMessage(Msg::ChooseScheduleTitle, Msg::ChooseScheduleToAdd);
    addCmd_.Rows().Assign(hoursCmd_.Selection());
    addCmd_.Add(DispatchMode::Queued);
}

void TAddShift::UpdateTypical() {
    const tAddShiftRow* row = Cells().SelectedShiftRow();
    if (!row) return;
    // The source must be set before `Run`. A row that shows a typical shift has it overwritten by
    // a copy, and one without gets a new one. `row` points into the cells' rows, which a rebuild
    // replaces, so don't use it once the command has run.
    copyCmd_.SetSource(*addCmd_.Selection().Front(), row->typical);
    copyCmd_.Run(row->showsTypical ? CMD_COPY : CMD_ADD, DispatchMode::Now);
}

void TAddShift::ShowOnlySelected() {
    std::vector<PersonId> people = hoursCmd_.SelectedPersonIds();
    if (const auto person = OnlySelectedPerson(addCmd_)) people.push_back(*person);

    TFilter filter = Filter().Parts();
    filter.person = StoreSelectedPeople(people);
    // Without a stored list the filter stays as it was, and the refusal is announced instead.
    if (filter.person == kNoList) return BroadcastChange(NOTE_ONLY_SELECTED_REFUSED);
    if (filter != Filter().Parts()) ChangeFilter(filter);
    BroadcastChange(NOTE_ONLY_SELECTED_SHOWN);
}

std::optional<PersonId> TAddShift::SelectedPerson() const {
    const TPersHrsList& typicals = hoursCmd_.Selection();
    // Several typical shifts name no single person, so anything but exactly one leaves the answer
    // to the scheduled side.
    return typicals.Count() == 1 ? typicals.Front()->personId : OnlySelectedPerson(addCmd_);
}

}  // namespace hv
