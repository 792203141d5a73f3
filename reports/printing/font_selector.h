#pragma once

#include <optional>

#include "reports/printing/report_fonts.h"

namespace hv {

/// One search for the best font for each report font slot. It prefers a proportional sans-serif face of the
/// right weight, Arial above all, and makes it smaller until dates, times and names fit their columns.
class TFontSelector {
public:
    /// `scale` is the factor by which sample texts count as wider.
    TFontSelector(print::Printer& printer, double scale);

    /// Takes the style for each slot that it suits better than those before it.
    void Consider(const print::FontStyle& style);
    /// Whether no other style could be better in any slot.
    bool IsPerfect() const;
    /// Nothing while a slot has no font.
    std::optional<ReportFonts> Fonts() const;

private:
    static constexpr int kNoFont = 5000;

    void ConsiderFor(int slot, const print::FontStyle& style);
    bool SamplesFit(int slot, const print::Font& font) const;

    print::Printer& printer_;
    double scale_;
    ReportFonts fonts_;
    std::array<int, kReportFontCount> penalties_;
};

}  // namespace hv
