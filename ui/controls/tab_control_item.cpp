/*
 * Draws a tab and reports its choice to the row of tabs. Painting goes from the view's background
 * to the tab's outline and then the caption. The selected state decides whether the lower edge is
 * closed or open towards the card.
 */
#include "ui/controls/tab_control_item.h"

#include "ui/controls/control_support.h"

namespace hv {
namespace {

// Joins each point to the one before it, so six points give five lines. The list must not be
// empty.
void DrawPath(PENWORK& pen, Colour colour, std::initializer_list<Point> points) {
    for (const Point* to = points.begin() + 1; to != points.end(); ++to)
        pen.DrawLine(to[-1].x, to[-1].y, to->x, to->y, colour);
}

}  // namespace

void TTabControlItem::SetSelected(bool selected) {
    // Stores the new state and repaints only if it differs from the old one, so selecting a tab
    // again causes no flicker.
    if (std::exchange(selected_, selected) != selected) Invalidate();
}

void TTabControlItem::OnSelect() {
    ReportToParent(*this, Command());
}

bool TTabControlItem::OnKeyDown(const tKitEvent& event) {
    // Enter chooses the tab at once; other keys are left to the base class.
    if (!event.IsKeyDown(Key::Enter)) return TDrawnButton::OnKeyDown(event);
    OnSelect();
    return true;
}

bool TTabControlItem::OnMoveKey(const tKitEvent& event) {
    return MoveFocusAmong<TTabControlItem>(*this, event.key);
}

void TTabControlItem::Paint(const Rect& area) {
    TView::Paint(area);
    DrawTab();
    DrawCaption();
}

void TTabControlItem::DrawTab() {
    using enum Colour;
    PENWORK& pen = Pen();
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    // At height 30, `bottom` is 29, `cardEdge` 27, `top` 3, `slant` 6 and `shoulder` 9. The two
    // rows below `cardEdge` belong to the card's upper edge.
    const int cardEdge = bottom - 2;
    const int top = BodyTop();
    const int slant = Height() / 5;
    const int shoulder = top + slant;

    DrawPath(pen, Black,
             {{0, cardEdge},
              {0, shoulder},
              {slant, top},
              {right - slant, top},
              {right, shoulder},
              {right, cardEdge}});
    for (const int x : {0, right}) pen.DrawLine(x, bottom, x, bottom - 1, White);

    const int lightEnd = selected_ ? bottom : cardEdge;
    // At height 30 the shade of an unselected tab ends at 27, of a selected inner tab at 28, and
    // of a selected last tab at 29.
    const int shadeEnd = selected_ && !last_ ? bottom - 1 : lightEnd;
    DrawPath(pen, White, {{1, lightEnd}, {1, shoulder}, {slant, top + 1}, {right - slant, top + 1}});
    DrawPath(pen, DarkGray, {{right - slant + 1, top + 2}, {right - 1, shoulder}, {right - 1, shadeEnd}});

    // A second bevel inside the first thickens the selected tab. The return leaves out the lines
    // below, which would close it off from the card.
    if (selected_) {
        DrawPath(pen, White, {{2, bottom}, {2, shoulder}, {slant, top + 2}, {right - slant, top + 2}});
        pen.DrawLine(2, shoulder + 1, slant, top + 3, White);
        DrawPath(pen, DarkGray, {{right - slant, top + 2}, {right - 2, shoulder}, {right - 2, bottom}});
        pen.DrawLine(right - slant, top + 3, right - 2, shoulder + 1, DarkGray);
        return;
    }
    pen.FillRect({0, bottom - 1, right, bottom}, White);
    pen.DrawLine(0, cardEdge, right, cardEdge, Black);
    if (last_) pen.DrawLine(right - 1, bottom, right - 1, bottom, DarkGray);
}

void TTabControlItem::DrawCaption() {
    PENWORK& pen = Pen();
    pen.SetFont(selected_ ? kBoldFont : kNormalFont);
    // A selected tab keeps its black caption even when it is disabled.
    pen.SetForeground(selected_ || IsEnabled() ? Colour::Black : Colour::DarkGray);
    const int width = pen.TextWidth(Text());
    const int x = (Width() - 1 - width) / 2;
    const int y = (BodyHeight() - pen.TextHeight()) / 2 + BodyTop();
    pen.DrawText(x, y, Text());
    if (IsCurrent()) pen.InvertFrame({x - 3, y - 1, x + width + 3, y + pen.TextHeight() + 1});
}

}  // namespace hv
