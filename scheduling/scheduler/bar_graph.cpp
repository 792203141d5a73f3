// The lanes of the time bars and their painting. The mouse is in bar_graph_mouse.cpp.

#include "scheduling/scheduler/bar_graph.h"

#include <algorithm>
#include <bit>

#include "core/db/store.h"
#include "platform/kit/storage.h"
#include "scheduling/scheduler/time_line.h"
#include "ui/glyphs.h"

namespace hv {
namespace {

constexpr int kBreakInset = 2;
constexpr int kOutlineWidth = 2;
constexpr int kAvailabilityLineWidth = 3;
/// The blank columns between a label and a break mark.
constexpr int kLabelGap = 2;

/// The raised edges of a narrower bar would hide the colour that shows it to be selected.
constexpr int kLeastRaisedWidth = 6;

void InstallEdgePointer(MouseImage image, std::string_view name) {
    if (const auto picture = kit::StoredBitmap(name))
        kit::SetMouseImageArt(image, *picture, {picture->width / 2, picture->height / 2});
}

}  // namespace

TBarGraph::TBarGraph(TSchedCmd& command) : command_(command), scroller_(Add<TScroller>()) {
    SetFlag(UF_SKIP_FOCUS);
    Pen().SetPalette(PAL_PANEL_ALT);
    Pen().SetFont(kNormalFont);
    InstallEdgePointer(MouseImage::LeftEdge, "LEFT_EDGE");
    InstallEdgePointer(MouseImage::RightEdge, "RIGHT_EDGE");
}

// The offset is reset before Rebuild, which otherwise keeps the old scroll position as far as the
// new lanes allow.
void TBarGraph::Show(const TimeAxis& axis, SchedViewMode mode) {
    axis_ = axis;
    mode_ = mode;
    scrollOffset_ = 0;
    Rebuild();
}

// The press goes first, since its drag and its availability lane belong to the old packing.
// Setting the same offset again fits it to the new lane count and repaints.
void TBarGraph::Rebuild() {
    CancelPress();
    bars_ = PackBars(Shifts(), Kind());
    SetScrollOffset(scrollOffset_);
}

void TBarGraph::Notify(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_SHIFTS_CHANGED:
            // Updates only the changed bars, so that the others mostly stay in their lanes, where
            // Rebuild might move them all. The bars must be current before ScrollToShow looks up
            // their lanes.
            UpdateBars(bars_, Shifts(), note.As<TShiftList>(), Kind());
            return ScrollToShow(note.As<TShiftList>());
        case NOTE_SHIFTS_SELECTED:
            // A bar that is cut by the view's edge must not move away under the mouse that holds it.
            return press_ ? Invalidate() : ScrollToShow(note.As<TShiftList>());
        case NOTE_SHIFTS_DESELECTED:
        // Neither note moves a bar. Colours and nicknames are looked up at each painting, so a
        // repaint is enough.
        case NOTE_PERSON_SAVED: return Invalidate();
        default: return;
    }
}

bool TBarGraph::IsSelected(const TBarElement& bar) const {
    return command_.Selection().TestShiftParts(bar.shiftId, bar.part) != 0;
}

Rect TBarGraph::BarsArea() const {
    return Rect::At(0, 0, Width() - metrics::kScrollBarWidth, Height());
}

// Right and bottom are inclusive, hence the - 1. With a start at x 100 and an end at 160, an outer
// bar covers columns 101 to 160, while a break inside a shift covers 100 to 159 and is inset above
// and below. A break too short for the zoom still gets one column.
Rect TBarGraph::RectOf(const TBarElement& bar, int lane) const {
    const int top = LaneTop(lane);
    const Rect box{axis_.MinutesToX(bar.start), top, axis_.MinutesToX(bar.end) - 1, top + kLaneHeight - 1};
    if (bar.IsShift() || mode_ == SchedViewMode::Breaks) return box.Moved(1, 0);
    return {box.left, box.top + kBreakInset, std::max(box.right, box.left), box.bottom - kBreakInset};
}

/// The bar itself and, over it, the breaks that the view shows inside it.
std::vector<TBarElement> TBarGraph::BarsWithin(const TBarElement& bar, const tShiftData& shift) const {
    std::vector<TBarElement> bars{bar};
    if (mode_ == SchedViewMode::Both)
        std::ranges::copy(TBarElement::OfBreaks(shift), std::back_inserter(bars));
    return bars;
}

std::optional<Rect> TBarGraph::BarRect(ShiftId shift, PartMask part) const {
    // In the combined view breaks have no lane of their own, so the lane is that of the whole
    // shift and the break is then sought within it. The result may lie outside the visible area.
    const PartMask outer = mode_ == SchedViewMode::Both ? kWholeShift : part;
    const auto lane = bars_.LaneOf(shift, outer);
    if (!lane) return std::nullopt;
    for (const TBarElement& bar : BarsWithin(*bars_.Find(shift, outer), command_.FindShift(shift)))
        if (bar.part == part) return RectOf(bar, *lane);
    return std::nullopt;
}

void TBarGraph::OnSize() {
    scroller_.SetBounds(BarsArea().right + 1, 0, metrics::kScrollBarWidth, Height());
    SetScrollOffset(scrollOffset_);
}

void TBarGraph::OnScrollVert(const Scroll& scroll) {
    // Moves by whole lanes, at least one: a delta of two and a half lane heights moves two. Only
    // the two ends of the range are taken as they are, so that both can be reached exactly.
    const int lanes = std::max(std::abs(scroll.delta) / kLaneHeight, 1);
    if (scroll.position == 0 || scroll.position == scroller_.ScrollData().maximum)
        SetScrollOffset(scroll.position);
    else
        SetScrollOffset(scrollOffset_ + (scroll.delta < 0 ? -lanes : lanes) * kLaneHeight);
}

void TBarGraph::SetScrollOffset(int pixels) {
    // The last lane can scroll up to the top of the view. As there is at least one lane, the
    // maximum is not negative, which the clamp needs.
    const int maximum = (bars_.LaneCount() - 1) * kLaneHeight;
    scrollOffset_ = std::clamp(pixels, 0, maximum);
    scroller_.SetScroll(
        {.position = scrollOffset_, .maximum = maximum, .pageStep = Height(), .lineStep = kLaneHeight});
    Invalidate();
}

/// Scrolls as little as it must to show the bars or, if they are too far apart, some lanes between them.
void TBarGraph::ScrollToShow(const TShiftList& shifts) {
    std::vector<int> lanes;
    for (const TShiftElement& shift : shifts) {
        const PartMask parts = Kind() == BarsOf::Shifts ? kWholeShift : shift.TestParts(kAllBreaks);
        // Tries each part bit in turn. A bit that is not wanted becomes zero under the mask, and
        // since no bar has that part, no lane is found for it.
        for (PartMask part = kWholeShift; part <= parts; part <<= 1)
            if (const auto lane = bars_.LaneOf(shift.id, part & parts)) lanes.push_back(*lane);
    }
    if (lanes.empty() || Height() < kLaneHeight) return SetScrollOffset(scrollOffset_);

    // These are the offsets that put the first lane at the top and the last at the bottom. In a
    // view five lanes high, lanes 7 and 8 allow offsets of 4 to 7 lanes: from 0 it scrolls to 4,
    // and from 5 it stays. If the lanes do not all fit, the two limits change places, hence the
    // min and max.
    const int firstAtTop = std::ranges::min(lanes) * kLaneHeight;
    const int lastAtBottom = (std::ranges::max(lanes) + 1) * kLaneHeight - Height();
    SetScrollOffset(
        std::clamp(scrollOffset_, std::min(firstAtTop, lastAtBottom), std::max(firstAtTop, lastAtBottom)));
}

void TBarGraph::Paint(const Rect& area) {
    TView::Paint(area);
    const auto clip = Pen().ClipTo(BarsArea());
    DrawGridLines(area);

    const int lastLane = std::min(LaneAt(area.bottom), bars_.LaneCount() - 1);
    for (int lane = LaneAt(area.top); lane <= lastLane; ++lane) {
        for (const TBarElement& outer : bars_.BarsOf(lane)) {
            // A bar can outlast its shift until the change note arrives, so a missing shift is
            // skipped.
            const tShiftData* shift = Shifts().FindShift(outer.shiftId);
            const Rect box = RectOf(outer, lane);
            if (!shift || !box.Overlaps(area)) continue;
            for (const TBarElement& bar : BarsWithin(outer, *shift)) DrawBar(bar, lane);
            DrawLabel(outer, lane, *shift);
        }
        // A second pass, so that the lane's other bars do not cover an outline. It does not test
        // the area by the bar's present box, because the outline may lie elsewhere.
        for (const TBarElement& outer : bars_.BarsOf(lane)) DrawDragOutlines(outer, lane);
    }
    if (press_ && press_->availability) DrawAvailability(*press_->availability);
}

void TBarGraph::DrawGridLines(const Rect& area) {
    const int step = Grid().slotMinutes.at(axis_.zoomLevel);
    // A step of zero means no lines at this zoom; the loop below would never advance with it.
    if (step == 0) return;
    for (int time = MultipleAtOrBelow(axis_.XToMinutes(area.left - 2), step);
         axis_.MinutesToX(time) <= area.right + 1; time += step)
        DrawTimeLine(Pen(), time, axis_.MinutesToX(time), area.top, area.bottom);
}

void TBarGraph::DrawBar(const TBarElement& bar, int lane) {
    const Rect box = RectOf(bar, lane);
    PENWORK& pen = Pen();
    const auto clip = pen.ClipTo(box);
    const auto drawShadow = [&pen](const Rect& edge, Colour colour) {
        pen.DrawLine(edge.right, edge.top, edge.right, edge.bottom, colour);
        pen.DrawLine(edge.left, edge.bottom, edge.right, edge.bottom, colour);
    };
    pen.FillRect(box, IsSelected(bar) ? Colour::Yellow : Colour::LightGray);
    // Without the white and grey edges, some yellow remains visible in a bar less than six pixels
    // wide.
    if (IsSelected(bar) && box.Width() < kLeastRaisedWidth) return drawShadow(box, Colour::Black);

    pen.DrawLine(box.left, box.top, box.right, box.top, Colour::White);
    pen.DrawLine(box.left, box.top, box.left, box.bottom, Colour::White);
    drawShadow(box.Shrunk(1), Colour::DarkGray);
    drawShadow(box, Colour::Black);
}

void TBarGraph::DrawLabel(const TBarElement& bar, int lane, const tShiftData& shift) {
    std::string label(Store().NameOf(shift.personId).nickname.View());
    // The number is the position of the part's bit: a part whose only set bit is bit 2 gives "/2".
    if (!bar.IsShift()) label += "/" + std::to_string(std::countr_zero(bar.part));
    const int lockWidth = shift.IsLocked(bar.part) ? LockGlyph().width : 0;
    const int width = lockWidth + Pen().TextWidth(label);

    // The label begins at the bar's left or, when that is out of view, ends at its visible end. It takes the
    // room up to the break marks on either side of that place and is cut at them.
    const Rect box = RectOf(bar, lane);
    const bool atFarEnd = box.left < 0;
    const int anchor = atFarEnd ? std::min(box.right, BarsArea().right) - 2 : box.left + 2;
    Rect room{box.left + 1, box.top, box.right - 2, box.bottom - 1};
    for (const TBarElement& mark : BarsWithin(bar, shift)) {
        if (mark.part == bar.part) continue;
        const Rect markBox = RectOf(mark, lane);
        // A mark that covers the anchor pushes the label past itself, to the right at the near end
        // and to the left at the far end. With a box from 10 the anchor is 12; a mark on 11 to 20
        // then moves the room's left to 23, leaving columns 21 and 22 blank.
        if (atFarEnd ? markBox.right < anchor : markBox.left <= anchor)
            room.left = std::max(room.left, markBox.right + kLabelGap + 1);
        else
            room.right = std::min(room.right, markBox.left - kLabelGap - 1);
    }
    const int x = atFarEnd ? std::min(anchor, room.right + 1) - width : std::max(anchor, room.left);
    // The marks may leave no room at all, and then the bar goes without a label.
    if (room.right < room.left) return;

    const auto clip = Pen().ClipTo(room);
    if (lockWidth > 0) Pen().DrawBitmap(x, box.top + 1, LockGlyph());
    Pen().DrawText(x + lockWidth, box.top, label);
}

/// Outlines where the drag takes the bar, or the breaks within it that are dragged by themselves.
void TBarGraph::DrawDragOutlines(const TBarElement& bar, int lane) {
    if (!command_.IsDragging() || command_.DragOffsets().IsZero()) return;
    // The change list holds the dragged copies with their new times, while the bars keep the old
    // ones. The outline therefore appears in the bar's present lane, even if the bar is placed in
    // another one later.
    const TShiftElement* dragged = command_.ChangeList().FindShift(bar.shiftId);
    if (!dragged) return;

    const auto colours = Pen().SavePalette();
    Pen().SetForeground(Colour::LightBlue);
    const auto outline = [&](const TBarElement& moved) {
        Pen().DrawRect(RectOf(moved, lane), Fill::No, kOutlineWidth);
    };
    // A shift dragged as a whole gets a single outline, and its breaks get none.
    if (bar.IsShift() && dragged->TestParts(kWholeShift)) return outline(TBarElement::OfShift(*dragged));
    if (mode_ == SchedViewMode::Schedules || command_.GetDragKind() != DragKind::Move) return;

    // On a shift's bar this outlines each dragged break; in the view of breaks, where every break
    // has its own bar, only the bar's own.
    for (const TBarElement& moved : TBarElement::OfBreaks(*dragged))
        if (dragged->TestParts(moved.part) && (bar.IsShift() || bar.part == moved.part)) outline(moved);
}

void TBarGraph::DrawAvailability(const Availability& hours) {
    // The lines stand just outside the hours. For hours from x 100 to 200 they fill columns 97 to
    // 99 and 201 to 203, so a shift of exactly those hours, on 101 to 200, is not covered.
    for (const int x :
         {axis_.MinutesToX(hours.start) - kAvailabilityLineWidth, axis_.MinutesToX(hours.end) + 1})
        Pen().FillRect(Rect::At(x, 0, kAvailabilityLineWidth, LaneTop(hours.lane + 1)), Colour::Green);
}

}  // namespace hv
