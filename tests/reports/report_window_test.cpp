/*
 * Works the report window through Driver and checks the selection it keeps, the day marks in its
 * calendar and what comes out as PDF, preview, file or clipboard text. The selection lives in
 * Config().state.reportSelection, which tests read through Chosen; Open sets it for Monday and
 * Tuesday and shows the window. Marks depend on report and filter together, so they tell whether a
 * change has reached the calendar. Tests of cancelled and failed jobs also look for .$$$ files
 * left in the work directory.
 */
#include "reports/window/report_window.h"

#include <gmock/gmock.h>

#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "platform/kit/clipboard.h"
#include "reports/preview/preview_window.h"
#include "reports/report_registry.h"
#include "reports/window/report_table.h"
#include "scheduling/calendar/rep_cal_cells.h"
#include "scheduling/shift_actions.h"
#include "shell/document_windows.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "tests/support/pdf.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Ada has records of every kind on Monday. Ben, of the kitchen, only works on Tuesday.
class ReportWindow : public testing::Test {
protected:
    void Open(ReportId report, const TFilter& filter = {}) {
        app.Run([&] { OpenReportWith({filter, At(kMonday, 0), At(kMonday + 1, 0), report}); });
    }

    static const tSelectionData& Chosen() { return Config().state.reportSelection; }

    Spot Day(int day) const {
        auto& days = app.Get<TRepCalCells>();
        return SpotOf(days, days.CellRect(days.Span().CellOfDay(day)).Centre());
    }

    bool IsMarked(int day) const { return app.Get<TRepCalCells>().HasMark(day, DayMark::Strong); }

    static std::vector<fs::path> TemporaryFiles() {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(WorkDirectory()))
            if (entry.path().extension() == ".$$$") files.push_back(entry.path());
        return files;
    }

    // These two must stay above app: its start-up function sets them while app is being
    // constructed, and initialisers that ran later would reset them to none.
    PersonId ada = kNoPerson;
    CodeId kitchen = kNoCode;
    Driver app{[this] {
        kitchen = AddCode(LBL_GROUP, "Kitchen");
        ada = AddPerson("Ada", "Lind");
        tShiftData shift = MakeShift(ada, At(kMonday, 9), At(kMonday, 17));
        shift.breaks[0] = At(kMonday, 11);
        AddShift(shift);
        AddHistory(DB_ATTEND, ada, kMonday);
        AddHistory(DB_VACATION, ada, kMonday);
        AddNotes(ada, "Has a key.");
        // Ada has no work group, so the Kitchen filter keeps this shift on Tuesday and drops hers
        // on Monday.
        AddShift(AddPerson("Ben", "Moss", {.group = kitchen}), At(kMonday + 1, 9), At(kMonday + 1, 12));
        Config().state.lastMainWindow = WK_PEOPLE;
    }};
    const fs::path pdf = app.temp / "report.pdf";
};

// Runs once for each report number from 0 to kReportCount - 1; Ada's records give each report
// something to show.
class EveryReport : public ReportWindow, public testing::WithParamInterface<int> {};

TEST_P(EveryReport, IsPrintedPreviewedAndExportedWhereItCanBe) {
    const tReportDescriptor& report = GetReportDescriptor(static_cast<ReportId>(GetParam()));
    Open(report.index);
    app.Keys("Return");
    app.PrintTo(pdf);
    // A report that is not printable still prints, as a chart titled ShiftChart, but has no
    // preview.
    const std::string title(report.IsPrintable() ? report.title : "ShiftChart");
    EXPECT_THAT(PdfPages(pdf).at(0), AllOf(HasSubstr(title), HasSubstr("Lind")));

    ASSERT_EQ(app.IsEnabled("Preview"), report.IsPrintable());
    if (report.IsPrintable()) {
        app.Press("Preview");
        EXPECT_EQ(app.Title(), "Preview of " + title);
        EXPECT_TRUE(app.Shows("Lind"));
        // Closing the preview also deletes its file, which the check at the end of the test relies
        // on.
        app.Keys("Ctrl+F4");
    }

    ASSERT_EQ(app.IsEnabled("Export"), report.exportable);
    if (report.exportable) {
        app.Press("Export");
        app.ChooseFile(app.temp / "export");
        app.Press("Clipboard");
        app.Press("Export");
        EXPECT_THAT(kit::ClipboardText(), HasSubstr("Lind\t"));
        EXPECT_THAT(ReadFile(app.temp / "export.txt"), HasSubstr("Lind\t"));
    }
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryReport, testing::Range(0, kReportCount));

TEST_F(ReportWindow, ReportsWhatIsChosenAndRemembersIt) {
    Open(ReportId::SchedulesByName);
    EXPECT_FALSE(app.IsMenuEnabled("File>Print Report"));
    app.Drag(Day(kMonday + 1), Day(kMonday + 2));
    // The drag took Tuesday and Wednesday, and Shift+Right adds Thursday. Tab and Down then move
    // on to the reports and pick the next one, SchedulesByTime.
    app.Keys("Shift+Right Tab Down Shift+Tab Shift+Tab");
    app.Choose("Work Group", "Kitchen");
    EXPECT_FALSE(IsMarked(kMonday));
    EXPECT_TRUE(IsMarked(kMonday + 1));
    EXPECT_THAT(app.Row("Tue, Mar 3, 1998"), testing::IsSupersetOf({"To", "Thu, Mar 5, 1998"}));

    app.Press("Export");
    app.ChooseFile(app.temp / "kitchen.txt");
    EXPECT_THAT(ReadFile(app.temp / "kitchen.txt"), AllOf(HasSubstr("Moss"), Not(HasSubstr("Lind"))));
    app.Press("Clipboard");
    app.Press("Export");

    app.Restart();
    // The window is opened without a selection, so what it shows comes from the saved
    // configuration.
    app.Run([] { RequestOpenWindow(WK_PRINTREP); });
    EXPECT_EQ(Chosen(),
              (tSelectionData{
                  {.group = kitchen}, At(kMonday + 1, 0), At(kMonday + 3, 0), ReportId::SchedulesByTime}));
    EXPECT_EQ(app.ValueOf("Work Group"), "Kitchen");
    EXPECT_TRUE(Config().prefs.exportToClipboard);
    // The folder is remembered, without the name kitchen.txt.
    EXPECT_EQ(Config().prefs.exportPath, app.temp.Path());
}

TEST_F(ReportWindow, KeepsOnlyTheCriteriaThatTheReportUses) {
    Open(ReportId::AttendanceDetail);
    EXPECT_FALSE(IsMarked(kMonday + 1));
    Open(ReportId::TimeAwayByName);
    EXPECT_EQ(app.Get<TReportCells>().ScrollPos(), 8);

    Open(ReportId::SchedulesByName, {.scheduleType = 0});
    EXPECT_TRUE(IsMarked(kMonday + 1));
    EXPECT_EQ(Chosen().filter.scheduleType, 0);
    // The seniority list needs neither days nor filter, and both are dropped from the selection.
    // The next report therefore starts without days and asks for them.
    app.Click("Seniority List");
    EXPECT_EQ(Chosen(), tSelectionData{.report = ReportId::SeniorityList});
    EXPECT_FALSE(IsMarked(kMonday));

    app.Click("Time Away (by Date)");
    app.Press("Print");
    app.ExpectBox("Select its days");
}

TEST_F(ReportWindow, ReportsOnPeopleChosenInTheDialog) {
    Open(ReportId::PhoneList);
    app.Choose("People", "Choose People");
    app.Click("Moss");
    app.Press("OK");
    EXPECT_THAT(app.ValueOf("People"), HasSubstr("Moss"));
    EXPECT_FALSE(app.IsEnabled(app.Cell("Work Group", "Moss")));
    app.Press("Preview");
    EXPECT_THAT(app.Text(), AllOf(HasSubstr("Moss"), Not(HasSubstr("Lind"))));
}

TEST_F(ReportWindow, TakesDaysAndCriteriaFromTheWindowItIsAskedFrom) {
    // The scheduler is on Tuesday, but Ctrl+P takes the whole week from Monday to Sunday.
    const tSelectionData week{
        {.group = kitchen}, At(kMonday, 0), At(kMonday + 6, 0), ReportId::SchedulesByName};
    app.Run([&] { OpenSchedulerOn(week.filter, kMonday + 1); });
    app.Keys("Ctrl+P");
    EXPECT_EQ(Chosen(), week);

    // A report window that is open already follows too.
    app.Run([&] { OpenSchedulerOn({}, kMonday); });
    app.Keys("Ctrl+K Ctrl+P");
    // Here from and to are the same day: the breaks report gets Monday alone.
    EXPECT_EQ(Chosen(), (tSelectionData{{}, week.from, week.from, ReportId::BreaksSchedule}));
    app.Press("Preview");
    EXPECT_THAT(app.Text(), AllOf(HasSubstr("Mon 3/2/98"), HasSubstr("Lind")));
}

TEST_F(ReportWindow, PrintingAChartLeavesTheScheduleReportThatOtherWindowsOffer) {
    for (const ReportId chart : {ReportId::ShiftChartByTime, ReportId::ShiftChartByName}) {
        Open(chart);
        app.Press("Print");
        app.Press("Cancel");
        // Opening the print dialog is enough to record the chart, though the job itself is
        // cancelled.
        EXPECT_EQ(Config().state.lastTimeBarReport, chart);
    }
    app.Run([] { OpenSchedulerOn({}, kMonday); });
    app.Keys("Ctrl+P");
    EXPECT_EQ(Chosen().report, ReportId::SchedulesByName);
    EXPECT_TRUE(app.IsEnabled("Preview"));
}

TEST_F(ReportWindow, FollowsARemovedCode) {
    CodeId bar = kNoCode;
    app.Run([&] {
        bar = AddCode(LBL_GROUP, "Bar");
        OpenReportWith({{.group = bar}, At(kMonday, 0), At(kMonday, 0), ReportId::SchedulesByName});
    });
    // Nobody is in Bar, so Monday has no mark until the filter is gone.
    EXPECT_FALSE(IsMarked(kMonday));
    // Just the note is sent; the code stays in the store, where FindCode has to find it to fill
    // the note. The window must answer by going back to an empty filter.
    app.Run([&] {
        BroadcastChange(NOTE_CODE_REMOVED,
                        tCodeNote{.kind = LBL_GROUP, .label = *Store().LabelList(LBL_GROUP).FindCode(bar)},
                        NoteMode::Queued);
    });
    EXPECT_EQ(Chosen().filter, TFilter{});
    EXPECT_EQ(app.ValueOf("Work Group"), "All");
    EXPECT_TRUE(IsMarked(kMonday));
}

TEST_F(ReportWindow, SaysWhenThereIsNothingToReport) {
    Open(ReportId::SchedulesByName);
    // Wednesday, on which nobody works.
    app.Click(Day(kMonday + 2));
    for (const char* button : {"Preview", "Print", "Export"}) {
        app.Press(button);
        app.ExpectBox("would be empty");
    }
    Open(ReportId::ShiftChartByTime);
    app.Click(Day(kMonday + 2));
    app.Press("Print");
    app.ExpectBox("would be empty");
}

TEST_F(ReportWindow, OpensThreePrivatePreviewsAtMost) {
    Open(ReportId::PhoneList);
    // Both presses come within one Run, and together they open one preview.
    app.Run([this] {
        for (int press = 0; press < 2; ++press)
            app.Get<TReportWindow>().ControlCommand(TReportWindow::kPreviewControl, nullptr);
    });
    EXPECT_EQ(TPreviewWindow::OpenCount(), 1);
    // With the one above these make four attempts, so the last is refused.
    for (int more = 0; more < 3; ++more) {
        Open(ReportId::PhoneList);
        app.Keys("Shift+Tab Return");
    }
    app.ExpectBox("No more than 3 previews");
    ASSERT_EQ(TemporaryFiles().size(), 3u);
    EXPECT_EQ(fs::status(TemporaryFiles()[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ReportWindow, WritesNoPreviewThroughALinkAtAnEarlierName) {
    // The links point to a file that does not exist. Writing through one would create it, so its
    // absence shows that neither was followed.
    for (const char* name : {"Z91.$$$", "Z92.$$$"})
        fs::create_symlink(app.temp / "victim", WorkDirectory() / name);
    Open(ReportId::PhoneList);
    app.Press("Preview");
    EXPECT_EQ(TPreviewWindow::OpenCount(), 1);
    EXPECT_FALSE(fs::exists(app.temp / "victim"));
}

TEST_F(ReportWindow, LeavesNothingBehindWhenCancelled) {
    for (const ReportId report : {ReportId::ShiftChartByName, ReportId::SchedulesByTime}) {
        Open(report);
        app.Press("Print");
        app.Press("Cancel");
        app.Press("Print");
        // Arranged before the step that shows the progress dialog, so that the cancel is ready
        // when it opens.
        app.CancelNextProgress();
        app.PrintTo(pdf);
        EXPECT_FALSE(fs::exists(pdf));
    }
    for (const char* button : {"Preview", "Export"}) {
        app.CancelNextProgress();
        app.Press(button);
        // Still the report window: no preview has opened, and the cancelled export asked for no
        // file.
        EXPECT_EQ(app.Title(), app.Get<TReportWindow>().Title());
    }
    EXPECT_EQ(TPreviewWindow::OpenCount(), 0);
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

TEST_F(ReportWindow, ShowsAnErrorOnceAndGoesOn) {
    Open(ReportId::PhoneList);
    // Without its template this report can be neither previewed nor printed, while the notes
    // report below still works.
    fs::remove(GetReportTemplatePath(GetReportDescriptor(ReportId::PhoneList)));
    app.Press("Preview");
    app.ExpectBox("PHONE.RQT");
    app.Press("Print");
    app.PrintTo(pdf);
    app.ExpectBox("PHONE.RQT");
    // No second box may follow the one just answered.
    EXPECT_EQ(app.Box(), "");
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_THAT(TemporaryFiles(), IsEmpty());

    Open(ReportId::Notes);
    app.Press("Preview");
    EXPECT_EQ(TPreviewWindow::OpenCount(), 1);
}

}  // namespace
}  // namespace hv::test
