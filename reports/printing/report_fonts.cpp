/*
 * Keeps one set of report fonts together with the printer it was chosen for. `ReportFontsFor`
 * gives that set while the printer's name, resolution and page size stay the same, and otherwise
 * runs the installed styles through a selector. A failed choice leaves the kept set as it was.
 */
#include "reports/printing/report_fonts.h"

#include "core/services/messages.h"
#include "core/services/progress.h"
#include "platform/print/printer.h"
#include "reports/printing/font_selector.h"
#include "texts/database.h"
#include "texts/printing.h"

namespace hv {
namespace {

struct PrinterIdentity {
    std::string name;
    int dotsPerInch = 0;
    kit::Size page;

    bool operator==(const PrinterIdentity&) const = default;
};

struct ChosenFonts {
    PrinterIdentity printer;
    ReportFonts fonts;
};

std::optional<ChosenFonts> chosen;
double fontScale = 1.0;

std::optional<ReportFonts> ChooseFonts(print::Printer& printer) {
    const std::vector<print::FontStyle> styles = print::InstalledFontStyles();
    TProgressDialog progress(Msg::ChoosingFontsTitle, MessageText(Msg::ProgressBody), Cancellable::No);
    progress.Start(std::ssize(styles));

    TFontSelector selector(printer, fontScale);
    for (const print::FontStyle& style : styles) {
        // Asked before each style, so that a perfect choice spares measuring the rest of the list.
        if (selector.IsPerfect()) break;
        progress.Advance();
        selector.Consider(style);
    }

    const std::optional<ReportFonts> fonts = selector.Fonts();
    if (!fonts) ShowMessage(Msg::CannotPrintTitle, styles.empty() ? Msg::NoFontsInstalled : Msg::NoFontFits);
    return fonts;
}

}  // namespace

std::optional<ReportFonts> ReportFontsFor(print::Printer& printer) {
    const PrinterIdentity identity{printer.Name(), printer.DotsPerInch(), printer.PageSize()};
    if (chosen && chosen->printer == identity) return chosen->fonts;

    const std::optional<ReportFonts> fonts = ChooseFonts(printer);
    if (fonts) chosen = {identity, *fonts};
    return fonts;
}

void ResetReportFonts() {
    chosen.reset();
}

double GetFontScale() {
    return fontScale;
}

// The scale enters only when fonts are chosen. Fonts already kept stay as they are until they are
// chosen again, as after `ResetReportFonts`.
void SetFontScale(double scale) {
    fontScale = scale;
}

}  // namespace hv
