#pragma once

#include <optional>
#include <string>

#include "coach/lessons/coach_fs.h"
#include "coach/lessons/copy_watch.h"

namespace hv {

class TAddShift;

/// "How to Create Repeating Schedules": making the list "Selected People" in Add Shift, and then copying
/// their days and pasting them over a longer span in Find Schedule.
class TCoachCreateRptgScheds : public TCoachFS {
public:
    TCoachCreateRptgScheds();

private:
    int Step(const tCoachEvent& event) override;
    /// The state, unless the window shows the lesson's list and so has done its part.
    std::optional<int> AdviseInAddShift(const TAddShift& window, const tCoachEvent& event);
    int AskForAddShift();
    int AdviseInFindSched(const TFindSchedCmd& search, const tCoachEvent& event);
    void AdviseCopy(const TFindSchedCmd& search);
    void AdvisePaste(const TDayRangeList& days);
    void ShowCopyText(int step, const std::string& advice);
    int CountPasted(const tCoachEvent& event);
    int PasteDone(const tCoachEvent& event);

    ListId list_ = kNoList;  ///< The "Selected People" that the user made in Add Shift.
    bool copyDaysNoted_ = false;
    bool pasteDaysNoted_ = false;
    CopyWatch copy_;
    int filledDays_ = 0;  ///< By a paste on the days that are selected.
};

}  // namespace hv
