/*
 * Draws a caption strip across the top of the pane and fills the rest with the text field, which
 * is bound to the notes command.
 */
#include "people/notes/notes_window.h"

#include "core/services/messages.h"
#include "people/notes/text_object.h"
#include "texts/controls.h"

namespace hv {
namespace {

constexpr int kCaptionHeight = 20;

}  // namespace

TNotesWindow::TNotesWindow(const Rect& bounds, TNotesEditCmd& command) : TView(bounds) {
    Pen().SetPalette(PAL_PANEL);
    Pen().SetFont(kNormalFont);
    SetFrame(Relief::Sunken, FRAME_ALL);
    Rect field = Pen().DrawArea();
    // The caption covers rows 0 to 19, so a field that starts at 20 does not overlap it.
    field.top = kCaptionHeight;
    text_ = &Add<TTextObject>(Pen().AddMargins(field), command);
}

void TNotesWindow::Paint(const Rect& area) {
    TView::Paint(area);
    const Rect caption = Rect::At(0, 0, Pen().DrawWidth(), kCaptionHeight);
    Pen().DrawRect(caption);
    Pen().DrawTextIn(caption, MessageText(Msg::NotesCaption), Alignment::Centre);
}

}  // namespace hv
