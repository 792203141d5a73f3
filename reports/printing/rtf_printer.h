#pragma once

#include "reports/printing/printer.h"
#include "reports/printing/report_fonts.h"
#include "reports/richtext/report_heading.h"
#include "reports/richtext/rtf_window.h"

namespace hv {

class THVFile;
class TProgressDialog;

/// The printer as a device for rich text. After `Setup` a report can be generated over it, and then printed.
class TRTFPrinter : public TRTFWindow, public TPrinter {
public:
    /// Paginates a generated report under the caller's progress box, ends the box, and prints the report with
    /// its body in the middle of the page.
    PrintResult Print(THVFile& file, const tReportHeading& heading, TProgressDialog* progress = nullptr);

    int PageLength() const override { return pageHeight_; }
    int LineWidth() const override { return pageWidth_ - kTwipsPerInch; }
    void SelectFont(int slot) override;
    int LineHeight() const override;
    int Descent() const override;
    int TextWidth(std::string_view text) const override;
    void DrawText(int x, DocumentY baseline, std::string_view text) override;
    void DrawRule(int left, int right, DocumentY y, int thickness) override;

private:
    bool Prepare() override;
    int ToPixels(std::int64_t twips) const;
    int ToTwips(int pixels) const;
    kit::Point OnPage(int x, DocumentY y) const;

    ReportFonts fonts_;
    int dotsPerInch_ = 0;  ///< Of the layout: fewer than the printer's where the page is scaled down.
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    int leftMargin_ = 0;
    DocumentY pageTop_ = 0;
};

}  // namespace hv
