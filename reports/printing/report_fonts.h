#pragma once

#include <array>
#include <optional>

#include "platform/print/font.h"
#include "reports/richtext/rtf_window.h"

namespace hv::print {
class Printer;
}

// The fonts that reports are printed in. They are chosen at the first print and kept for the next ones.
namespace hv {

using ReportFonts = std::array<print::Font, kReportFontCount>;

/// The bytes that estimates of a report's memory allow for the fonts.
inline constexpr int kReportFontMemory = 10172;

/// The fonts for a printer, chosen anew if it or its page differs from the last. Nothing when a slot finds no
/// font; the user has then been told.
std::optional<ReportFonts> ReportFontsFor(print::Printer& printer);

/// Has the fonts chosen again before the next print.
void ResetReportFonts();

/// The factor by which sample texts count as wider than they are: a larger one gives smaller fonts.
double GetFontScale();
void SetFontScale(double scale);

}  // namespace hv
