/*
 * Paints a card with a white left edge and dark gray right and bottom edges.
 */
#include "ui/controls/tab_card.h"

namespace hv {

TTabCard::TTabCard(const Rect& bounds) : TView(bounds) {
    Pen().SetPalette(PAL_TAB);
}

void TTabCard::Paint(const Rect& area) {
    TView::Paint(area);
    // Two passes make the edge two pixels thick; the upright lines start at y 0 in both.
    for (const int inset : {0, 1}) {
        const Rect edge = Pen().DrawArea().Shrunk(inset);
        Pen().DrawLine(edge.left, 0, edge.left, edge.bottom, Colour::White);
        Pen().DrawLine(edge.left + 1, edge.bottom, edge.right, edge.bottom, Colour::DarkGray);
        Pen().DrawLine(edge.right, edge.bottom, edge.right, 0, Colour::DarkGray);
    }
}

}  // namespace hv
