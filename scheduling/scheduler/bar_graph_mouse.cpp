// How the mouse selects and drags the time bars.

#include <algorithm>

#include "core/db/tables/pers_hrs_table.h"
#include "core/services/memory_guard.h"
#include "scheduling/scheduler/bar_graph.h"

namespace hv {
namespace {

/// So near to an end of a selected shift's bar, a drag takes that end.
constexpr int kEdgeWidth = 6;

/// A movement so soon after the press belongs to the click.
constexpr int kClickMilliseconds = 100;

/// Half steps are fine enough for every time that the command can snap to.
int RoundedToHalfSteps(int minutes, int step) {
    // The half step is at least 1, so the division holds for a step of 0 or 1. Division cuts
    // towards zero, so the rounding term takes the sign of the minutes. With a step of 30, 22
    // becomes 15, 23 becomes 30 and -23 becomes -30.
    const int half = std::max(step / 2, 1);
    return (minutes + (minutes < 0 ? -half : half) / 2) / half * half;
}

MouseImage ImageOf(DragKind kind) {
    if (kind == DragKind::Move) return MouseImage::SizeHorizontal;
    return kind == DragKind::StartEdge ? MouseImage::LeftEdge : MouseImage::RightEdge;
}

}  // namespace

EventType TBarGraph::Event(const tKitEvent& event) {
    // Stored before the event is passed on, because the press and drag handlers measure the click
    // time by it.
    if (event.IsMessage()) inputTime_ = event.time;
    // A release without a time stands in for one that was lost, wherever the mouse was by then.
    if (event.type == WM_LBUTTONUP && event.time == 0) CancelPress();
    return TView::Event(event);
}

// Finds the outer bar by minute but the breaks inside it by pixel. The answer is a copy, so it
// stays valid when the lanes are packed again.
std::optional<TBarElement> TBarGraph::BarAt(Point point) const {
    if (!BarsArea().Contains(point)) return std::nullopt;
    const int lane = LaneAt(point.y);
    const int minute = axis_.XToMinutes(point.x);
    const TBarElement* outer = bars_.FindAt(lane, minute);
    const tShiftData* shift = outer ? Shifts().FindShift(outer->shiftId) : nullptr;
    if (!shift) return std::nullopt;

    // When zoomed out a break may be narrower than the minutes between two pixels.
    for (const TBarElement& bar : BarsWithin(*outer, *shift)) {
        const Rect box = RectOf(bar, lane);
        if (!bar.IsShift() && box.left <= point.x && point.x <= box.right) return bar;
    }
    return *outer;
}

DragKind TBarGraph::DragKindAt(const TBarElement& bar, Point point) const {
    if (!bar.IsShift() || !IsSelected(bar)) return DragKind::Move;
    // Only the horizontal distances count, so any lane will do. The end is tested first and wins
    // on a narrow bar: on a box from 100 to 107, a press at 103 is within reach of both ends and
    // takes the end edge.
    const Rect box = RectOf(bar, 0);
    if (box.right - point.x < kEdgeWidth) return DragKind::EndEdge;
    return point.x - box.left < kEdgeWidth ? DragKind::StartEdge : DragKind::Move;
}

MouseImage TBarGraph::MouseImageAt(Point point) const {
    const auto bar = BarAt(point);
    if (!bar || command_.FindShift(bar->shiftId).IsLocked(bar->part)) return MouseImage::Arrow;
    return ImageOf(DragKindAt(*bar, point));
}

void TBarGraph::OnMouseMove(const MouseEvent& mouse) {
    // With the button up, the release has gone to somebody else.
    CancelPress();
    SetMouseImage(MouseImageAt(mouse.point));
}

void TBarGraph::Idle() {
    // Without the capture or the active window the release may never arrive here, so the press is
    // given up.
    if (press_ && (!HasMouseCapture() || !InActiveWindow())) CancelPress();
}

void TBarGraph::OnMouseDown(const MouseEvent& mouse) {
    CancelPress();
    if (command_.IsBlocked()) return;
    const auto bar = BarAt(mouse.point);
    if (!bar || !CheckFreeMemory(kEditMemoryKb)) return command_.DeselectAll(SelectMode::Announce);

    const bool extend = mouse.modifiers.Any();
    // Must be read before SelectByPress, which changes the answer.
    const bool wasSelected = IsSelected(*bar);
    SelectByPress(*bar, extend);
    const bool alone = IsSelected(*bar) && command_.Selection().Count() == 1;

    press_ = Press{axis_.XToMinutes(mouse.point.x), inputTime_, {}};
    if (alone && bar->IsShift()) press_->availability = AvailabilityFor(command_.FindShift(bar->shiftId));
    // A bar that this press has just made the only selection is moved, wherever it was hit. Its
    // edges can be dragged from the next press on, once it is already selected.
    command_.BeginDrag(alone && !wasSelected ? DragKind::Move : DragKindAt(*bar, mouse.point));
    if (command_.IsDragging()) SetMouseImage(ImageOf(command_.GetDragKind()));
    Invalidate();
}

void TBarGraph::SelectByPress(const TBarElement& bar, bool extend) {
    const PartMask parts = bar.IsShift() ? kAllParts : bar.part;
    // A plain press on a selected bar keeps the whole selection, so that several bars can be
    // dragged together. With a modifier key the press takes the bar out instead.
    if (IsSelected(bar)) {
        if (extend) command_.Deselect(bar.shiftId, parts, SelectMode::Announce);
        return;
    }
    if (!extend) command_.DeselectAll(SelectMode::Announce);
    // The bar must come from BarAt, which answers only bars whose shift is in the list; the
    // pointer is not tested here.
    command_.Select(*Shifts().FindShift(bar.shiftId), parts, SelectMode::Announce);
}

std::optional<TBarGraph::Availability> TBarGraph::AvailabilityFor(const tShiftData& shift) const {
    TPersHrsList week;
    TDPersHrs().LoadPerson(shift.personId, week);
    const tPersHrsData day = CheckShiftAvailability(week, shift).row;
    if (day.HasStatus(PHS_AVAIL_ALL | PHS_UNAVAILABLE)) return std::nullopt;
    return Availability{day.availStart.TotalMinutes(), day.availEnd.TotalMinutes(),
                        bars_.LaneOf(shift.id, kWholeShift).value_or(0)};
}

void TBarGraph::OnMouseDrag(const MouseEvent& mouse) {
    if (!press_ || !command_.IsDragging() || inputTime_ - press_->time < kClickMilliseconds) return;
    const int step = Grid().dragStep;
    // The distance is measured from the press, not from the last movement, so rounding does not
    // add up. For 30 minutes, a move gives the offsets {30, 30}, the start edge {30, 0} and the
    // end edge {0, 30}.
    const int minutes = RoundedToHalfSteps(axis_.XToMinutes(mouse.point.x) - press_->minute, step);
    const DragKind kind = command_.GetDragKind();
    const tDragOffsets offsets{kind == DragKind::EndEdge ? 0 : minutes,
                               kind == DragKind::StartEdge ? 0 : minutes};
    if (offsets == command_.DragOffsets()) return;
    command_.Drag(offsets, step);
    Invalidate();
}

bool TBarGraph::DragChangesAnything() const {
    if (!command_.IsDragging() || command_.DragOffsets().IsZero()) return false;
    // Offsets other than zero do not prove a change, since the dragged times may still equal the
    // stored ones. Only a real difference in start, end or breaks is worth ending the drag with.
    return std::ranges::any_of(command_.ChangeList(), [this](const tShiftData& dragged) {
        const tShiftData& stored = command_.FindShift(dragged.id);
        return dragged.start != stored.start || dragged.end != stored.end || dragged.breaks != stored.breaks;
    });
}

void TBarGraph::OnMouseUp(const MouseEvent& mouse) {
    // Takes in the release point first, as the last movement may have stopped short of it.
    OnMouseDrag(mouse);
    if (DragChangesAnything()) {
        command_.SetPlacesBreaks(true);
        command_.SetCheckFlags(kAllShiftChecks & ~kCheckAvailability);
        command_.EndDrag();
    }
    // Drops the press in either case, and with it a drag that changed nothing.
    CancelPress();
    SetMouseImage(MouseImageAt(mouse.point));
    // A quick second press on a bar begins a drag.
    AllowDoubleClicks(!command_.HasSelection());
}

void TBarGraph::CancelPress() {
    // The press is cleared before the drag is cancelled, so a call that comes back here meanwhile
    // returns at once. Without a press nothing happens, which lets the other handlers call this
    // freely.
    if (!std::exchange(press_, std::nullopt)) return;
    if (command_.IsDragging()) command_.CancelDrag();
    Invalidate();
}

void TBarGraph::OnDoubleClick(const MouseEvent& /*mouse*/) {
    // Showing the same axis and view again packs the lanes afresh and scrolls to the first.
    if (!command_.HasSelection()) Show(axis_, mode_);
}

}  // namespace hv
