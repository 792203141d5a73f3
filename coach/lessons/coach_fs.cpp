/*
 * Gives the Find Schedule lessons their view of that window and a shared reply to Cut and Delete.
 */
#include "coach/lessons/coach_fs.h"

#include "scheduling/find_schedule/find_sched.h"
#include "shell/document_windows.h"
#include "ui/view_manager.h"

namespace hv {

const TFindSchedCmd* TCoachFS::ActiveSearch() {
    const auto* window = dynamic_cast<const TFindSched*>(ActiveWindow());
    return window ? &window->Command() : nullptr;
}

bool TCoachFS::FindSchedIsOpen() {
    return FindDocumentWindow(WK_FINDSCH) != nullptr;
}

std::string TCoachFS::DayText(int day, DateTimeFormat format) {
    return TDateTime(day, 0).Format(format);
}

CoachAction TCoachFS::Warn(MessageId onCut, MessageId onDelete, int nextState) {
    // The action captures this, so it must not outlive the lesson. It keeps the highlighted step
    // and changes just the text and the state.
    return [=, this](const tCoachEvent& event) {
        ShowText(CurrentStep(), event.Is(CMD_CUT) ? onCut : onDelete);
        return nextState;
    };
}

}  // namespace hv
