#pragma once

#include "coach/lessons/coach_fs.h"
#include "coach/lessons/copy_watch.h"

namespace hv {

/// "Duplicating Schedules": copying the shifts of some days to other days in Find Schedule.
class TCoachCopySched : public TCoachFS {
public:
    TCoachCopySched();

private:
    int Step(const tCoachEvent& event) override;
    int AdviseCopy(const TFindSchedCmd& search);
    int AdvisePaste(const TDayRangeList& days);
    int CountPasted(const tCoachEvent& event);
    int PasteDone(const tCoachEvent& event);

    bool selectionNoted_ = false;  ///< The user has chosen days: the window opens with one chosen.
    CopyWatch copy_;
};

}  // namespace hv
