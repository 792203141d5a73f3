#pragma once

// The records that a printed report and its export have in common. Tables must be open.

#include <string>
#include <vector>

#include "core/db/records.h"
#include "core/db/tables/table_definition.h"
#include "core/lists/history_list.h"
#include "core/lists/history_run_list.h"
#include "core/lists/name_list.h"
#include "core/services/selection_data.h"

namespace hv {

class TDHistory;
class TDPersInfo;
class TSchedFilter;

/// The people whom the filter selects, in the order of their names.
TNameList SelectedPeople(const TSchedFilter& filter);

/// Drops the people who have no shift of the filter's schedule and type on those days.
void KeepPeopleWithShifts(TNameList& people, const TFilter& filter, int firstDay, int lastDay);

/// A person's address and dates; empty ones if none are stored.
tPersInfoData DetailsOf(const TDPersInfo& table, PersonId person);

/// Empty for a date that is not set.
std::string DateTextOrEmpty(TDateTime date, DateTimeFormat format);

/// Midnight after the selection's last day, which is its first day while it has no other.
TDateTime SelectionEnd(const tSelectionData& selection);

/// These put the people without the date last, and leave those of one date in their order.
void SortByBirthday(std::vector<tPersInfoData>& people);
void SortByHireDate(std::vector<tPersInfoData>& people);

/// One break of a shift.
struct tBreakEntry {
    tShiftData shift;
    int number = 0;  ///< From 0.

    TDateTime Time() const { return shift.breaks[number]; }
};

/// The breaks that begin on a day, also in shifts from the day before: by time, number and name.
std::vector<tBreakEntry> BreaksOfDay(DayNumber day, const TSchedFilter& filter);

/// The table and the codes of the attendance or the time-away reports.
TableKind HistoryTableOf(ReportKind kind);
LabelKind HistoryCodesOf(ReportKind kind);

/// The name of one of those codes, or a word for one that no longer exists.
std::string HistoryCodeName(ReportKind kind, CodeId code);

/// A person's records of the selection's days.
THistoryList HistoryOf(const TDHistory& table, PersonId person, const tSelectionData& selection,
                       HistoryOrder order);

/// What a record or a run counts, in half days.
int HalfDaysOf(const THistoryData& record);
int HalfDaysOf(const THistoryRun& run);

/// "2.5" for 5.
std::string HalfDaysText(int halfDays);

/// Joins each of a person's records to the one before it in the list if it has the next day and the same
/// code, and inserts the runs that result.
void InsertRuns(const THistoryList& records, THistoryRunList& runs);

}  // namespace hv
