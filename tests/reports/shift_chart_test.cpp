/*
 * Prints shift charts to a PDF and checks them in two ways: by the text of their pages and by the
 * grey levels of their bars. Print counts the pages of a chart, prints it and returns the text of
 * each page. Bars reads the PDF that the latest Print left behind, so a test must print before it
 * looks at a row.
 */
#include "reports/chart/shift_chart.h"

#include <gmock/gmock.h>

#include "core/db/tables/batch.h"
#include "core/services/config.h"
#include "tests/reports/sample_staff.h"
#include "tests/support/pdf.h"
#include "tests/support/process.h"

namespace hv::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ShiftChart : public SampleStaff {
protected:
    std::vector<std::string> Print(ReportId report, const print::PageChoice& choice = {}) {
        TShiftChart chart(Selection(report));
        chart.CountPages();
        TPrinter printer;
        printer.Setup(print::Printer::ToPdf(pdf, choice, print::Orientation::Landscape));
        EXPECT_EQ(chart.Print(printer), PrintResult::Printed);
        return PdfPages(pdf);
    }

    /// What a row shows five minutes into each hour: "=" for a shift and "b" for a break.
    std::string Bars(int page, int row) const {
        // A strip through the row, at 300 dots to the inch, on paper with a margin of 10 points.
        constexpr int kMargin = 42, kWidth = 2212, kHeight = 24;
        const auto text = [](int number) { return std::to_string(number); };
        Process({"pdftoppm", "-gray", "-singlefile", "-r", "300", "-f", text(page), "-x", text(kMargin + 863),
                 "-y", text(kMargin + 384 + 40 * row), "-W", text(kWidth), "-H", text(kHeight), pdf,
                 temp / "strip"})
            .Wait();
        // The pixels are the last kWidth * kHeight bytes, one for each dot, so cutting from the
        // front removes the image header whatever its length.
        std::string strip = ReadFile(temp / "strip.pgm");
        strip.erase(0, strip.size() - kWidth * kHeight);

        std::string bars;
        // Five minutes past the hour keeps clear of bar edges on the hour. Minute 65, for example,
        // is read at column 65 * 2212 / 1440 = 99. The brightest dot of the column is taken
        // because a name printed over the bar is darker than the bar itself.
        for (int minute = 5; minute < kMinutesPerDay; minute += kMinutesPerHour) {
            unsigned char behindText = 0;
            for (int y = 0; y < kHeight; ++y)
                behindText =
                    std::max<unsigned char>(behindText, strip[y * kWidth + minute * kWidth / kMinutesPerDay]);
            bars += behindText == 0xFF ? '.' : behindText > 0xD0 ? '=' : 'b';
        }
        return bars;
    }

    const std::filesystem::path pdf = temp / "chart.pdf";
};

// Ben has a row on Monday although his shift began on Sunday. By name, Ivy's two shifts on Tuesday
// share a row; by time, they have one each. Days without shifts get no page, so Friday follows
// Tuesday.
TEST_F(ShiftChart, HasARowForEachPersonOrShiftOnTheDaysThatHaveAny) {
    EXPECT_THAT(
        Print(ReportId::ShiftChartByName),
        ElementsAre(AllOf(HasSubstr("Mon, Mar 2, 1998"), HasSubstr("Harbour Café Page 1"),
                          ContainsRegex("Ben Adams Server\n.*Neil.*\nIvy M Stone Cook ISton\n")),
                    AllOf(HasSubstr("Tue, Mar 3"), HasSubstr("Ivy M Stone Cook ISton ISton\n")),
                    HasSubstr("Fri, Mar 6"), AllOf(HasSubstr("Sun, Mar 8"), HasSubstr("Server BAdam"))));

    AddShift(cal, At(kMonday, 6), At(kMonday, 8), cafe);
    EXPECT_THAT(Print(ReportId::ShiftChartByTime),
                ElementsAre(ContainsRegex("Adams.*Idle.*Neil.*Stone"), ContainsRegex("Stone.*Stone"),
                            HasSubstr("Fri, Mar 6"), HasSubstr("Page 4")));

    // Both conditions must hold: Zoe's catering shift fails the list and Ivy's other shifts fail
    // the schedule, which leaves Tuesday evening.
    filter = {.schedule = catering, .person = AddPeopleList("Keyholders", {ivy, ben})};
    EXPECT_THAT(Print(ReportId::ShiftChartByName),
                ElementsAre(AllOf(HasSubstr("Tue, Mar 3"), HasSubstr("Catering"), HasSubstr("Keyholders"))));
}

TEST_F(ShiftChart, DrawsShiftsAndBreaksOnTheirOwnDays) {
    from = At(kMonday - 1, 0);
    AddShift(cal, At(kMonday + 2, 8), At(kMonday + 3, 8), cafe);
    Print(ReportId::ShiftChartByName);
    EXPECT_EQ(Bars(1, 0), ".....................==b");
    EXPECT_EQ(Bars(2, 0), "=b===...................");
    // The evening shift ends at 20:20, so the sample at 20:05 still meets it.
    EXPECT_EQ(Bars(3, 0), ".......===........===...");
    EXPECT_EQ(Bars(4, 0), "........================");
    EXPECT_EQ(Bars(5, 0), "========................");
}

TEST_F(ShiftChart, CountsAFullDayOnItsLastPageAndPrintsTheChosenPages) {
    from = At(kMonday + 3, 0);
    TBatch batch;
    // One person more than a page has rows puts No54 alone on the second page. Numbers from 10 up
    // have two digits, so sorting by name keeps their order.
    for (int number = 10; number < 10 + TChartPage::kRows + 1; ++number)
        AddShift(AddPerson("Temp", "No" + std::to_string(number)), from.PlusMinutes(20),
                 from.PlusMinutes(80));
    batch.Commit();

    // The totals stand on the last page of the day but count all 45 people. Shifts from 0:20 to
    // 1:20 fill 10 minutes of the first half hour, 45 * 10 / 30 = 15, then all of the second, 45,
    // and 20 minutes of the third, 30.
    const auto second = AllOf(HasSubstr("Page 2"), HasSubstr("No54"), Not(HasSubstr("No53")),
                              HasSubstr("At Work 15 45 30 0 "), HasSubstr("On Break 0 0 "));
    const auto first = AllOf(HasSubstr("Page 1"), HasSubstr("No53"), Not(HasSubstr("At Work")));
    EXPECT_THAT(Print(ReportId::ShiftChartByName, {.first = 2, .last = 2}), ElementsAre(second));
    EXPECT_THAT(Print(ReportId::ShiftChartByTime, {.last = 2, .copies = 2}),
                ElementsAre(first, second, first, second));
}

}  // namespace
}  // namespace hv::test
