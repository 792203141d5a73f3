/*
 * Checks the calendar cells that mark, for a chosen report, the days with data of its kind. The
 * cells sit in a window of the running application and share selection and filter with the
 * fixture: Show changes both and has the days marked again, while dragging over days writes the
 * range back into selection. Marks reads the result as text.
 */
#include "scheduling/calendar/rep_cal_cells.h"

#include "core/db/note_data.h"
#include "core/db/sched_filter.h"
#include "core/db/tables/history_table.h"
#include "shell/document_windows.h"
#include "shell/hv_window.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "ui/calendar/calendar.h"

namespace hv::test {
namespace {

/// Ada is absent on Monday and away on Friday; Ben, of another group, is absent on Tuesday and works on
/// Thursday.
class RepCalCellsTest : public testing::Test {
protected:
    RepCalCellsTest() {
        app.Run([this] {
            auto window = std::make_unique<THVWindow>(WK_PRINTREP);
            auto& calendar = window->Add<TCalendar>();
            // The window owns the cells, and days just points to them; it holds as long as that
            // window is open.
            days = &calendar.AddCells<TRepCalCells>(selection, filter, kMonday, 12);
            ActivateDocumentWindow(std::move(window));
        });
    }

    std::string Show(ReportId report, const TFilter& parts) {
        selection.report = report;
        filter.Set(parts);
        app.Run([this] {
            days->MarkDays();
            BroadcastChange(NOTE_SELECTION_CHANGED, selection, NoteMode::Queued);
        });
        return Marks();
    }

    /// From Monday to Friday: "#" for a day of the filter's people, and "+" for one of others only.
    std::string Marks() const {
        std::string marks;
        // Shaded adds 1 and Strong 2 to the index. Matching days carry both and give "#"; a "?"
        // would show a strong mark without the shaded one.
        for (int day = kMonday; day < kMonday + 5; ++day)
            marks += ".+?#"[days->HasMark(day, DayMark::Shaded) + 2 * days->HasMark(day, DayMark::Strong)];
        return marks;
    }

    Spot Day(int day) const { return SpotOf(*days, days->CellRect(days->Span().CellOfDay(day)).Centre()); }

    PersonId ada = kNoPerson;
    PersonId ben = kNoPerson;
    THistoryData absence;
    tSelectionData selection;
    TSchedFilter filter;
    TRepCalCells* days = nullptr;
    // Declared last on purpose of order: the seed writes ada, ben and absence, whose own
    // initializers have to run before it. The application is also destroyed first, while the
    // selection and filter its cells use still exist.
    Driver app{[this] {
        ada = AddPerson("Ada", "Lind");
        ben = AddPerson("Ben", "Moss", {.group = AddCode(LBL_GROUP, "Kitchen")});
        absence = AddHistory(DB_ATTEND, ada, kMonday);
        AddHistory(DB_ATTEND, ben, kMonday + 1);
        AddShift(ben, At(kMonday + 3, 9), At(kMonday + 3, 12));
        AddHistory(DB_VACATION, ada, kMonday + 4);
    }};
};

TEST_F(RepCalCellsTest, MarksTheDataOfTheReportsKind) {
    EXPECT_EQ(Show(ReportId::AttendanceDetail, {}), "##...");
    // Monday is Ada's and so "+" here; with group 0 it is the other way round, as Ben has a group
    // and Ada has none.
    EXPECT_EQ(Show(ReportId::AttendanceDetail, {.person = ben}), "+#...");
    EXPECT_EQ(Show(ReportId::AttendanceDetail, {.group = 0}), "#+...");
    EXPECT_EQ(Show(ReportId::TimeAwaySummary, {.person = ada}), "....#");
    EXPECT_EQ(Show(ReportId::SchedulesByName, {.person = ada}), "...+.");

    app.Drag(Day(kMonday + 1), Day(kMonday + 8));
    EXPECT_EQ(selection.from, At(kMonday + 1, 0));
    // The end is the start of the last chosen day, not the midnight after it.
    EXPECT_EQ(selection.to, At(kMonday + 8, 0));

    selection.from = selection.to = TDateTime::Empty();
    EXPECT_EQ(Show(ReportId::PhoneList, {}), ".....");
    EXPECT_FALSE(days->IsEnabled());
    EXPECT_TRUE(days->SelectedDays().IsEmpty());
}

TEST_F(RepCalCellsTest, FollowsReplacedRecordsAlsoWhenNoneIsAdded) {
    Show(ReportId::AttendanceDetail, {.person = ada});
    tHistoryReplacedNote note;
    const auto announce = [&] {
        // The exchange sends the note and leaves an empty one behind, so the next call reports
        // just the records gathered since.
        app.Run(
            [&] { BroadcastChange(NOTE_ATTENDANCE_REPLACED, std::exchange(note, {}), NoteMode::Queued); });
    };

    TOpen<TDAttendance>().Delete(note.deleted.Add(absence));
    announce();
    EXPECT_EQ(Marks(), ".+...");

    note.added.Add(AddHistory(DB_ATTEND, ada, kMonday + 2));
    // Lies far outside the days of the cells, and must not disturb the marks.
    note.added.Add(AddHistory(DB_ATTEND, ada, days->LastDay() + 700));
    announce();
    EXPECT_EQ(Marks(), ".+#..");
    // An empty note changes nothing.
    announce();
    EXPECT_EQ(Marks(), ".+#..");
}

}  // namespace
}  // namespace hv::test
