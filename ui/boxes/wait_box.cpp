#include "ui/boxes/wait_box.h"

#include <algorithm>
#include <ranges>

#include "ui/bevel.h"

namespace hv {
namespace {

constexpr int kMargin = 24;

/// The text with a margin all round.
Size SizeFor(std::string_view text) {
    Size size{0, 2 * kMargin};
    for (const auto line : std::views::split(text, '\n')) {
        size.width = std::max(size.width, kit::TextWidth(kBoldFont, {line.begin(), line.end()}));
        size.height += kit::TextHeight(kBoldFont);
    }
    size.width += 2 * kMargin;
    return size;
}

}  // namespace

TDialog::TDialog(std::string_view text) : Window(Rect::At({}, SizeFor(text))), text_(text) {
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
