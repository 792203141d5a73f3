#pragma once

#include "coach/coach.h"
#include "commands/find_sched_cmd.h"

namespace hv {

/// The base of the lessons that work in the Find Schedule window.
class TCoachFS : public TCoach {
protected:
    using TCoach::TCoach;

    /// The window's command while that window is the active one, else null.
    static const TFindSchedCmd* ActiveSearch();
    static bool FindSchedIsOpen();

    /// A day as the advice names it.
    static std::string DayText(int day, DateTimeFormat format = DTF_LONG_DATE_NO_YEAR);

    /// The action for Cut and Delete: it shows one of the two texts at the present step.
    CoachAction Warn(MessageId onCut, MessageId onDelete, int nextState);
};

}  // namespace hv
