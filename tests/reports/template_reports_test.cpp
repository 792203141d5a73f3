// What the template reports say on paper.

#include <gmock/gmock.h>

#include "core/db/tables/batch.h"
#include "core/services/config.h"
#include "core/services/progress.h"
#include "reports/generator/create_report.h"
#include "reports/printing/rtf_printer.h"
#include "tests/reports/sample_staff.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pdf.h"
#include "texts/report_data.h"

namespace hv::test {
namespace {

using enum ReportId;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes a report through the same steps as the program: Select creates it and applies the filter
// and dates, Generate writes its rich text to the file, and Pages prints that file to a PDF and
// reads the text back. The report, printer and file are members so that a test can look at them
// after a step or run it again.
class TemplateReportTest : public SampleStaff {
protected:
    // Returns the count that the report found for the selection, which is 0 when there is nothing
    // to print.
    int Select(ReportId id) {
        report = CreateReport(id);
        return report->SetSelection(Selection(id), TSchedFilter(filter));
    }

    // The printer is set up before the run because the report is given it while it is being made.
    // Creating the file anew drops the text of the report before.
    MessageResult Generate(ReportId id) {
        EXPECT_GT(Select(id), 0);
        EXPECT_TRUE(printer.Setup(print::Printer::ToPdf(temp / "report.pdf")));
        file.Open(FileMode::Create);
        TProgressDialog progress(kNoTitle, "", Cancellable::Yes);
        progress.Start(1);
        return report->Run(file, printer, progress);
    }

    std::vector<std::string> Pages(ReportId id) {
        EXPECT_EQ(Generate(id), MBR_PROCEED);
        EXPECT_EQ(printer.Print(file, HeadingOf(report->Descriptor().title, filter)), PrintResult::Printed);
        return PdfPages(temp / "report.pdf");
    }

    /// The one page of a report, without its first line, the company, and its footer.
    std::string Page(ReportId id) {
        const std::vector<std::string> pages = Pages(id);
        EXPECT_EQ(pages.size(), 1U);
        const std::string& page = pages.at(0);
        EXPECT_TRUE(page.starts_with("Harbour Café\n"));
        // Starting at the line feed, not behind it, makes the result begin like the raw strings it
        // is compared with, whose first line is empty.
        const std::size_t start = page.find('\n');
        // The footer holds the date of the day on which the test runs, so it is located here and
        // cut off rather than compared.
        const std::size_t footer = page.find("Printed " + TDateTime::Now().Format(DTF_LONG_DATE) + " Page 1");
        EXPECT_NE(footer, std::string::npos);
        return page.substr(start, footer - start);
    }

    /// The rich text of a report, made with a template of the test's own after an empty header and title.
    std::string WithTemplate(ReportId id, const std::string& paragraphs) {
        // Replaces the template on disk, where it stays, so a test that also wants the ordinary
        // page of the report has to take it first.
        const std::filesystem::path path = GetReportTemplatePath(GetReportDescriptor(id));
        std::filesystem::remove(path);
        WriteFile(path, "#\n# header\n\n#\n#\n\n#\n" + paragraphs);
        Generate(id);
        // The two characters dropped here come before the first paragraph of the test's own.
        return ReadFile(file.Path()).substr(2);
    }

    std::unique_ptr<TReport> report;
    TRTFPrinter printer;
    THVFile file{temp / "report.$$$"};
};

TEST_F(TemplateReportTest, ListsOfPeople) {
    EXPECT_EQ(Page(PhoneList), R"(
Phone List
Work Group: All Job Title: All
Name Phone Company ID Work Group Job Title
Adams, Ben 555-0102 Floor Server
Idle, Cal Floor Cook
O{Neil}\, Zoë Kitchen Server
Stone, Ivy M. 555-0101 A7 Kitchen Cook
People: 4
)");
    // Sorted by month and day: the years 1979, 1972 and 1960 would give another order. A person
    // without a date comes last, here and in the seniority list, where Ben and Zoe share a hire
    // date and follow by name.
    EXPECT_EQ(Page(BirthdayList), R"(
Birthday List
Work Group: All Job Title: All
Birthday Name Work Group Job Title
2/28 O{Neil}\, Zoë Kitchen Server
2/29 Stone, Ivy M. Kitchen Cook
3/1 Adams, Ben Floor Server
Idle, Cal Floor Cook
People: 4
)");
    EXPECT_EQ(Page(SeniorityList), R"(
Seniority List
Work Group: All Job Title: All
Hire Date Name Work Group Job Title
11/20/89 Stone, Ivy M. Kitchen Cook
6/1/95 Adams, Ben Floor Server
6/1/95 O{Neil}\, Zoë Kitchen Server
Idle, Cal Floor Cook
People: 4
)");

    // The list and the title both apply: Ben is on the list but is a server, so two people remain.
    filter.person = AddPeopleList("Key Holders", {ivy, ben, cal});
    filter.title = cook;
    EXPECT_EQ(Page(PeopleSummary), R"(
People Summary Key Holders
Work Group: All Job Title: Cook
Name Street Work Group Hire Date
Phone Company ID City, State and Zip Job Title Birthday
Idle, Cal Floor
Cook
Stone, Ivy M. 12 Quay Road Kitchen 11/20/89
555-0101 A7 Portside ME 04101 Cook 2/29
People: 2
)");
}

// Ben's one day has 9.50 hours, and Ivy's two have 7.50 + 9.50 = 17.00. A sum carried over from
// Ben would show 26.50 for her.
TEST_F(TemplateReportTest, PeopleDetailTotalsEachTypicalWeekByItself) {
    filter.person = AddPeopleList("Two", {ben, ivy});
    const std::string page = Page(PeopleDetail);
    EXPECT_THAT(page, HasSubstr(R"(
Overtime: 1.50 Hours in a typical week: 9.50
Stone, Ivy M.
12 Quay Road Work Group: Kitchen Hired: 11/20/89
Portside ME 04101 Job Title: Cook Birthday: 2/29
555-0101 Company ID: A7
Mon 6:00a 8:00p 9:00a 5:00p Auto 12:00p Auto 7.50
Tue 6:00a 8:00p 7:00a 5:00p Auto 12:00p Auto 9.50
Wed Any Any Off Off Off Off Off 0.00
)"));
    EXPECT_THAT(page, HasSubstr("Sun Any Any Off Off Off Off Off 0.00\nOvertime: 1.50 Hours in a typical "
                                "week: 17.00\nPeople: 2\n"));
    // Looks at the rich text itself, as a request for room leaves no trace on a page: \pageif
    // starts a new page when less than the given height is left.
    EXPECT_THAT(ReadFile(file.Path()), HasSubstr("\\pageif3560\n"));
}

TEST_F(TemplateReportTest, NotesAreWrappedWithoutLosingAnything) {
    filter.group = kitchen;
    EXPECT_EQ(Page(Notes), R"(
Notes
Work Group: Kitchen Job Title: All
Name and Notes Work Group Job Title
O{Neil}\, Zoë Kitchen Server
Stone, Ivy M. Kitchen Cook
Has the {spare} key ^_^
Recipes are in C:\pars.
People: 2
)");

    std::string note;
    for (int word = 0; word < 200; ++word) note += "word" + std::to_string(word) + ' ';
    // The 300 sevens have no blank at which to wrap, so they must be broken inside the word.
    AddNotes(zoe, note + std::string(300, '7'));
    std::string page = Page(Notes);
    // The search starts behind word199 because the numbers of the words contain sevens too.
    EXPECT_EQ(std::ranges::count(page.substr(page.find("word199") + 7), '7'), 300);
    // Where a line was wrapped does not matter, so each line feed becomes the blank it took the
    // place of.
    std::ranges::replace(page, '\n', ' ');
    EXPECT_THAT(page, HasSubstr(note));
}

TEST_F(TemplateReportTest, Schedules) {
    // A > instead of the colon marks a time on the day after the one that owns the shift, as in
    // Ben's end at 2>00a. The 8:20 between 6:00p and 8:20p counts as 2.33 hours, and the groups
    // add up to 4.00 + 5.50 + 15.83 = 25.33.
    EXPECT_EQ(Page(SchedulesByName), R"(
Schedules (by Name)
3/2/98 to 3/8/98
Work Group: All Job Title: All
Schedule: All Schedule Type: All
Day Date Start End Break 1 Break 2 Break 3 Break 4 Hours Schedule Work Group
Adams, Ben Server
Sun 3/8/98 10:00p 2>00a None None 4.00 Cafe Floor
Shifts: 1 Hours: 4.00
O{Neil}\, Zoë Server
Mon 3/2/98 7:00a 1:00p None 11:00a 5.50 Catering Kitchen
Shifts: 1 Hours: 5.50
Stone, Ivy M. Cook
Mon 3/2/98 9:00a 5:00p 11:00a 1:00p 3:30p None 7.50 Cafe Kitchen
Tue 3/3/98 7:00a 10:00a None None None None 3.00 Cafe Kitchen
Tue 3/3/98 6:00p 8:20p None None None None 2.33 Catering Kitchen
Fri 3/6/98 9:00a 12:00p None None None None 3.00 Cafe Kitchen
Shifts: 4 Hours: 15.83
People: 3 Total hours: 25.33
)");

    filter.group = kitchen;
    // Counts shifts, not people: one of Zoe's and four of Ivy's lie in the range.
    EXPECT_EQ(Select(SchedulesByTime), 5);
    EXPECT_EQ(Page(SchedulesByTime), R"(
Schedules (by Time)
3/2/98 to 3/8/98
Work Group: Kitchen Job Title: All
Schedule: All Schedule Type: All
Break Break Break Break
Date Name Start End 1 2 3 4 Hours Schedule Job Title
Mon, Mar 2
3/2/98 O{Neil}\, Zoë 7:00a 1:00p None 11:00a 5.50 Catering Server
Stone, Ivy M. 9:00a 5:00p 11:00a 1:00p 3:30p None 7.50 Cafe Cook
Shifts: 2 Hours: 13.00
Tue, Mar 3
3/3/98 Stone, Ivy M. 7:00a 10:00a None None None None 3.00 Cafe Cook
Stone, Ivy M. 6:00p 8:20p None None None None 2.33 Catering Cook
Shifts: 2 Hours: 5.33
Fri, Mar 6
3/6/98 Stone, Ivy M. 9:00a 12:00p None None None None 3.00 Cafe Cook
Shifts: 1 Hours: 3.00
People: 2 Total hours: 21.33
)");
}

TEST_F(TemplateReportTest, SchedulesFollowTheFilterAndTheDayThatOwnsAShift) {
    filter.schedule = cafe;
    filter.scheduleType = partTime;
    EXPECT_THAT(Page(SchedulesByName), HasSubstr(R"(
Schedule: Cafe Schedule Type: Part
Day Date Start End Break 1 Break 2 Break 3 Break 4 Hours Work Group Job Title
Adams, Ben Server
Sun 3/8/98 10:00p 2>00a None None 4.00 Floor Server
Shifts: 1 Hours: 4.00
People: 1 Total hours: 4.00
)"));

    // By its end, Ben's shift from Sunday to Monday now belongs to March 2, and its times on the
    // day before are marked with « instead of a colon. His later night shift ends on March 9 and
    // drops out of the range.
    Config().prefs.countByEndDay = Config().prefs.clock24 = true;
    filter.person = ben;
    EXPECT_THAT(Page(SchedulesByTime), HasSubstr("Hours\nMon, Mar 2\n3/2/98 Adams, Ben 21«00 5:00 23«00 1:00 "
                                                 "7.50\nShifts: 1 Hours: 7.50\nPeople"));

    // Cal has no shifts, and his one attendance entry falls on the day after the range, so these
    // reports find nothing.
    filter.person = cal;
    for (const ReportId id :
         {SchedulesByName, SchedulesByTime, BreaksSchedule, WeeklyOverview, AttendanceDetail, TimeAwayByDate})
        EXPECT_EQ(Select(id), 0) << report->Descriptor().title;
}

TEST_F(TemplateReportTest, ALongDayHasItsHeadingsAndDateOnEveryPageAndNoTimeIsCut) {
    const DayNumber day = TDateTime::FromDate(12, 28, 1998).Day();
    TBatch batch;
    for (int i = 0; i < 70; ++i) {
        const PersonId person =
            AddPerson("Maximiliana Rose", "Featherstonehaugh-Whyte", {kitchen, cook, fullTime});
        // Long names, a date with two-digit month and day, and times such as 12>30p fill the
        // columns as far as they go. The shift lasts 14.5 hours and counts as 14.00, so 70 of them
        // make 980.00.
        tShiftData shift = MakeShift(person, At(day, 22), At(day + 1, 12, 30), cafe);
        shift.breaks = {At(day + 1, 0), At(day + 1, 0, 20), At(day + 1, 10), At(day + 1, 12)};
        AddShift(shift);
    }
    batch.Commit();
    from = to = At(day, 0);

    const std::vector<std::string> pages = Pages(SchedulesByTime);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[1], HasSubstr("Hours Schedule Work Group\n12/28/98 Featherstonehaugh-Whyte"));
    EXPECT_THAT(pages[1],
                HasSubstr(" 10:00p 12>30p 12>00a 12>20a 10>00a 12>00p 14.00 Cafe Kitchen\nFeather"));
    EXPECT_THAT(pages[1], HasSubstr("Shifts: 70 Hours: 980.00\n"));
    EXPECT_THAT(Pages(SchedulesByName).at(0),
                HasSubstr("Mon 12/28/98 10:00p 12>30p 12>00a 12>20a 10>00a 12>00p 14.00"));
    EXPECT_THAT(Pages(WeeklyOverview).at(0), HasSubstr(" 10:00p-12>30p\n"));
}

TEST_F(TemplateReportTest, BreaksOfOneDayByTimeThenNumber) {
    // Lines follow the time and then the number of the break: at 11:00a Ivy's first break comes
    // before Zoe's second, although Zoe is earlier by name. Ben's 1:00a is listed because the
    // break itself lies on Monday, while his shift began on Sunday.
    EXPECT_EQ(Page(BreaksSchedule), R"(
Breaks Schedule
Mon 3/2/98
Work Group: All Job Title: All
Schedule: All Schedule Type: All
Name Break 1 Break 2 Break 3 Break 4 Schedule Work Group
Adams, Ben 1:00a Cafe Floor
Stone, Ivy M. 11:00a Cafe Kitchen
O{Neil}\, Zoë 11:00a Catering Kitchen
Stone, Ivy M. 1:00p Cafe Kitchen
Stone, Ivy M. 3:30p Cafe Kitchen
People: 3
)");

    Config().prefs.clock24 = true;
    filter.scheduleType = fullTime;
    // Every line has four tabs, and the time stands behind as many of them as its break has for a
    // number. Three lines still count as one person.
    EXPECT_EQ(WithTemplate(BreaksSchedule, "@breaksLine\n#\n@nameCount"), R"(\tab 11:00\tab\tab\tab
\tab\tab 13:00\tab\tab
\tab\tab\tab 15:30\tab
1
)");
}

TEST_F(TemplateReportTest, WeeklyOverviewHasOneShiftOfADayOnEachLine) {
    // A single Thursday is enough, as the report widens it to the whole week around it, March 2 to
    // 8.
    from = to = At(kMonday + 3, 0);
    EXPECT_EQ(Page(WeeklyOverview), R"(
Weekly Overview
3/2/98 to 3/8/98
Work Group: All Job Title: All
Schedule: All Schedule Type: All
Name Mon Tue Wed Thu Fri Sat Sun
Adams, Ben 10:00p-2>00a
O{Neil}\, Zoë 7:00a-1:00p
Stone, Ivy M. 9:00a-5:00p 7:00a-10:00a 9:00a-12:00p
6:00p-8:20p
People: 3
)");

    // With weeks that start on Sunday, the same Thursday falls into March 1 to 7. The day names
    // alternate between the two label lines, and a line of shifts ends after its last filled day
    // instead of adding tabs up to Saturday.
    SetWeekStartDay(0);
    filter.person = ivy;
    EXPECT_EQ(WithTemplate(WeeklyOverview, "@labelsTop|@labelsBottom\n#\n@weekStartDate\n#\n@weekEndDate\n"),
              R"(\tab Sun\tab Tue\tab Thu\tab Sat|\tab Mon\tab Wed\tab Fri
\tab\tab 9:00a-5:00p\tab 7:00a-10:00a\tab\tab\tab 9:00a-12:00p\par
\tab\tab\tab 6:00p-8:20p\par
3/1/98
3/7/98
)");
}

TEST_F(TemplateReportTest, HistoriesInRunsWithHalfDays) {
    // Days in a row with the same code become one line: two full days ill give 2.0. Cal's entry
    // lies outside the range and so he is not counted.
    EXPECT_EQ(Page(AttendanceDetail), R"(
Attendance Detail
3/2/98 to 3/8/98
Work Group: All Job Title: All
Name From To Days Attendance Code
Adams, Ben 3/3/98 3/3/98 0.5 Delayed
Stone, Ivy M. 3/2/98 3/2/98 0.5 Delayed
3/4/98 3/5/98 2.0 Ill
Total Days for Stone, Ivy M.: 2.5
People: 2 Total days: 3.0
)");

    // A second code on one of its days does not split a run, and a code may be gone.
    AddHistory(DB_VACATION, ben, kMonday + 1, 99, true);
    // Ben's run of three days stays whole beside the half day of code 99, which no code was added
    // for and which prints as Unknown. His total is 3.0 + 0.5 + 0.5 = 4.0.
    EXPECT_EQ(Page(TimeAwayByName), R"(
Time Away (by Name)
3/2/98 to 3/8/98
Work Group: All Job Title: All
Name From To Days Time Away Code
Adams, Ben 3/2/98 3/4/98 3.0 Leave
3/3/98 3/3/98 0.5 Unknown
3/6/98 3/6/98 0.5 Leave
Total Days for Adams, Ben: 4.0
Stone, Ivy M. 3/2/98 3/3/98 1.0 Training
3/7/98 3/8/98 1.5 Leave
Total Days for Stone, Ivy M.: 2.5
People: 2 Total days: 6.5
)");
    EXPECT_EQ(Page(TimeAwayByDate), R"(
Time Away (by Date)
3/2/98 to 3/8/98
Work Group: All Job Title: All
From To Days Name Time Away Code
3/2/98 3/4/98 3.0 Adams, Ben Leave
3/2/98 3/3/98 1.0 Stone, Ivy M. Training
3/3/98 3/3/98 0.5 Adams, Ben Unknown
3/6/98 3/6/98 0.5 Adams, Ben Leave
3/7/98 3/8/98 1.5 Stone, Ivy M. Leave
Total days: 6.5 People: 2 Times away: 5
)");
}

/// The page without its dot leaders.
std::string WithoutDots(std::string page) {
    // Erases a blank and the dots right behind it, then searches on from the same place, which
    // also clears leaders written as single dots with blanks between. The dot in 0.5 follows a
    // digit and is kept.
    for (std::size_t dot = 0; (dot = page.find(" .", dot)) != std::string::npos;)
        page.erase(dot, page.find_first_not_of('.', dot + 1) - dot);
    return page;
}

TEST_F(TemplateReportTest, SummariesCountTheFirstTenCodes) {
    EXPECT_EQ(WithoutDots(Page(AttendanceSummary)), R"(
Attendance Summary
3/2/98 to 3/8/98
Work Group: All Job Title: All
Delayed Untitled
Name Ill
Adams, Ben 0.5 0.0 0.0
Idle, Cal 0.0 0.0 0.0
O{Neil}\, Zoë 0.0 0.0 0.0
Stone, Ivy M. 0.5 2.0 0.0
Total days 1.0 2.0 0.0
People: 4 A half day counts as 0.5. The first ten codes are shown.
)");

    // Nine new codes and Leave make ten in order of name, which pushes Training out of the table.
    // The total of 5.0 is therefore Leave alone: 3.5 for Ben and 1.5 for Ivy.
    for (char name = 'A'; name <= 'I'; ++name) AddCode(LBL_VACCODE, std::string(1, name));
    const std::string page = WithoutDots(Page(TimeAwaySummary));
    EXPECT_THAT(
        page,
        HasSubstr("A C E G I\nName B D F H Leave\nAdams, Ben 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 3.5\n"));
    EXPECT_THAT(page, HasSubstr("Total days 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 5.0\n"));

    filter.person = cal;
    // The column centres 4190, 6360 and 8530 are 2170 apart and alternate between the two heading
    // lines, so each line leaves its names twice that distance.
    EXPECT_EQ(WithTemplate(AttendanceSummary, "@histTabsTop\n#\n@histTabsBottom\n"),
              "\\tl7155\\tqc\\tx4190\\tr1225\\tl11495\\tqc\\tx8530\\tr5565\n\\tl9325\\tqc\\tx6360\\tr3395\n");
}

TEST_F(TemplateReportTest, EveryReportCanBeCancelledAndSomeAreRemembered) {
    prompter.cancelProgress = true;
    // Creating a report can record it as the last of its kind, so the order counts. The loop runs
    // downwards, and the values checked below are those left by the latest report of each kind
    // that is remembered.
    for (int index = kReportCount - 1; index >= 0; --index) {
        const auto id = static_cast<ReportId>(index);
        ASSERT_EQ(GetReportDescriptor(id).index, id);
        if (GetReportDescriptor(id).IsPrintable())
            EXPECT_EQ(Generate(id), MBR_CANCEL) << index;
        else
            EXPECT_EQ(CreateReport(id), nullptr);
    }
    CreateReport(WeeklyOverview);
    // Comes after the weekly overview to show that the breaks schedule does not take its place as
    // the last schedule report.
    CreateReport(BreaksSchedule);
    EXPECT_EQ(Config().state.lastScheduleReport, WeeklyOverview);
    EXPECT_EQ(Config().state.lastTimeAwayReport, TimeAwayByDate);
    EXPECT_EQ(Config().state.lastAttendanceReport, AttendanceDetail);
}

// A phone list passes without dates. The breaks schedule needs one day and a summary a range, and
// each refusal names in its message box what is wanted.
TEST_F(TemplateReportTest, AsksForTheDatesThatAReportNeeds) {
    EXPECT_TRUE(CheckReportDates(Selection(SchedulesByName)));
    from = to = TDateTime::Empty();
    EXPECT_TRUE(CheckReportDates(Selection(PhoneList)));
    EXPECT_FALSE(CheckReportDates(Selection(BreaksSchedule)));
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr("one day"));
    EXPECT_FALSE(CheckReportDates(Selection(TimeAwaySummary)));
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr("range of days"));
}

TEST_F(TemplateReportTest, ReadsTemplatesAndRefusesFaultyOnes) {
    filter.person = zoe;
    // Line ends may be CR LF, and the last section may stop without one. Braces and backslashes in
    // a name come out escaped, while a field without a value in this report leaves nothing behind.
    EXPECT_EQ(WithTemplate(PhoneList, "@nameLastFirst,@nextLine@shfCount\r\n#\r\nEnd"),
              "O\\{Neil\\}\\\\, Zo\xEB,\nEnd\n");

    // In turn: a last section that is not closed, a field name in the wrong case, an @ without a
    // name, and a section with too many lines.
    const std::string faults[] = {"no closing\n#\n", "@NameCount\n#\n\n", "@ \n#\n\n",
                                  std::string(26, '\n') + "#\n\n"};
    for (const std::string& fault : faults)
        EXPECT_EQ(ErrorClass(RaisedBy([&] { WithTemplate(PhoneList, fault); })), ERR_CLASS_FILE) << fault;
}

TEST_F(TemplateReportTest, AWriteErrorIsToldOnceAndLeavesNoFile) {
    // This run has to succeed before the limit is set, because it creates the report and sets up
    // the printer that the failing run uses again.
    Generate(PhoneList);
    const FileSizeLimit limit(100);
    TProgressDialog progress;
    file.Open(FileMode::Create);
    // The error arrives marked as already shown, so a caller that catches it need not open a
    // second box. The one title taken below confirms that a single box appeared.
    EXPECT_EQ(RaisedBy([&] { report->Run(file, printer, progress); }), AlreadyShown(FILE_ERR_DISK_FULL));
    EXPECT_THAT(prompter.boxes.back().body, HasSubstr("Phone List"));
    EXPECT_THAT(prompter.TakeTitles(), ElementsAre(Msg::ReportNotMadeTitle));
    EXPECT_FALSE(std::filesystem::exists(file.Path()));
}

}  // namespace
}  // namespace hv::test
