#pragma once

#include "core/lists/day_range_list.h"
#include "core/services/broadcast.h"

namespace hv {

class TFindSchedCmd;

/// What a lesson remembers of the days that the user copied in Find Schedule, and of their paste.
class CopyWatch {
public:
    /// The selected days have just been copied.
    void NoteCopy(const TFindSchedCmd& search);
    /// Whether there was a copy and the clipboard still holds as many shifts. Once not, the copy is
    /// forgotten.
    bool DataUnchanged();

    const TDayRangeList& Days() const { return days_; }
    int ShiftCount() const { return shiftCount_; }

    /// Takes a `NOTE_SHIFTS_CHANGED` of the paste.
    void CountPasted(const ChangeNote& note);
    int PastedCount() const { return pastedCount_; }

private:
    TDayRangeList days_;
    int shiftCount_ = 0;
    int pastedCount_ = 0;
};

}  // namespace hv
