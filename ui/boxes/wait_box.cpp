#include "ui/boxes/wait_box.h"

#include <ranges>

#include "ui/bevel.h"

namespace hv {
namespace {

constexpr Size kSize{400, 200};
constexpr int kMargin = 24;

}  // namespace

TDialog::TDialog(std::string_view text) : Window(Rect::At({}, kSize)), text_(text) {
    SetStyle(kit::WindowStyle::Bare);
    CentreOnScreen();
    loop_.emplace(*this).Poll();
}

void TDialog::Render(const Rect&) {
    kit::Canvas& canvas = Display();
    canvas.FillRect(LocalRect(), Colour::White);
    Draw3DBevel(canvas, LocalRect(), Relief::Raised);
    Point at{kMargin, kMargin};
    for (const auto line : std::views::split(text_, '\n')) {
        canvas.DrawText(at, {line.begin(), line.end()}, kBoldFont, Colour::Black);
        at.y += kit::TextHeight(kBoldFont);
    }
}

}  // namespace hv
