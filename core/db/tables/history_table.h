#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

class THistoryList;

enum class HistoryKey : std::uint8_t {
    PersonDay = 1,  ///< person, day, code
    DayPerson,
};

/// One of the three tables that have an entry for each person, day and code: `DB_ATTEND`, `DB_REVIEW` and
/// `DB_VACATION`.
class TDHistory : public TRecordTable<THistoryData, HistoryKey> {
public:
    explicit TDHistory(TableKind kind) : TRecordTable(kind) {}

    /// Empty the list, then insert the entries from `firstDay` to `lastDay`. With a `lastDay` of 0 that is
    /// the first day alone, and with both 0 every day. The table must be open.
    void LoadDays(THistoryList& list, int firstDay = 0, int lastDay = 0) const;
    void LoadPersonDays(THistoryList& list, PersonId person, int firstDay = 0, int lastDay = 0) const;

    bool PackRecord(tByteWriter& block) const override;
};

/// ATTEND: attendance.
class TDAttendance : public TDHistory {
public:
    TDAttendance() : TDHistory(DB_ATTEND) {}
};

/// REVIEW: reviews.
class TDReview : public TDHistory {
public:
    TDReview() : TDHistory(DB_REVIEW) {}
};

/// VACATION: time away.
class TDVacation : public TDHistory {
public:
    TDVacation() : TDHistory(DB_VACATION) {}

    /// Old backups hold a whole stay in one record.
    bool RestoreRecord(tByteReader& block, const tBackupFormat& format) override;
};

}  // namespace hv
