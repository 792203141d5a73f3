/*
 * Builds the sample by running edit commands one after another, each step relying on records that
 * earlier ones stored. Codes come first, then people, who refer to codes, then teams, absences and
 * shifts, which refer to people. Names from the tables become codes and person ids through
 * CodeNamed and PersonNamed, which search the store. That works because StoreFollower passes each
 * change note to the store at once. Require turns a refused command into an exception, which
 * leaves before the one batch around all the commands is committed.
 */
#include "tools/make_sample/sample_data.h"

#include <algorithm>
#include <array>

#include "commands/add_shift_cmd.h"
#include "commands/history_edit_cmd.h"
#include "commands/limits_edit_cmd.h"
#include "commands/name_edit_cmd.h"
#include "commands/notes_edit_cmd.h"
#include "commands/people_list_cmd.h"
#include "commands/pers_hrs_sched_cmd.h"
#include "core/db/store.h"
#include "core/db/tables/batch.h"
#include "core/services/config.h"
#include "core/services/date_entry.h"
#include "core/services/text_utils.h"
#include "tools/make_sample/bakery.h"

namespace hv {
namespace {

using namespace sample;

constexpr int kWeeksBefore = 3;
constexpr int kWeeksAfter = 2;

/// While it lives, the store follows every note at once, and nobody else hears of them.
class StoreFollower : public NoteSink {
public:
    StoreFollower() : previous_(SetNoteSink(this)) {}
    ~StoreFollower() override { SetNoteSink(previous_); }

    // Delivering here rather than later lets the next lookup find what the last command added.
    void Post(ChangeNote note) override { Deliver(note); }
    void Deliver(const ChangeNote& note) override { Store().OnBroadcast(note); }

private:
    NoteSink* previous_;
};

/// Notes that are written without a text control.
class NotesWriter : public TNotesEditCmd {
public:
    using TNotesEditCmd::ShowText;
};

void Require(EditResult result, std::string_view what) {
    if (result != EditResult::Done) throw FatalError("The sample data were refused at " + std::string(what));
}

// Compares whole names exactly and takes the first match. A missing name is a mistake in the
// tables, not in a user's input, and ends in InternalError.
CodeId CodeNamed(LabelKind kind, std::string_view name) {
    for (const tLabelData& label : Store().LabelList(kind))
        if (label.name == name) return label.code;
    InternalError();
}

PersonId PersonNamed(std::string_view lastName) {
    for (const tNameData& name : Store().names)
        if (name.lastName == lastName) return name.personId;
    InternalError();
}

// Turns a weekday number, where 1 is Monday, into a place in a string that starts on Monday.
// Wednesday, 3, gives (3 + 6) % 7 = 2, and Sunday gives 6 whether it is numbered 0 or 7. An empty
// string has no weekday, so a default habit does not apply to any day.
bool HasWeekday(std::string_view days, int weekday) {
    return !days.empty() && days[(weekday + kDaysPerWeek - 1) % kDaysPerWeek] != '-';
}

// Weekdays stand in for day numbers here. On weekday 3, 800 to 1630 gives 8:00 to 16:30 on day 3.
// For 2200 to 630 the end is not after the start, so the shift crosses midnight: it runs from day
// 3 to day 4, or from day 2 to day 3 if the preferences count a shift by its end day.
std::pair<TDateTime, TDateTime> TimesOf(const tHabit& habit, int weekday) {
    const auto at = [](int day, int clock) { return TDateTime::FromDayTime(day, clock / 100, clock % 100); };
    if (habit.end > habit.start) return {at(weekday, habit.start), at(weekday, habit.end)};
    const int evening = Config().prefs.countByEndDay ? weekday - 1 : weekday;
    return {at(evening, habit.start), at(evening + 1, habit.end)};
}

/// The first name replaces that of the one code which a new list has.
void AddCodes(TLabelEditCmd& command, const tCodes& codes) {
    command.SetType(codes.kind);
    command.BeginTyping(command.CurrentCode());
    command.Typed().name = codes.names.front();
    command.Typing(DispatchMode::Now);
    Require(command.CommitTyping(), codes.names.front());
    for (const std::string_view name : codes.names.subspan(1)) {
        command.Edited() = {};
        // The previous Add must have reached the store by now, or the same code would be handed
        // out twice.
        command.Edited().code = Store().LabelList(codes.kind).FirstFreeCode();
        command.Edited().name = name;
        Require(command.Add(DispatchMode::Now), name);
    }
}

void AddAllCodes() {
    TLabelEditCmd labels;
    TLimitsEditCmd types(nullptr, 0);
    for (const tCodes& codes : Codes()) AddCodes(codes.kind == LBL_LIMCODE ? types : labels, codes);

    // The limits can be loaded only after the loop has stored the schedule types. They are in
    // minutes: 8 hours are 480 and 30 hours are 1800.
    types.LoadLimits(CodeNamed(LBL_LIMCODE, kPartTime));
    types.EditedLimits().dayMax = 8 * kMinutesPerHour;
    types.EditedLimits().weekMax = 30 * kMinutesPerHour;
    Require(types.Change(DispatchMode::Now), kPartTime);
}

/// An address and dates that differ from one number to the next.
void InventDetails(tPersInfoData& info, int number, TDateTime today) {
    constexpr std::array kStreets{"Alder Lane",   "Mill Road",    "Quarry Street", "Orchard Way",
                                  "Canal Street", "Foxhill Road", "Linden Avenue"};
    constexpr std::array kTowns{"Marlow Falls", "Eastbrook", "Marlow Falls", "Pine Hollow"};
    constexpr int kDaysPerYear = 365;
    const int town = number % std::ssize(kTowns);
    // The remainder binds before the sum, so house numbers stay between 12 and 491. Number 3 gives
    // 12 + 111 = 123 and the fourth street: "123 Orchard Way".
    info.street = std::to_string(12 + number * 37 % 480) + ' ' + kStreets[number % kStreets.size()];
    info.city = kTowns[town];
    info.state = "OR";
    info.zip = std::to_string(97410 + town);
    info.phone = "541-555-01" + FormatNumber(10 + number * 7 % 89, 2);
    info.companyId = std::to_string(101 + number);
    info.hireDate = today.PlusDays(-(90 + (number + 7) * 811 % (6 * kDaysPerYear)));
    // A birthday is kept without its year, as the Profile card and the import store it.
    info.birthDate =
        TDateTime::FromDate(1, 1, MiddleOfYearlessYear().Year()).PlusDays((number + 3) * 97 % 366);
}

// An unavailable weekday ends the matter. Otherwise limited hours mark the day as off until a
// habit covers it: Nair's Monday gets availability from 6:00 to 16:00, then the 6:30 shift clears
// PHS_TYPICAL_OFF and leaves PHS_AVAIL_TIMES. A day that no entry covers keeps its loaded status.
void FillTypicalDay(tPersHrsData& row, const tEmployee& employee) {
    const int weekday = row.OwningDay();
    if (HasWeekday(employee.unavailable, weekday)) {
        row.status = PHS_UNAVAILABLE | PHS_TYPICAL_OFF;
        return;
    }
    if (HasWeekday(employee.available.days, weekday)) {
        std::tie(row.availStart, row.availEnd) = TimesOf(employee.available, weekday);
        row.status = PHS_AVAIL_TIMES | PHS_TYPICAL_OFF;
    }
    for (const tHabit& habit : {employee.usual, employee.other}) {
        if (!HasWeekday(habit.days, weekday)) continue;
        std::tie(row.start, row.end) = TimesOf(habit, weekday);
        row.status &= ~PHS_TYPICAL_OFF;
    }
}

void AddEmployee(const tEmployee& employee, TDateTime today) {
    TNameEditCmd name;
    name.SetPersonId(kBlankPerson);
    name.Load();
    name.LoadHours();
    name.Edited().firstName = employee.firstName;
    name.Edited().lastName = employee.lastName;
    name.Edited().group = CodeNamed(LBL_GROUP, employee.group);
    name.Edited().title = CodeNamed(LBL_TITLE, employee.title);
    name.Edited().scheduleType = CodeNamed(LBL_LIMCODE, employee.scheduleType);
    name.Edited().MakeNick();
    TInfoEditCmd info;
    info.SetPersonId(kBlankPerson);
    info.Load();
    // The count of people so far serves as the number, so it has to be read before AddPerson
    // raises it.
    InventDetails(info.Edited(), Store().names.Count(), today);
    Require(name.AddPerson(info), employee.lastName);

    TPersHrsEditCmd& week = name.Hours();
    week.ChangedRows() = week.Records();
    for (tPersHrsData& row : week.ChangedRows()) FillTypicalDay(row, employee);
    Require(week.Change(DispatchMode::Now), employee.lastName);

    if (employee.notes.empty()) return;
    NotesWriter notes;
    notes.SetPersonId(name.Person());
    notes.ShowText(employee.notes);
    Require(notes.Change(DispatchMode::Now), employee.notes);
}

void AddTeam(const tTeam& team) {
    TPeopleListCmd command;
    tPeopleListData& list = command.List();
    list.listId = Store().peopleLists.NewListId();
    list.name = team.name;
    list.flags = tListInfoData::kUserList | tListInfoData::kKeptAtExit;
    for (const std::string_view lastName : team.lastNames) list.members.Add(PersonNamed(lastName));
    Require(command.Add(DispatchMode::Now), team.name);
}

void AddAbsence(HistoryKind kind, const tAbsence& absence, int firstDay) {
    THistoryEditCmd command;
    command.SetKind(kind);
    command.SetPersonId(PersonNamed(absence.lastName));
    // CodeKind belongs to the kind set above, so SetKind has to come first.
    command.SetCurrentCode(CodeNamed(command.CodeKind(), absence.code));
    command.SetHalfDay(absence.halfDay);
    command.Select(static_cast<DayNumber>(firstDay), static_cast<DayNumber>(firstDay + absence.days - 1),
                   kNoCode, SelectMode::Silent);
    Require(command.Add(DispatchMode::Now), absence.code);
}

// Steps back from the day until one of the person's two habits covers it, at most six days. The
// name must be in the employee table and have at least one working weekday, or the search has no
// result and the loop no end.
int LastWorkday(std::string_view lastName, TDateTime day) {
    const tEmployee& employee = *std::ranges::find(Employees(), lastName, &tEmployee::lastName);
    while (!HasWeekday(employee.usual.days, day.WeekDay()) && !HasWeekday(employee.other.days, day.WeekDay()))
        day = day.PlusDays(-1);
    return day.Day();
}

// The row holds typical times, so their distance from the owning day is carried over to the real
// date. A night shift that starts five days ahead covers days 5 and 6, and an absence that begins
// on day 6 already takes it away.
bool IsAway(const tPersHrsData& row, int daysFromToday) {
    const int firstDay = daysFromToday + row.start.Day() - row.OwningDay();
    const int lastDay = daysFromToday + row.end.Day() - row.OwningDay();
    return std::ranges::any_of(TimeAway(), [&](const tAbsence& away) {
        return PersonNamed(away.lastName) == row.personId && away.first <= lastDay &&
               firstDay < away.first + away.days;
    });
}

/// Gives those who are not away their typical shift, as the Add Shift window does.
void ScheduleDay(const tLabelData& schedule, TDateTime day, TDateTime today) {
    TPersHrsSchedCmd typical;
    typical.SetWeekdays(day.WeekDay(), day.WeekDay());
    typical.Load();

    TAddShiftCmd command;
    command.Filter().schedule = schedule.code;
    command.SetSpan(day, day.PlusDays(1));
    command.SetPlacesBreaks(true);
    for (const tPersHrsData& row : typical.Records()) {
        const std::string group = Store().CodeName(LBL_GROUP, Store().GroupOfPerson(row.personId));
        if (schedule.name == ScheduleOf(group) && !row.HasStatus(PHS_TYPICAL_OFF) &&
            !IsAway(row, day.Day() - today.Day()))
            command.Rows().Add(row);
    }
    Require(command.Add(DispatchMode::Now), day.Format(DTF_DATE));
}

void ScheduleWeeks(TDateTime today) {
    // The range runs from 21 days before this week's start up to, but not including, 21 days after
    // it.
    const int first = today.WeekStart() - kWeeksBefore * kDaysPerWeek;
    const int end = today.WeekStart() + (kWeeksAfter + 1) * kDaysPerWeek;
    for (int day = first; day < end; ++day)
        for (const tLabelData& schedule : Store().LabelList(LBL_SCHED))
            ScheduleDay(schedule, {day, 0}, today);
}

}  // namespace

void MakeSampleDataAround(DayNumber day) {
    const TDateTime today(day, 0);
    // Must be in place before the first command and stay until the last.
    const StoreFollower follower;
    Config().settings.companyName = kCompanyName;
    Config().state.lastMainWindow = WK_SCHED;

    TBatch batch;
    AddAllCodes();
    for (const tEmployee& employee : Employees()) AddEmployee(employee, today);
    for (const tTeam& team : Teams()) AddTeam(team);
    for (const tAbsence& away : TimeAway()) AddAbsence(HistoryKind::TimeAway, away, day + away.first);
    ScheduleWeeks(today);
    for (const tAbsence& entry : Attendance())
        AddAbsence(HistoryKind::Attendance, entry, LastWorkday(entry.lastName, today.PlusDays(entry.first)));
    batch.Commit();
    ResetLastEditCmd();
    EndBusyCursor();
}

void MakeSampleData() {
    MakeSampleDataAround(TDateTime::Now().Day());
}

}  // namespace hv
