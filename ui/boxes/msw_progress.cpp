/*
 * Shows a task's progress without entering `Run`: `Start` and `Update` store the new state,
 * invalidate the window and poll the loop that `Start` makes, so the task keeps control between
 * calls.
 */
#include "ui/boxes/msw_progress.h"

#include <algorithm>

#include "texts/services.h"
#include "ui/bevel.h"

namespace hv {
namespace {

MessageBox ProgressContents(MessageId title, std::string_view body, bool cancellable) {
    MessageBox box{.title = title, .body = std::string(body)};
    if (cancellable) {
        box.buttons = {{Msg::ButtonCancel, MBR_CANCEL}};
        box.cancelButton = 0;
    }
    return box;
}

}  // namespace

TMSWProgress::TMSWProgress(MessageId title, std::string_view body, bool cancellable)
    : TMSWDialog(ProgressContents(title, body, cancellable)) {}

void TMSWProgress::Start() {
    fraction_ = 0;
    if (!loop_) loop_.emplace(*this);
    Invalidate();
    loop_->Poll();
}

void TMSWProgress::Update(double fraction, std::string_view status) {
    // `fraction_` stays within 0 to 1 and is itself the lower bound: at 0.6, a call with 0.4
    // leaves 0.6 and one with 1.3 gives 1.
    fraction_ = std::clamp(fraction, fraction_, 1.0);
    status_ = status;
    Invalidate();
    if (loop_) loop_->Poll();
}

void TMSWProgress::Render(const Rect& area) {
    TMSWDialog::Render(area);
    for (const FormatItem& item : Body().Items()) {
        if (item.kind == FormatItem::Kind::Bar) DrawBar(item);
        if (item.kind == FormatItem::Kind::Reserved) DrawStyled(item.box, status_, item.style);
    }
}

void TMSWProgress::DrawBar(const FormatItem& bar) {
    Draw3DBevel(Display(), bar.box, Relief::Sunken);
    Rect done = bar.box.Shrunk(kBevelWidth);
    // The right edge belongs to the rectangle, hence the - 1: 200 pixels at 0.25 fill 50, and at 0
    // the rectangle is empty.
    done.right = done.left + static_cast<int>(done.Width() * fraction_) - 1;
    if (!done.IsEmpty()) Display().FillRect(done, bar.style.colour);
}

}  // namespace hv
