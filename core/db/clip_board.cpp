/*
 * Each copy builds its whole content first, then `Fill` swaps it in and keeps the replaced one as
 * the snapshot for `RestoreSnapshot` and `SizeGrowth`.
 */
#include "core/db/clip_board.h"

#include <utility>
#include <vector>

#include "core/services/broadcast.h"

namespace hv {

void TClipBoard::CopyShifts(const TShiftList& source, const TDayRangeList* days) {
    Content content{ClipMode::Shifts};
    std::vector<tShiftData> wholeShifts;
    for (const TShiftElement& shift : source) {
        if (shift.TestParts(kWholeShift)) wholeShifts.push_back(shift);
        // A shift selected only in part is not copied, yet its day still counts as covered.
        if (!content.days.Contains(shift.OwningDay()))
            content.days.AddRange(shift.OwningDay(), shift.OwningDay());
    }
    content.shifts.InsertAll(wholeShifts);
    for (TShiftElement& shift : content.shifts) shift.parts = kAllParts;
    Fill(std::move(content), days);
}

void TClipBoard::CopyPersHrs(const TPersHrsList& source, const TDayRangeList* days) {
    Content content{.mode = ClipMode::PersHrs, .rows = source};
    for (const tPersHrsData& row : source) {
        const int column = WeekDayToColumn(row.OwningDay());
        content.days.AddRange(column, column);
    }
    Fill(std::move(content), days);
}

void TClipBoard::RestoreSnapshot() {
    // This leaves an empty snapshot, so a second call with no copy between empties the clipboard.
    content_ = std::exchange(snapshot_, {});
}

void TClipBoard::Clear() {
    *this = {};
}

std::int64_t TClipBoard::SizeGrowth() const {
    // After a copy that changed the mode, the snapshot's list of this mode is empty: the other
    // list's memory is not subtracted.
    if (Mode() == ClipMode::Shifts) return content_.shifts.MemoryUsed() - snapshot_.shifts.MemoryUsed();
    return content_.rows.MemoryUsed() - snapshot_.rows.MemoryUsed();
}

void TClipBoard::Fill(Content content, const TDayRangeList* days) {
    if (days != nullptr) content.days = *days;
    snapshot_ = std::exchange(content_, std::move(content));
    BroadcastChange(NOTE_CLIPBOARD_CHANGED);
}

}  // namespace hv
