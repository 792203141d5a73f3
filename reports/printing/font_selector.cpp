/*
 * Picks a printer font for each report slot from the styles passed to Consider, one at a time.
 * Every slot keeps its best font so far in fonts_ and its score in penalties_, where lower is
 * better. Fonts gives a result only once all slots have one; IsPerfect tells when no further style
 * could improve it.
 */
#include "reports/printing/font_selector.h"

#include <algorithm>

#include "platform/print/printer.h"

namespace hv {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kMostTries = 20;

struct Slot {
    int points;
    bool bold;
};

constexpr std::array<Slot, kReportFontCount> kSlots{
    {{18, true}, {14, true}, {12, false}, {10, false}, {12, false}, {10, false}, {10, true}, {14, false}}};

/// A text that must not be wider than some twips in the font of a slot.
struct Sample {
    int slot;
    std::string_view text;
    int width;
};

constexpr Sample kSamples[] = {
    {1, "00/00/99", 1080},
    {2, "First", 720},
    {4, "00/00/99", 1080},
    {4, "12>30p", 720},
    {4, "Wed", 720},
    {4, "999.0", 670},
    {5, "12>30p", 576},
    {5, "Wed 00/00/93", 1120},
    {5, "12:30p-12>30p", 1300},
    {5, "999-99-9999", 1280},
    {5, "(555) 555-5555", 1396},
    {5, "Whitfield Jr., Alice T", 1836},
};

/// What counts against a style, in the same unit as each per cent by which it has to be made smaller.
int StylePenalty(const print::FontStyle& style, const Slot& slot) {
    // A proportional, bold, serif outline font that is not `arial` scores 10 + 5 + 10 = 25 in a
    // slot that isn't bold.
    return (style.fixedPitch ? 20 : 0) + (style.bold != slot.bold ? 10 : 0) + (style.serif ? 5 : 0) +
           (style.outline ? 0 : 5) + (style.arial ? 0 : 10);
}

}  // namespace

TFontSelector::TFontSelector(print::Printer& printer, double scale) : printer_(printer), scale_(scale) {
    // Must be above any real penalty, as a font is kept only if it scores lower.
    penalties_.fill(kNoFont);
}

void TFontSelector::Consider(const print::FontStyle& style) {
    if (style.italic) return;
    for (int slot = 0; slot < kReportFontCount; ++slot) ConsiderFor(slot, style);
}

void TFontSelector::ConsiderFor(int slot, const print::FontStyle& style) {
    // 12 points at 300 dots per inch make 50 dots.
    const int wanted = kSlots[slot].points * printer_.DotsPerInch() / kPointsPerInch;
    // At least one dot, or the loop below would not shrink the font on a coarse printer.
    const int halfPoint = std::max(1, printer_.DotsPerInch() / (2 * kPointsPerInch));

    print::Font font{style.family, wanted, style.bold};
    for (int tries = 0; tries < kMostTries && font.height > 0; ++tries, font.height -= halfPoint) {
        // A height of 46 where 50 is wanted adds 8.
        const int penalty = StylePenalty(style, kSlots[slot]) + (wanted - font.height) * 100 / wanted;
        // Shrinking only raises the penalty, so no smaller size can win either. On a tie the
        // earlier style stays.
        if (penalty >= penalties_[slot]) return;
        if (!SamplesFit(slot, font)) continue;
        // Sizes go downwards, so the first that fits is the largest.
        penalties_[slot] = penalty;
        fonts_[slot] = font;
        return;
    }
}

bool TFontSelector::SamplesFit(int slot, const print::Font& font) const {
    printer_.SetFont(font);
    const double twipsPerPixel = scale_ * kTwipsPerInch / printer_.DotsPerInch();
    return std::ranges::all_of(kSamples, [&](const Sample& sample) {
        // Slots without samples fit at once. The added twip forgives rounding.
        return sample.slot != slot || printer_.TextWidth(sample.text) * twipsPerPixel < sample.width + 1;
    });
}

bool TFontSelector::IsPerfect() const {
    return std::ranges::max(penalties_) == 0;
}

std::optional<ReportFonts> TFontSelector::Fonts() const {
    if (std::ranges::max(penalties_) == kNoFont) return std::nullopt;
    return fonts_;
}

}  // namespace hv
