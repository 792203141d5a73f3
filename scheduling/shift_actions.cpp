/*
 * Runs the commands that several shift-editing windows share, and opens other windows on a given
 * person, day or filter. The menu entries built here carry the command and the code that the item
 * handler later reads back, so the two must agree. The openers of the Scheduler and the People
 * window write the wanted state into the global configuration before they request a window that is
 * closed, while one that is already open is also told directly.
 */
#include "scheduling/shift_actions.h"

#include <algorithm>

#include "commands/people_list_operations.h"
#include "commands/shift_edit_cmd.h"
#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/memory_guard.h"
#include "people/chooser/choose_person.h"
#include "scheduling/scheduler/sched_super.h"
#include "shell/document_windows.h"
#include "shell/hv_menu.h"

namespace hv {
namespace {

// The base covers 150 names, and each further ten full names add 1 KB: 175 names need 50 + 25 / 10
// = 52 KB. Without the lower bound of 0, a short list would ask for less than the base.
std::int64_t MemoryForPeopleListKb() {
    constexpr int kBaseKb = 50;
    constexpr int kPeopleInBase = 150;
    constexpr int kPeoplePerKb = 10;
    return kBaseKb + std::max(Store().names.Count() - kPeopleInBase, 0) / kPeoplePerKb;
}

void ChangePersonOfSelection(TShiftEditCmd& command) {
    if (!CheckFreeMemory(kEditMemoryKb)) return;
    if (const PersonId person = ChoosePerson(); person != kNoPerson) command.ChangePerson(person);
}

}  // namespace

void UpdateShiftItems(THVMenu& menu, const TShiftEditCmd& command) {
    auto& types = menu.Item(CMD_CHANGE_SCHEDULE_TYPE).items;
    // Cleared first, because each call appends the whole list anew. The entries share one command
    // and differ in the code they carry, which `RunShiftItem` reads back as its `CodeId`.
    types.clear();
    for (const tLabelData& type : Store().LabelList(LBL_LIMCODE))
        types.push_back(TSettingsMenuItem(CMD_SCHEDULE_TYPE_FIRST, type.name.View(), type.code));

    for (const CommandId item : {CMD_LOCK, CMD_CHANGE_SCHEDULE_TYPE, CMD_CHANGE_PERSON})
        menu.EnableItem(item, command.HasSelection());
}

bool RunShiftItem(TShiftEditCmd& command, CommandId item, const Payload& data) {
    switch (item) {
        case CMD_LOCK: LockSelection(command); return true;
        case CMD_CHANGE_PERSON: ChangePersonOfSelection(command); return true;
        case CMD_SCHEDULE_TYPE_FIRST: command.ChangeScheduleType(*data.As<CodeId>()); return true;
        default: return false;
    }
}

void DisableViewItems(THVMenu& menu) {
    menu.DisableItems({CMD_AUTOSCHEDULE_BREAKS, CMD_SHOW_TIMEBARS, CMD_SHOW_TOTALS, CMD_REDRAW_TIMEBARS});
    menu.DisablePullDown(MENU_PEOPLE);
}

void LockSelection(TShiftEditCmd& command) {
    command.SetPlacesBreaks(false);
    command.Lock(DispatchMode::Queued);
}

std::optional<PersonId> OnlySelectedPerson(const TShiftEditCmd& command) {
    const TShiftList& selection = command.Selection();
    return selection.Count() == 1 ? std::optional(selection.Front()->personId) : std::nullopt;
}

ListId StoreSelectedPeople(std::span<const PersonId> people) {
    if (people.empty() || !CheckFreeMemory(MemoryForPeopleListKb())) return kNoList;
    BeginBusyCursor();
    TPeopleList members;
    for (const PersonId person : people)
        if (!members.Contains(person)) members.Add(person);
    return MakeSelectedPeopleList(members);
}

bool ReplacesStoredShifts(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_CODE_REMOVED: return note.As<tCodeNote>().kind == LBL_SCHED;
        case NOTE_LIMITS_REMOVED:
        case NOTE_LIMITS_CHANGED:
            return note.As<tLimitsNote>().hoursRecomputed || note.As<tLimitsNote>().shiftsChanged;
        case NOTE_AUTOBREAK_CHANGED:
        case NOTE_RELOAD_ALL: return true;
        default: return false;
    }
}

bool OpenSchedulerOn(const TFilter& filter, int day) {
    // Works on a copy, so that a refusal for lack of memory leaves the stored state alone. The
    // time is noon, which puts the middle of the day at the centre.
    tSchedState view = Config().state.sched;
    view.viewFilter = filter;
    view.centreTime = {day, kMinutesPerDay / 2};
    TSchedSuper* open = TSchedSuper::Find();
    if (open && !open->HasMemoryFor(view, Config().CurrentGrid())) return false;

    BeginBusyCursor();
    Config().state.sched = view;
    if (open) open->GoToTime(view.centreTime);
    RequestOpenWindow(WK_SCHED);
    return true;
}

void OpenAddShift() {
    if (!TSchedSuper::Find()) RequestOpenWindow(WK_SCHED);
    RequestOpenWindow(WK_SCHPEO);
}

void OpenWeekReport(const TFilter& filter, int day, ReportId report) {
    const TDateTime week(TDateTime(day, 0).WeekStart(), 0);
    // Both ends belong to the report, so the last day is the first plus 6.
    OpenReportWith({filter, week, week.PlusDays(kDaysPerWeek - 1), report});
}

void OpenPeopleWindowOn(std::optional<PersonId> person, PersonGroup group) {
    if (person && FindDocumentWindow(WK_PEOPLE)) {
        BeginBusyCursor();
        BroadcastChange(NOTE_SHOW_PERSON, Store().NameOf(*person), NoteMode::Immediate);
    } else if (person) {
        tPeopleState& state = Config().state.people;
        state.person = *person;
        // A remembered `kNoCode` stands for all groups and stays unless the caller asks for
        // `Always`; another group gives way to the person's.
        if (state.group != kNoCode || group == PersonGroup::Always)
            state.group = Store().GroupOfPerson(*person);
        state.tab = PeopleTab::Profile;
    }
    RequestOpenWindow(WK_PEOPLE);
}

}  // namespace hv
