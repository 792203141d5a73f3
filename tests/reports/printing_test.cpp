/*
 * Prints short RTF texts to PDF files and checks the pages, the messages and what is left in the
 * folder, then tests how fonts are chosen. Print writes the text to a report file, sets up a
 * TRTFPrinter for pdf and runs the job through whilePrinting, a hook with which a test can change
 * the conditions of the job alone. Font scale and report fonts outlive a test, so the fixture's
 * destructor resets them.
 */
#include "texts/printing.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "core/services/hv_file.h"
#include "reports/printing/font_selector.h"
#include "reports/printing/rtf_printer.h"
#include "tests/support/driver/ui_fixture.h"
#include "tests/support/pdf.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Printing : public UiFixture {
protected:
    Printing() { fs::create_directory(folder); }
    ~Printing() override {
        SetFontScale(1);
        ResetReportFonts();
    }

    PrintResult Print(std::string_view text, const print::PageChoice& choice = {}) {
        THVFile file(temp.Path() / "report");
        file.Open(FileMode::Create);
        file.Write(text);
        file.Flush();
        TRTFPrinter printer;
        EXPECT_TRUE(printer.Setup(print::Printer::ToPdf(pdf, choice)));
        return whilePrinting([&] { return printer.Print(file, {}); });
    }

    // One entry in the folder means that the failed job left no file of its own beside the old
    // PDF.
    void ExpectOnlyTheOldFile() {
        EXPECT_THAT(PdfPages(pdf), ElementsAre("old\n"));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }

    const fs::path folder = temp.Path() / "printed";
    fs::path pdf = folder / "report.pdf";
    std::function<PrintResult(std::function<PrintResult()>)> whilePrinting = [](auto job) { return job(); };
};

TEST_F(Printing, PrintsTheChosenPagesAndCopies) {
    // The choice is fitted to the three pages: 0 starts at page 1, 9 ends at page 3, and 7 to 9
    // gives the last page. Collated copies repeat the whole run, ababab; uncollated ones repeat
    // page by page, aaabbb.
    const std::pair<print::PageChoice, std::string> cases[] = {
        {{}, "abc"},
        {{.first = 2, .last = 2}, "b"},
        {{.first = 0, .last = 2}, "ab"},
        {{.first = 2, .last = 9}, "bc"},
        {{.first = 7, .last = 9}, "c"},
        {{.last = 2, .copies = 3}, "ababab"},
        {{.last = 2, .copies = 3, .collate = false}, "aaabbb"},
        {{.copies = 2, .lastPageFirst = true}, "cbacba"},
    };
    for (const auto& [choice, expected] : cases) {
        EXPECT_EQ(Print("a\\page b\\page c\\par\n", choice), PrintResult::Printed);
        std::string printed;
        for (const std::string& page : PdfPages(pdf)) printed += page.at(0);
        EXPECT_EQ(printed, expected);
    }
    EXPECT_THAT(prompter.boxes, IsEmpty());
}

TEST_F(Printing, PutsEveryLineOnThePaperOnce) {
    std::string text = "\\header Staff\\hdrend\\par\n\\footer Page \\chpgn\\ftrend\\par\n";
    std::string expected;
    for (int line = 0; line < 200; ++line) {
        text += "Zo\xEB\\tab " + std::to_string(line) + "\\par\n";
        expected += "Zoë " + std::to_string(line) + '\n';
    }
    Print(text);

    std::string body;
    int number = 0;
    // Header and footer are cut off and the rest is joined, so a line lost or doubled at a page
    // break changes body.
    for (const std::string& page : PdfPages(pdf)) {
        const std::string header = "Staff\n";
        const std::string footer = "Page " + std::to_string(++number) + '\n';
        ASSERT_TRUE(page.starts_with(header) && page.ends_with(footer)) << page;
        body += page.substr(header.size(), page.size() - header.size() - footer.size());
    }
    EXPECT_EQ(body, expected);
}

TEST_F(Printing, ACancelledJobLeavesNothingBehind) {
    Print("old\\par\n");
    // Set after the first job, which has to finish to leave the old file.
    prompter.cancelProgress = true;
    EXPECT_EQ(Print("new\\page new\\par\n"), PrintResult::Cancelled);
    EXPECT_THAT(prompter.boxes, IsEmpty());
    ExpectOnlyTheOldFile();
}

TEST_F(Printing, SaysWhenAJobCannotStart) {
    pdf = folder / "missing" / "report.pdf";
    EXPECT_EQ(Print("a\\par\n"), PrintResult::Failed);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_THAT(prompter.boxes[0].body, testing::HasSubstr(pdf.string()));
}

TEST_F(Printing, SaysWhenTheDiskFillsUp) {
    Print("old\\par\n");
    whilePrinting = [](auto job) {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, so that the process may raise the soft one again
        // afterwards.
        const rlimit small{1000, before.rlim_max};
        // A write past the limit would otherwise end the process by this signal; with the signal
        // ignored, the write fails with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const ScopeExit restore([&] { setrlimit(RLIMIT_FSIZE, &before); });
        return job();
    };
    EXPECT_EQ(Print("new\\par\n"), PrintResult::Failed);
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::CannotPrintTitle));
    ExpectOnlyTheOldFile();
}

TEST_F(Printing, PrefersArialOfTheRightWeightHoweverLateItComes) {
    const auto printer = print::Printer::ToPdf(pdf);
    TFontSelector selector(*printer, 1);
    // An italic face is passed over even when it is marked arial. After that a fixed pitch face
    // gives way to a serif one, and this to arial.
    selector.Consider({.family = "Liberation Sans", .italic = true, .arial = true});
    EXPECT_FALSE(selector.Fonts());

    selector.Consider({.family = "Liberation Mono", .fixedPitch = true});
    EXPECT_EQ(selector.Fonts().value()[3].family, "Liberation Mono");
    selector.Consider({.family = "Liberation Serif", .serif = true});
    EXPECT_EQ(selector.Fonts().value()[3].family, "Liberation Serif");

    for (const bool bold : {true, false})
        selector.Consider({.family = "Liberation Sans", .bold = bold, .arial = true});
    const ReportFonts fonts = selector.Fonts().value();
    const int inch = printer->DotsPerInch();
    // 72 points make an inch: at 600 dots per inch, 18 points are 150 dots and 10 points are 83,
    // rounded down.
    EXPECT_EQ(fonts[0], (print::Font{"Liberation Sans", inch * 18 / 72, true}));
    EXPECT_EQ(fonts[3], (print::Font{"Liberation Sans", inch * 10 / 72, false}));

    // The default font is half a point smaller, for the sake of the times.
    EXPECT_EQ(fonts[5].height, fonts[3].height - inch / 144);
    printer->SetFont(fonts[5]);
    // 576 twips are 0.4 inch, the most room this time may take.
    EXPECT_LE(printer->TextWidth("12>30p") * kTwipsPerInch / inch, 576);
}

TEST_F(Printing, ChoosesFontsOncePerPrinterAndAgainAfterAFailure) {
    const auto portrait = print::Printer::ToPdf(pdf);
    // No fonts can be had at this scale, and the failure is not kept: the same printer gets fonts
    // once the scale is 1.
    SetFontScale(100);
    EXPECT_FALSE(ReportFontsFor(*portrait));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::CannotPrintTitle));

    SetFontScale(1);
    const ReportFonts usual = ReportFontsFor(*portrait).value();
    SetFontScale(1.3);
    // The new scale has no effect on a printer whose fonts are already chosen; the landscape one,
    // asked about for the first time, gets it.
    EXPECT_EQ(ReportFontsFor(*portrait), usual);

    const auto landscape = print::Printer::ToPdf(pdf, {}, print::Orientation::Landscape);
    EXPECT_GT(landscape->PageSize().width, landscape->PageSize().height);
    EXPECT_NE(ReportFontsFor(*landscape).value()[5], usual[5]);
}

}  // namespace
}  // namespace hv::test
