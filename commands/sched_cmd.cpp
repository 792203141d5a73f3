#include "commands/sched_cmd.h"

#include <algorithm>

namespace hv {
namespace {

/// Where a dragged edge that was at `before` comes to rest, if it must stay from `low` to `high`. A limit
/// never moves it past where it was.
int PlaceEdge(int before, int offset, int step, int low, int high) {
    const int dragged = NearestMultiple(before + offset, step);
    if (dragged > high) return std::max(MultipleAtOrBelow(high, step), before);
    if (dragged < low) return std::min(MultipleAtOrBelow(low + step - 1, step), before);
    return dragged;
}

/// Gives the copy of a shift the times that the drag makes of the undragged ones.
void DragShift(TShiftElement& copy, const tShiftData& undragged, tDragOffsets offsets, int step) {
    const bool whole = copy.TestParts(kWholeShift) != 0;
    if (whole) {
        const tDragTimes times = SnapDragTimes(undragged.start, undragged.end, step, offsets);
        copy.start = times.start;
        copy.end = times.end;
        copy.SetLocked(kAllParts, false);
    }
    if (!offsets.IsMove()) return;

    for (int n = 0; n < kMaxBreaks; ++n) {
        if (!copy.TestParts(BreakPartBit(n)) || !copy.IsBreakSet(n)) continue;
        copy.breaks[n] = undragged.breaks[n].PlusMinutes(whole ? MinutesBetween(undragged.start, copy.start)
                                                               : offsets.start);
        if (!whole) copy.breaks[n].RoundToMinutes(step);
    }
}

}  // namespace

tDragTimes SnapDragTimes(TDateTime start, TDateTime end, int step, tDragOffsets offsets) {
    if (offsets.IsZero()) return {start, end};
    step = std::max(step, 1);
    const int from = start.TotalMinutes();
    const int to = end.TotalMinutes();
    if (offsets.IsMove()) {
        const int moved = NearestMultiple(from + offsets.start, step) - from;
        return {start.PlusMinutes(moved), end.PlusMinutes(moved)};
    }
    if (offsets.end == 0) {
        const int edge = PlaceEdge(from, offsets.start, step, to - kMinutesPerDay, to - kMinShiftMinutes);
        return {TDateTime::FromMinutes(edge), end};
    }
    const int edge = PlaceEdge(to, offsets.end, step, from + kMinShiftMinutes, from + kMinutesPerDay);
    return {start, TDateTime::FromMinutes(edge)};
}

TSchedCmd::TSchedCmd() {
    AddKind(EDK_SCHED);
}

PartMask TSchedCmd::DraggableParts(const TShiftElement& selected) const {
    const PartMask parts = EditableParts(selected);
    // A locked shift that is taken hold of as a whole keeps its breaks in place too.
    if (selected.IsLocked(parts & kWholeShift)) return 0;
    return parts & ~selected.LockedParts();
}

void TSchedCmd::BeginDrag(DragKind kind) {
    dragKind_ = kind;
    dragOffsets_ = {};
    changes_.Clear();
    for (const TShiftElement& selected : selection_)
        if (const PartMask parts = DraggableParts(selected)) changes_.Add(selected, parts);
    dragging_ = !changes_.IsEmpty();
    if (dragging_) BroadcastChange(NOTE_SHIFTS_DRAGGING);
}

void TSchedCmd::Drag(tDragOffsets offsets, int step) {
    dragOffsets_ = offsets;
    if (!dragging_) return;
    // The copies are in the order of the selection, so that none is searched for unless that has changed.
    auto selected = selection_.begin();
    for (TShiftElement& copy : changes_) {
        selected = std::ranges::find(selected, selection_.end(), copy.id, &tShiftData::id);
        DragShift(copy, selected != selection_.end() ? *selected : FindShift(copy.id), offsets, step);
    }
    BroadcastChange(NOTE_SHIFTS_DRAGGING);
}

EditResult TSchedCmd::EndDrag() {
    if (!std::exchange(dragging_, false)) {
        SetCheckFlags(defaultChecks_);
        return EditResult::NothingDone;
    }
    // Only now do the copies need the order of a change list.
    for (TShiftElement& copy : std::exchange(changes_, TShiftList(ShiftOrder::ByPerson))) {
        const bool whole = copy.TestParts(kWholeShift) != 0;
        if (whole) copy.ClearBreaks();
        changes_.Insert(copy, whole ? kWholeShift : copy.parts);
    }
    BroadcastChange(NOTE_SHIFTS_DRAG_END);
    return Change(DispatchMode::Queued);
}

void TSchedCmd::CancelDrag() {
    dragging_ = false;
    if (!selection_.IsEmpty()) BroadcastChange(NOTE_SHIFTS_DRAG_END);
    changes_.Clear();
}

void TSchedCmd::UpdateMenus() {
    TShiftEditTextCmd::UpdateMenus();
    if (IsBreaksView() || !HasWholeShiftSelected()) DisableMenuItems({CMD_CUT, CMD_COPY});
}

/// The break placement may draw every shown shift into a change.
TShiftEditCmd::Extent TSchedCmd::EditExtent() const {
    const std::int64_t shown = WindowList() ? WindowList()->MemoryUsed() : 0;
    return {selection_.MemoryUsed(), 3 * shown, 3 * shown, 1};
}

}  // namespace hv
