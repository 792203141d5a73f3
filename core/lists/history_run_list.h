#pragma once

#include <cstdint>

#include "core/lists/list.h"
#include "core/services/ids.h"

namespace hv {

/// Consecutive days on which a person has one attendance or time-away code: a row of a report.
struct THistoryRun {
    PersonId personId = kNoPerson;
    DayNumber firstDay = 0;
    DayNumber lastDay = 0;
    CodeId code = kNoCode;
    int days = 0;
    int half = 0;  ///< 1 if half a day is left over
};

enum class RunOrder : std::uint8_t {
    ByName,  ///< name, first day, code
    ByDay,   ///< first day, name, code
};

/// Runs in the order of a report. Names for sorting come from the store.
class THistoryRunList : public TList<THistoryRun> {
public:
    /// The order holds for what is inserted from now on.
    void SetOrder(RunOrder order) { order_ = order; }

private:
    int Compare(const THistoryRun& added, const THistoryRun& present) const override;

    RunOrder order_ = RunOrder::ByName;
};

}  // namespace hv
