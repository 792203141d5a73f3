/*
 * Fills the test database with one café week that holds the edge cases of the reports: night
 * shifts, two shifts on a day, half days, and entries just outside the range of dates. Codes are
 * added first because the people, shifts and histories refer to them by id, and people come before
 * the shifts and histories that name them. Everything is written within one batch, committed at
 * the end. The report tests compare whole pages with this data, so a changed value here changes
 * their expected text.
 */
#include "tests/reports/sample_staff.h"

#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/config.h"

namespace hv::test {
namespace {

void SetDetails(const tPersInfoData& details) {
    EXPECT_EQ(TOpen<TDPersInfo>().ForceRewrite(details), TBL_OK);
}

// Rewrites a row that the person already has and does nothing if there is none for the weekday,
// where 1 is Monday. Returning right after the rewrite keeps the loop from reading on in a table
// it has just changed.
void SetTypicalDay(PersonId person, int weekday, int startHour, int endHour) {
    TOpen<TDPersHrs> table;
    for (tPersHrsData& row : table.With(PersHrsKey::Person, {person})) {
        if (row.OwningDay() != weekday) continue;
        row.status = PHS_AVAIL_TIMES;
        row.availStart = At(weekday, 6);
        row.availEnd = At(weekday, 20);
        row.start = At(weekday, startHour);
        row.end = At(weekday, endHour);
        row.breaks[1] = At(weekday, 12);
        EXPECT_EQ(table.Rewrite(row), TBL_OK);
        return;
    }
}

}  // namespace

SampleStaff::SampleStaff() {
    Config().settings.companyName = "Harbour Caf\xE9";
    Config().prefs.clock24 = false;
    TBatch batch;
    AddCodes();
    AddPeople();
    AddShifts();
    AddHistories();
    batch.Commit();
}

void SampleStaff::AddCodes() {
    kitchen = AddCode(LBL_GROUP, "Kitchen");
    floor = AddCode(LBL_GROUP, "Floor");
    cook = AddCode(LBL_TITLE, "Cook");
    server = AddCode(LBL_TITLE, "Server");
    cafe = AddCode(LBL_SCHED, "Cafe");
    catering = AddCode(LBL_SCHED, "Catering");
    fullTime = AddCode(LBL_LIMCODE, "Full");
    partTime = AddCode(LBL_LIMCODE, "Part");
    late = AddCode(LBL_ATTCODE, "Delayed");
    ill = AddCode(LBL_ATTCODE, "Ill");
    leave = AddCode(LBL_VACCODE, "Leave");
    training = AddCode(LBL_VACCODE, "Training");

    // Starts from the stored limits so that the break count is the one value that changes.
    // Part-time shifts then show two breaks in the reports, full-time shifts four.
    tLimitsData limits = Store().LimitsOf(partTime);
    limits.breakCount = 2;
    SetLimits(limits);
}

void SampleStaff::AddPeople() {
    ivy = AddPerson("Ivy", "Stone", {kitchen, cook, fullTime});
    ben = AddPerson("Ben", "Adams", {floor, server, partTime});
    zoe = AddPerson("Zo\xEB", "O{Neil}\\", {kitchen, server, partTime});
    cal = AddPerson("Cal", "Idle", {floor, cook, partTime});
    Store().names.FindPerson(ivy)->initial = "M";

    // One record serves all three people, so a field that is not set again keeps the value of the
    // person before. Zoe gets Ben's hire date this way, which gives the seniority list a tie, and
    // her phone has to be cleared. Cal gets no details at all.
    tPersInfoData details;
    details.personId = ben;
    details.phone = "555-0102";
    details.hireDate = TDateTime::FromDate(6, 1, 1995);
    details.birthDate = TDateTime::FromDate(3, 1, 1960);
    SetDetails(details);
    details.personId = zoe;
    details.phone = "";
    details.birthDate = TDateTime::FromDate(2, 28, 1979);
    SetDetails(details);
    details.personId = ivy;
    details.street = "12 Quay Road";
    details.city = "Portside";
    details.state = "ME";
    details.zip = "04101";
    details.phone = "555-0101";
    details.companyId = "A7";
    details.hireDate = TDateTime::FromDate(11, 20, 1989);
    // A leap day between Zoe's 2/28 and Ben's 3/1 shows that birthdays are sorted by month and
    // day, whatever the year.
    details.birthDate = TDateTime::FromDate(2, 29, 1972);
    SetDetails(details);

    SetTypicalDay(ben, 1, 8, 18);
    SetTypicalDay(ivy, 1, 9, 17);
    SetTypicalDay(ivy, 2, 7, 17);
    // Braces, ^ and \pars all mean something to the rich text reader, so this note prints
    // unchanged only if it is escaped.
    AddNotes(ivy, "Has the {spare} key ^_^\r\nRecipes are in C:\\pars.");
}

void SampleStaff::AddShifts() {
    tShiftData shift = MakeShift(ivy, At(kMonday, 9), At(kMonday, 17), cafe);
    shift.breaks = {At(kMonday, 11), At(kMonday, 13), At(kMonday, 15, 30), TDateTime::Empty()};
    AddShift(shift);
    AddShift(ivy, At(kMonday + 1, 7), At(kMonday + 1, 10), cafe);
    AddShift(ivy, At(kMonday + 1, 18), At(kMonday + 1, 20, 20), catering);
    AddShift(ivy, At(kMonday + 4, 9), At(kMonday + 4, 12), cafe);
    AddShift(ivy, At(kMonday + 7, 9), At(kMonday + 7, 12), cafe);

    // Begins on the Sunday before the range and ends inside it. By its start it belongs to no day
    // of the week shown, yet its break at 1:00 falls on Monday.
    shift = MakeShift(ben, At(kMonday - 1, 21), At(kMonday, 5), cafe);
    shift.breaks[0] = At(kMonday - 1, 23);
    shift.breaks[1] = At(kMonday, 1);
    AddShift(shift);
    AddShift(ben, At(kMonday + 6, 22), At(kMonday + 7, 2), cafe);

    shift = MakeShift(zoe, At(kMonday, 7), At(kMonday, 13), catering);
    shift.breaks[1] = At(kMonday, 11);
    AddShift(shift);
}

void SampleStaff::AddHistories() {
    constexpr bool kHalf = true;
    AddHistory(DB_ATTEND, ivy, kMonday, late, kHalf);
    AddHistory(DB_ATTEND, ivy, kMonday + 2, ill);
    AddHistory(DB_ATTEND, ivy, kMonday + 3, ill);
    AddHistory(DB_ATTEND, ben, kMonday + 1, late, kHalf);
    AddHistory(DB_ATTEND, cal, kMonday + 7, late);

    AddHistory(DB_VACATION, ivy, kMonday, training, kHalf);
    AddHistory(DB_VACATION, ivy, kMonday + 1, training, kHalf);
    // Days 7 and 8 lie past the range, which cuts this run to one full day and the half day 6, or
    // 1.5 days.
    for (int day = 5; day <= 8; ++day) AddHistory(DB_VACATION, ivy, kMonday + day, leave, day == 6);
    for (int day = -1; day <= 2; ++day) AddHistory(DB_VACATION, ben, kMonday + day, leave);
    AddHistory(DB_VACATION, ben, kMonday + 4, leave, kHalf);
}

}  // namespace hv::test
