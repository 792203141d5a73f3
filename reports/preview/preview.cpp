/*
 * Shows a report in a scrolling view by acting as the device of the rich text engine. The engine
 * works in twips and calls back here to measure and draw; ViewX and ViewY turn its positions into
 * pixels, less the scrolled distance in left_ and line_. ScrollTo keeps those two in range and
 * asks for a repaint, and Paint has the engine draw just the band that needs it.
 */
#include "reports/preview/preview.h"

namespace hv {
namespace {

constexpr int kTwipsPerPixel = 20;
constexpr int kLinesPerPage = 66;
constexpr int kSpacingPercent = 122;
constexpr int kSideMargin = 8;
constexpr int kSidewaysStep = 20;
/// More than any line reaches beyond the height at which it is laid out.
constexpr int kOverreach = 50;
/// Only the Notes report asks for the width of a line.
constexpr tRTFLook kNotesLook{.scale = 1200};

/// For the slots that are printed in 10 points. In it, what fits a column on paper fits it on the screen.
constexpr Font kSmallFont{.pixelSize = 11};
constexpr std::array<Font, kReportFontCount> kFonts{kit::kBoldFont, kit::kBoldFont,   kit::kNormalFont,
                                                    kSmallFont,     kit::kNormalFont, kSmallFont,
                                                    kSmallFont,     kit::kNormalFont};

int LinePixels() {
    return kit::TextHeight(kit::kNormalFont);
}

std::int64_t ToPixels(std::int64_t twips) {
    // Rounds to the nearest pixel: 29 twips give 1, 30 give 2.
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace

TPreview::TPreview(const tReportHeading& heading, int widthFactor)
    : engine_(*this, heading,
              {.scale = widthFactor, .spacingPercent = kSpacingPercent, .heavyBorders = true}) {}

kit::tScrollData TPreview::VerticalRange() const {
    // At least one line counts as shown, even in a view without height.
    const int shown = std::max(1, Height() / LinePixels());
    // Two pages have 132 lines; with 30 shown, the last position is 102.
    return {line_, 0, std::max(0, engine_.PageCount() * kLinesPerPage - shown), shown, 1};
}

kit::tScrollData TPreview::HorizontalRange() const {
    const int width = static_cast<int>(ToPixels(engine_.BodyWidth())) + 2 * kSideMargin;
    return {left_, 0, std::max(0, width - Width()), Width(), kSidewaysStep};
}

void TPreview::ScrollTo(int left, int line) {
    left_ = std::clamp(left, 0, HorizontalRange().maximum);
    line_ = std::clamp(line, 0, VerticalRange().maximum);
    Invalidate();
}

void TPreview::Paint(const Rect& area) {
    TView::Paint(area);
    const DocumentY top = DocumentY{line_} * LinePixels();
    // With a top of 120 pixels and an area from 0 to 99, the engine draws from 70 to 269 pixels,
    // times 20 in twips. The extra at both ends catches lines laid out just outside that reach in.
    engine_.RenderRange((top + area.top - kOverreach) * kTwipsPerPixel,
                        (top + area.bottom + kOverreach) * kTwipsPerPixel);
}

int TPreview::PageLength() const {
    // A whole number of lines, which VerticalRange relies on when it counts in lines.
    return kLinesPerPage * LineHeight();
}

int TPreview::LineWidth() const {
    return kNotesLook.Scale(kReportBodyWidth);
}

void TPreview::SelectFont(int slot) {
    Pen().SetFont(kFonts.at(slot));
}

int TPreview::LineHeight() const {
    // The same for every slot, whichever font is selected, so the lines keep to the scrolling
    // step.
    return LinePixels() * kTwipsPerPixel;
}

int TPreview::Descent() const {
    return (LinePixels() - kit::TextAscent(kit::kNormalFont)) * kTwipsPerPixel;
}

int TPreview::TextWidth(std::string_view text) const {
    return Pen().TextWidth(text) * kTwipsPerPixel;
}

void TPreview::DrawText(int x, DocumentY baseline, std::string_view text) {
    // Pen draws from the top of the text, so the ascent of the selected font is taken off.
    Pen().DrawText(ViewX(x), ViewY(baseline) - kit::TextAscent(Pen().GetFont()), text);
}

void TPreview::DrawRule(int left, int right, DocumentY y, int thickness) {
    // A thin rule still gets one pixel: 5 twips would round to none.
    const int lines = std::max(1, static_cast<int>(ToPixels(thickness)));
    Pen().FillRect({ViewX(left), ViewY(y), ViewX(right), ViewY(y) + lines - 1}, Colour::Black);
}

void TPreview::HeaderDone(int page) {
    constexpr int kAbovePageEnd = 4;
    // Pages count from 0, so page 0 ends one page length down.
    const int y = ViewY(DocumentY{page + 1} * PageLength()) - kAbovePageEnd;
    Pen().DrawLine(0, y, Width() - 1, y, Colour::LightBlue);
}

int TPreview::ViewX(int x) const {
    return static_cast<int>(ToPixels(x)) + kSideMargin - left_;
}

int TPreview::ViewY(DocumentY y) const {
    // Narrowed to int only after the subtraction, when the number is small again.
    return static_cast<int>(ToPixels(y) - DocumentY{line_} * LinePixels());
}

}  // namespace hv
