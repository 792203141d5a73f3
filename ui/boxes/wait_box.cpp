/*
 * Paints some lines of text in a bare window, which the constructor sizes, centres and polls once,
 * so that the caller can go on working while it shows.
 */
#include "ui/boxes/wait_box.h"

#include <algorithm>
#include <ranges>

#include "ui/bevel.h"

namespace hv {
namespace {

constexpr Size kLeastSize{400, 200};
constexpr int kMargin = 24;
constexpr int kLeastLineStep = 12;

int LineStep() {
    return std::max(kLeastLineStep, kit::TextHeight(kBoldFont));
}

/// At least the usual size, and large enough for the text with a margin all round.
Size SizeFor(std::string_view text) {
    int width = 0;
    int lines = 0;
    for (const auto line : std::views::split(text, '\n')) {
        width = std::max(width, kit::TextWidth(kBoldFont, {line.begin(), line.end()}));
        ++lines;
    }
    // Three lines of height 16 make 2 * 16 + 16 = 48. An empty text splits into no lines at all,
    // and the least size then holds.
    const int height = (lines - 1) * LineStep() + kit::TextHeight(kBoldFont);
    return {std::max(kLeastSize.width, width + 2 * kMargin),
            std::max(kLeastSize.height, height + 2 * kMargin)};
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
    // Splits and steps as `SizeFor` does; change the two together, or the text no longer fits the
    // box.
    for (const auto line : std::views::split(text_, '\n')) {
        canvas.DrawText(at, {line.begin(), line.end()}, kBoldFont, Colour::Black);
        at.y += LineStep();
    }
}

}  // namespace hv
