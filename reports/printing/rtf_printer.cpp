/*
 * Lets the rich-text engine measure and draw on a printer, turning its twips into the device's
 * pixels and back. `Prepare` sets the layout's resolution, page size and fonts, which `Print`
 * relies on when it paginates the report and then draws its pages.
 */
#include "reports/printing/rtf_printer.h"

#include "core/services/progress.h"
#include "reports/richtext/rtf.h"

namespace hv {
namespace {

/// The body of the widest template. Narrower paper gets everything smaller, so that no column is lost.
constexpr int kWidestBody = 10800;

}  // namespace

bool TRTFPrinter::Prepare() {
    // Must come first, as `ToTwips` divides by it. At 600 dots per inch, a page 3600 pixels wide
    // gives 3600 * 1440 / 10800 = 480, which makes it exactly 10800 twips wide. A page of 4800
    // pixels would give 640 and is held to 600, so nothing is enlarged.
    dotsPerInch_ =
        std::clamp(Device().PageSize().width * kTwipsPerInch / kWidestBody, 1, Device().DotsPerInch());
    pageWidth_ = ToTwips(Device().PageSize().width);
    pageHeight_ = std::max(ToTwips(Device().PageSize().height), kTwipsPerInch);

    const std::optional<ReportFonts> fonts = ReportFontsFor(Device());
    if (!fonts) return false;
    fonts_ = *fonts;
    // Scales the copy and not the kept fonts: with 480 for 600, a height of 100 becomes 80.
    for (print::Font& font : fonts_) font.height = font.height * dotsPerInch_ / Device().DotsPerInch();
    SelectFont(kDefaultReportFont);
    return true;
}

PrintResult TRTFPrinter::Print(THVFile& file, const tReportHeading& heading, TProgressDialog* progress) {
    TRTF engine(*this, heading);
    const MessageResult paginated = engine.Paginate(file, progress);
    if (progress) progress->End();
    if (paginated == MBR_CANCEL) return PrintResult::Cancelled;

    leftMargin_ = std::max(0, (pageWidth_ - engine.BodyWidth()) / 2);
    return PrintPages("Halvora: Printing", engine.PageCount(), [&](int page) {
        // `OnPage` subtracts this from document heights, so it must be set before the page is
        // drawn.
        pageTop_ = DocumentY{page} * pageHeight_;
        engine.RenderPage(page);
    });
}

void TRTFPrinter::SelectFont(int slot) {
    Device().SetFont(fonts_.at(slot));
}

int TRTFPrinter::LineHeight() const {
    return ToTwips(Device().LineHeight());
}

int TRTFPrinter::Descent() const {
    return ToTwips(Device().Descent());
}

int TRTFPrinter::TextWidth(std::string_view text) const {
    return ToTwips(Device().TextWidth(text));
}

void TRTFPrinter::DrawText(int x, DocumentY baseline, std::string_view text) {
    Device().DrawText(OnPage(x, baseline), text);
}

void TRTFPrinter::DrawRule(int left, int right, DocumentY y, int thickness) {
    // A thin rule could round down to no pixels and vanish, so it gets at least one.
    const kit::Size size{ToPixels(right - left), std::max(1, ToPixels(thickness))};
    Device().FillRect(kit::Rect::At(OnPage(left, y), size), kit::Colour::Black);
}

int TRTFPrinter::ToPixels(std::int64_t twips) const {
    return static_cast<int>(twips * dotsPerInch_ / kTwipsPerInch);
}

int TRTFPrinter::ToTwips(int pixels) const {
    return static_cast<int>(std::int64_t{pixels} * kTwipsPerInch / dotsPerInch_);
}

kit::Point TRTFPrinter::OnPage(int x, DocumentY y) const {
    return {ToPixels(leftMargin_ + x), ToPixels(y - pageTop_)};
}

}  // namespace hv
