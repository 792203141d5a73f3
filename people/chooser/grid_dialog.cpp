/*
 * Lays out a grid with two buttons below it and moves the default style between them as focus and
 * enabling change. A derived class must call Arrange before anything that uses the buttons,
 * because they are null until then.
 */
#include "people/chooser/grid_dialog.h"

namespace hv {
namespace {

constexpr int kMargin = 14;
constexpr int kButtonWidth = 70;

}  // namespace

TGridDialog::TGridDialog(std::string_view title) {
    SetTitle(title);
    SetFlag(UF_WANTS_ESCAPE);
}

void TGridDialog::Arrange(TTableHeader& table, int shownRows, ButtonSpec ok, ButtonSpec cancel) {
    table.SetFrame(Relief::Sunken, FRAME_ALL);
    table.SetShownRows(shownRows);
    table.MoveTo(kMargin, kMargin);

    const Rect grid = table.Bounds();
    const Rect button = Rect::At(grid.left, grid.bottom + 1 + kMargin, kButtonWidth, metrics::kButtonHeight);
    ok_ = &Add<TButton>(button, ok.text, ok.command);
    // Moved by the difference in width, so that Cancel ends flush with the grid: 140 pixels for a
    // grid 210 wide.
    cancel_ = &Add<TButton>(button.Moved(grid.Width() - kButtonWidth, 0), cancel.text, cancel.command);
    ok_->SetDefaultStyle(true);
    cancel_->SetFocusFlags(FOCUS_ALL);
    SizeTo(grid.right + 1 + kMargin, button.bottom + 1 + kMargin);
    ok_->SetFocus();
}

void TGridDialog::EnableOk(bool enabled) {
    if (ok_->IsEnabled() == enabled) return;
    ok_->SetEnabled(enabled);
    ok_->SetDefaultStyle(enabled && !cancel_->HasFocus());
}

void TGridDialog::OnButtonFocus(kit::Object& /*cancel*/, bool gained) {
    ok_->SetDefaultStyle(!gained && ok_->IsEnabled());
}

void TGridDialog::ControlCommand(int value, kit::Object* /*control*/) {
    // A command that arrives after the dialog has ended is dropped, so Ok does not run again.
    if (HasEnded()) return;
    if (value == ok_->Command()) Ok();
    if (value == cancel_->Command()) Close();
}

void TGridDialog::Paint(const Rect& area) {
    TView::Paint(area);
    DrawRaisedEdge();
}

}  // namespace hv
