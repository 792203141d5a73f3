/*
 * Remembers one copy and checks it against the clipboard, so that a lesson can tell whether its
 * copy still stands.
 */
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
    // Zeroing the count makes the loss permanent: if 12 shifts were copied and the clipboard then
    // holds 5, a later 12 does not revive the copy; it takes another NoteCopy.
    if (clipboard.Mode() != ClipMode::Shifts || clipboard.Shifts().Count() != shiftCount_) shiftCount_ = 0;
    return shiftCount_ > 0;
}

void CopyWatch::CountPasted(const ChangeNote& note) {
    // The same note can arrive more than once, so the counts are not added up: 12 reported twice
    // stays 12.
    pastedCount_ = std::max(pastedCount_, note.As<TShiftList>().Count());
}

}  // namespace hv
