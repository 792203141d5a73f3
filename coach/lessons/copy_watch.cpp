#include "coach/lessons/copy_watch.h"

#include <algorithm>

#include "commands/find_sched_cmd.h"
#include "core/db/store.h"

namespace hv {

void CopyWatch::NoteCopy(const TFindSchedCmd& search) {
    days_ = search.DayRanges();
    shiftCount_ = search.SelectionTotals().shifts;
}

bool CopyWatch::DataUnchanged() {
    const TClipBoard& clipboard = Store().clipboard;
    if (clipboard.Mode() != ClipMode::Shifts || clipboard.Shifts().Count() != shiftCount_) shiftCount_ = 0;
    return shiftCount_ > 0;
}

void CopyWatch::CountPasted(const ChangeNote& note) {
    // The note also lists the shifts that had to make way.
    const auto isNew = [](const TShiftElement& shift) { return shift.action != ShiftAction::Delete; };
    const auto count = std::ranges::count_if(note.As<TShiftList>(), isNew);
    pastedCount_ = std::max(pastedCount_, static_cast<int>(count));
}

}  // namespace hv
