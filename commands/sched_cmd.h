#pragma once

#include <cstdint>

#include "commands/shift_edit_text_cmd.h"

namespace hv {

enum class DragKind : std::uint8_t { Move, StartEdge, EndEdge };

/// The minutes that a drag adds to the start and the end. They are equal for a move; for an edge, one is 0.
struct tDragOffsets {
    int start = 0;
    int end = 0;

    bool IsMove() const { return start == end; }
    bool IsZero() const { return start == 0 && end == 0; }
    bool operator==(const tDragOffsets&) const = default;
};

struct tDragTimes {
    TDateTime start;
    TDateTime end;

    bool operator==(const tDragTimes&) const = default;
};

/// Where a drag takes a shift. The dragged time snaps to the nearest multiple of `step` minutes, unless that
/// is 0. An edge stops where the shift would get shorter than half an hour or longer than a day.
tDragTimes SnapDragTimes(TDateTime start, TDateTime end, int step, tDragOffsets offsets);

/// The Scheduler's command, which also drags the selection along the time bars.
class TSchedCmd : public TShiftEditTextCmd {
public:
    TSchedCmd();

    /// Takes hold of the selected parts that are not locked. Their dragged copies are the `ChangeList`.
    /// This and `Drag` send `NOTE_SHIFTS_DRAGGING`, the two ways to let go `NOTE_SHIFTS_DRAG_END`; neither
    /// note has data.
    void BeginDrag(DragKind kind);
    void Drag(tDragOffsets offsets, int step);

    /// Queues the change, in which a shift that was dragged whole loses its breaks. Nothing is done if
    /// nothing was held.
    EditResult EndDrag();
    void CancelDrag();

    bool IsDragging() const { return dragging_; }
    DragKind GetDragKind() const { return dragKind_; }
    tDragOffsets DragOffsets() const { return dragOffsets_; }

    void UpdateMenus() override;

protected:
    Extent EditExtent() const override;

private:
    PartMask DraggableParts(const TShiftElement& selected) const;

    tDragOffsets dragOffsets_;
    DragKind dragKind_ = DragKind::Move;
    bool dragging_ = false;
};

}  // namespace hv
