/*
 * Drives the preview window and the print dialog through Driver, which presses keys and buttons
 * and reports the text on screen. The fixture writes a report of three pages, hands its file to a
 * TPreviewWindow and opens that. Tests then scroll, print to a PDF whose pages are read back as
 * text, and close the window, which deletes the report file.
 */
#include <gmock/gmock.h>

#include "core/services/config.h"
#include "core/services/hv_file.h"
#include "platform/print/printer.h"
#include "reports/preview/preview_window.h"
#include "shell/document_windows.h"
#include "tests/support/driver/driver.h"
#include "tests/support/pdf.h"

namespace hv::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Preview : public testing::Test {
protected:
    /// Opens a preview of three pages, each of 40 lines.
    Preview() {
        app.Run([this] {
            auto file = std::make_unique<THVFile>(report);
            file->Open(FileMode::Create);
            file->Write(
                "\\header\\bodywidth10800 Top \\chpgn\\hdrend\\par\n\\footer Foot \\chpgn\\ftrend\\par\n");
            for (int line = 0; line < 120; ++line) {
                if (line > 0 && line % 40 == 0) file->Write("\\page ");
                // The right tab at 10800 twips, 7.5 inches, puts Edge at the far side, out of view
                // until scrolled to.
                file->Write("\\tqr\\tx10800 Line " + std::to_string(line) + ".\\tab Edge\\par\n");
            }
            auto window = std::make_unique<TPreviewWindow>(tSelectionData{.report = ReportId::PeopleDetail});
            window->Load(std::move(file));
            RequestActivateWindow(std::move(window));
        });
    }

    // Has to come first, since both paths below are made from its temporary directory.
    Driver app{[] { Config().state.lastMainWindow = WK_PEOPLE; }};
    const std::filesystem::path report = app.temp.Path() / "report";
    const std::filesystem::path pdf = app.temp.Path() / "report.pdf";
};

TEST_F(Preview, ScrollsToEveryEdgeOfTheReport) {
    EXPECT_EQ(app.Title(), "Preview of People Detail");
    EXPECT_TRUE(app.Shows("Top 1") && app.Shows("Line 0."));
    EXPECT_FALSE(app.Shows("Edge"));

    app.Wheel("Line 0.", 2);
    EXPECT_FALSE(app.Shows("Line 0."));
    app.Keys("PgDown");
    EXPECT_TRUE(app.Shows("Line 39."));
    app.Keys("End");
    EXPECT_TRUE(app.Shows("Foot 3"));
    app.Keys("Home");
    for (int step = 0; step < 30; ++step) app.Keys("Right");
    EXPECT_TRUE(app.Shows("Edge"));
    EXPECT_FALSE(app.Shows("Line 0."));
}

TEST_F(Preview, PrintsThroughTheDialogAndStaysUsable) {
    app.Press("Print");
    app.Press("Cancel");
    app.Keys("Return");
    // Page 9 is past the end, so a copy is pages 2 and 3, and the second copy follows the first.
    app.PrintTo(pdf, {.first = 2, .last = 9, .copies = 2});
    EXPECT_THAT(PdfPages(pdf), ElementsAre(StartsWith("Top 2\nLine 40. Edge\n"), StartsWith("Top 3\n"),
                                           StartsWith("Top 2\n"), StartsWith("Top 3\n")));

    app.Press("Print");
    app.PrintTo(pdf);
    app.ExpectBox("overwrite", "Yes");
    EXPECT_EQ(PdfPages(pdf).size(), 3u);
    app.Keys("End");
    EXPECT_TRUE(app.Shows("Foot 3"));
}

TEST(PrintDialog, KeepsTheOrientationThatEachJobAsksFor) {
    Driver app;
    // Landscape goes first, so an orientation left over from it would show in the portrait job.
    for (const auto orientation : {print::Orientation::Landscape, print::Orientation::Portrait}) {
        Size page;
        app.Run([&] { page = print::Printer::Ask(orientation, 3)->PageSize(); });
        app.PrintTo(app.temp.Path() / "chart.pdf");
        EXPECT_EQ(page.width > page.height, orientation == print::Orientation::Landscape);
    }
}

TEST_F(Preview, DeletesItsFileWhenItCloses) {
    EXPECT_EQ(TPreviewWindow::OpenCount(), 1);
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Copy"));
    app.Keys("Ctrl+F4");
    EXPECT_EQ(TPreviewWindow::OpenCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(report));
}

}  // namespace
}  // namespace hv::test
