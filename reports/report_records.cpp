/*
 * Gathers and orders the records behind the reports: people, their dates, breaks and attendance or
 * time-away history. Spans of days are passed on either with an exclusive end at midnight or with
 * an inclusive last day, and the functions convert between the two. History is counted in half
 * days, so that sums stay whole numbers until `HalfDaysText` writes them out.
 */
#include "reports/report_records.h"

#include <algorithm>
#include <tuple>

#include "core/db/sched_filter.h"
#include "core/db/store.h"
#include "core/db/tables/history_table.h"
#include "core/db/tables/name_table.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/day_range_list.h"
#include "core/lists/shift_list.h"
#include "core/services/messages.h"
#include "texts/database.h"

namespace hv {
namespace {

bool BreakComesFirst(const tBreakEntry& a, const tBreakEntry& b) {
    if (a.Time() != b.Time()) return a.Time() < b.Time();
    if (a.number != b.number) return a.number < b.number;
    return CompareNames(Store().NameOf(a.shift.personId), Store().NameOf(b.shift.personId)) < 0;
}

}  // namespace

TNameList SelectedPeople(const TSchedFilter& filter) {
    TNameList people;
    for (const tNameData& name : Store().names)
        if (filter.MatchesPerson(name.personId)) people.Add(name);
    return people;
}

void KeepPeopleWithShifts(TNameList& people, const TFilter& filter, int firstDay, int lastDay) {
    const TOpen<TDShift> table;
    TDayRangeList days;
    days.Add({firstDay, lastDay});
    people.RemoveIf([&](const tNameData& name) {
        return !table.PersonHasShift(days, name.personId, filter.schedule, filter.scheduleType);
    });
}

tPersInfoData DetailsOf(const TDPersInfo& table, PersonId person) {
    tPersInfoData details = table.Get({person}).value_or(tPersInfoData{});
    // Set even when nothing is stored, so that an empty record still tells whose it is.
    details.personId = person;
    return details;
}

std::string DateTextOrEmpty(TDateTime date, DateTimeFormat format) {
    return date.IsEmpty() ? "" : date.Format(format);
}

// The result is exclusive: days 10 to 12 end at day 13, minute 0, and day 10 alone ends at day 11.
TDateTime SelectionEnd(const tSelectionData& selection) {
    return {(selection.to.IsEmpty() ? selection.from : selection.to).Day() + 1, 0};
}

void SortByBirthday(std::vector<tPersInfoData>& people) {
    std::ranges::stable_sort(people, {}, [](const tPersInfoData& person) {
        const tCalendar date = person.birthDate.ToCalendar();
        // False sorts before true, which puts unset dates last. The year is left out, so people
        // are ordered by their place in the calendar and not by age.
        return std::tuple(person.birthDate.IsEmpty(), date.month, date.day);
    });
}

void SortByHireDate(std::vector<tPersInfoData>& people) {
    // The day of an unset date is the highest that there is.
    std::ranges::stable_sort(people, {}, [](const tPersInfoData& person) { return person.hireDate.Day(); });
}

std::vector<tBreakEntry> BreaksOfDay(DayNumber day, const TSchedFilter& filter) {
    // A shift that ends at midnight may have a break at that very minute.
    TShiftList shifts;
    TOpen<TDShift>().LoadForFilter(shifts, {day, -1}, {day + 1, 0}, filter, SpanMode::Overlap);

    std::vector<tBreakEntry> breaks;
    for (const tShiftData& shift : shifts) {
        for (int number = 0; number < kMaxBreaks; ++number) {
            const TDateTime time = shift.breaks[number];
            // A shift over midnight has breaks on two days. With breaks at 23:30 and 02:00, only
            // the second belongs to the day on which the shift ends. A break after the end of the
            // shift is left out, but one at the very end counts.
            if (time.Day() == day && time <= shift.end) breaks.push_back({shift, number});
        }
    }
    std::ranges::stable_sort(breaks, BreakComesFirst);
    return breaks;
}

TableKind HistoryTableOf(ReportKind kind) {
    return kind == ReportKind::TimeAway ? DB_VACATION : DB_ATTEND;
}

LabelKind HistoryCodesOf(ReportKind kind) {
    return kind == ReportKind::TimeAway ? LBL_VACCODE : LBL_ATTCODE;
}

std::string HistoryCodeName(ReportKind kind, CodeId code) {
    return CodeNameOrUnknown(HistoryCodesOf(kind), code);
}

THistoryList HistoryOf(const TDHistory& table, PersonId person, const tSelectionData& selection,
                       HistoryOrder order) {
    THistoryList records;
    records.SetOrder(order);
    // `LoadPersonDays` takes the last day itself, so the exclusive end goes back by one.
    table.LoadPersonDays(records, person, selection.from.Day(), SelectionEnd(selection).Day() - 1);
    return records;
}

int HalfDaysOf(const THistoryData& record) {
    return record.extra != 0 ? 1 : 2;
}

int HalfDaysOf(const THistoryRun& run) {
    return 2 * run.days + run.half;
}

std::string HalfDaysText(int halfDays) {
    return std::to_string(halfDays / 2) + (halfDays % 2 != 0 ? ".5" : ".0");
}

// The records must be one person's, by ascending day, since the person is not compared. Two
// records of the same day never join, because the second is not on the day after the first.
void InsertRuns(const THistoryList& records, THistoryRunList& runs) {
    THistoryRun* run = nullptr;
    for (const THistoryData& record : records) {
        if (!run || record.day != run->lastDay + 1 || record.code != run->code)
            run = &runs.Insert({.personId = record.personId, .firstDay = record.day, .code = record.code});
        // A new run starts at zero and gains its first record here too. A full day and then a half
        // one make 2 + 1 = 3 half days, kept as `days` 1 and `half` 1.
        const int halfDays = HalfDaysOf(*run) + HalfDaysOf(record);
        run->lastDay = record.day;
        run->days = halfDays / 2;
        run->half = halfDays % 2;
    }
}

}  // namespace hv
