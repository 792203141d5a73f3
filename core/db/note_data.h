#pragma once

// What the change notes about stored data carry:
//
//   NOTE_SHIFTS_...                                       TShiftList
//   NOTE_PERSHRS_..., NOTE_HOURS_SAVED and _REMOVED       TPersHrsList
//   NOTE_HOURS_TOTALS_CHANGED, NOTE_PERSON_WEEKS_CHANGED  THoursList
//   NOTE_PERSON_SAVED and _REMOVED, NOTE_SHOW_PERSON      tNameData
//   NOTE_INFO_...                                         tPersInfoData
//   NOTE_NOTES_...                                        PersonId
//   NOTE_LIST_...                                         tPeopleListData
//   NOTE_ATTENDANCE_DELETED, NOTE_TIMEAWAY_DELETED        THistoryList
//   NOTE_ATTENDANCE_REPLACED, NOTE_TIMEAWAY_REPLACED      tHistoryReplacedNote
//   NOTE_CODE_...                                         tCodeNote
//   NOTE_LIMITS_...                                       tLimitsNote

#include <cstdint>

#include "core/db/records.h"
#include "core/lists/history_list.h"

namespace hv {

/// A code that was saved, removed, selected or deselected.
struct tCodeNote {
    LabelKind kind = LBL_TITLE;
    tLabelData label;
};

/// The limits of a schedule type that was added, changed or removed, and what else changed with them.
struct tLimitsNote {
    tLimitsData limits;    ///< as stored
    tLimitsData previous;  ///< before the change (NOTE_LIMITS_CHANGED only)
    bool hoursRecomputed = false;
    bool persHrsChanged = false;
    bool shiftsChanged = false;
    std::uint16_t breakBits = 0;  ///< how the break rules differ; 0 if they do not

    bool ChangedStoredData() const { return hoursRecomputed || persHrsChanged || shiftsChanged; }
};

/// Attendance or time-away records that were deleted, and those that were added in their place.
struct tHistoryReplacedNote {
    THistoryList deleted;
    THistoryList added;
};

class ChangeNote;
class TDayRangeList;

/// The days of the records that an attendance or time-away note carries, deleted and added ones alike.
TDayRangeList DaysOfHistoryNote(const ChangeNote& note);

}  // namespace hv
