/*
 * Runs the import of people from a text file through the real menus, tabs and message boxes, and
 * checks the tables afterwards. The fixture starts each test with one person, Ada Lind, and its
 * helpers write a file, open it, assign its columns and press Import. One group of tests follows
 * successful imports and their undo. The other makes an import fail at different stages and uses
 * ExpectNothingImported to show that the data are unchanged.
 */
#include "people/import/import.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "core/db/backup/backup_format.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/byte_stream.h"
#include "core/services/directories.h"
#include "people/import/field_names_table.h"
#include "people/import/import_table.h"
#include "tests/people/people_scenario.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/locked_file.h"
#include "ui/text_fit.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Both records have 14 fields. The first fills each of them, with a quoted comma in the last name.
// The second has two unusable dates, several blanks, and code names that differ from the first
// only in case.
constexpr const char* kEveryField =
    "Ben,Xavier,\"Berg, Jr.\",1 Elm St,Salem,Oregon,97301,555-0101,B7,3/25/2019,12/31/1990,Part "
    "Time,Cook,Kitchen\r\n"
    "Cy,,Dahl,,,,,,,someday,2/30,part time,,KITCHEN";

// Members are built in the order of their declaration, so app must stay ahead of backup, which
// uses its temp folder.
class Import : public testing::Test {
protected:
    void Open(std::string_view text, const fs::path& name = "Staff/People.CSV") {
        fs::create_directories((app.temp / name).parent_path());
        WriteFile(app.temp / name, text);
        app.Menu("File>Import People");
        app.ChooseFile(app.temp / name);
    }

    /// Imports lines of "first,last,group".
    void ImportNames(std::string_view text, const fs::path& name = "Staff/People.CSV") {
        OpenNames(text, name);
        app.Press("Import");
    }

    void OpenNames(std::string_view text, const fs::path& name = "Staff/People.CSV") {
        // Forgets the saved assignment. Otherwise a file with as many columns would open with
        // fields already assigned, and the double-clicks would not start from an empty table. Each
        // double-click assigns the current column and moves on to the next.
        Config().settings.importColumnCount = 0;
        Open(text, name);
        for (const char* field : {"First Name", "Last Name", "Work Group"}) app.DoubleClick(field);
    }

    void UndoImport() {
        app.Menu("File>Undo Import");
        app.ExpectBox("Restore all data");
        app.ExpectBox("Replace All Data");
    }

    /// The field that each column of the file is shown to fill.
    Texts Assigned() const {
        const auto& grid = app.Get<TImportFileTable>();
        Texts fields;
        for (int row = 0; row < grid.DataRows(); ++row) fields.push_back(grid.CellText({row, 2}));
        return fields;
    }

    static Texts People() {
        Texts people;
        for (const tNameData& name : AllRecords<TDName>()) people.push_back(name.FullName());
        // Sorted so that expectations do not depend on the order of the records.
        std::ranges::sort(people);
        return people;
    }

    // Holds only in a test that has imported nobody so far: it expects the single record per table
    // that the setup made, and Undo Import still disabled. The counts also reveal codes, such as a
    // new work group, left behind by a failed import.
    void ExpectNothingImported() {
        EXPECT_EQ(app.Box(), "");
        EXPECT_EQ(app.Title(), "People");
        EXPECT_THAT(People(), ElementsAre("Ada Lind"));
        for (const TableKind table : {DB_GROUP, DB_TITLE, DB_LIMCODE, DB_LIMITS, DB_PERSINFO})
            EXPECT_EQ(CountTableRecords(table), 1) << table;
        EXPECT_FALSE(app.IsMenuEnabled("File>Undo Import"));
    }

    Driver app{OnPeopleTab(PeopleTab::Profile, [] { AddPerson("Ada", "Lind"); })};
    // The backup is written beside the imported file, so this path fits only files opened from
    // Staff.
    const fs::path backup = app.temp / "Staff/impbkup.hvb";
};

TEST_F(Import, FillsEveryFieldAndIsUndone) {
    const auto before = std::tuple(AllRecords<TDName>(), AllRecords<TDPersInfo>(), AllRecords<TDLimits>());
    Open(kEveryField);
    EXPECT_TRUE(app.Shows("People.CSV"));
    // Each press assigns the current field to the current column and advances both, so this works
    // only because the columns of kEveryField follow the order of the fields.
    for (int field = 0; field < kImportFieldCount; ++field) app.Press("<Assign");
    app.Press("Import");
    app.ExpectBox("People added: 2");
    EXPECT_EQ(app.Title(), "People");

    // Ada has id 1, so the imported people get 2 and 3 in the order of the file.
    const tNameData ben = Store().NameOf(2);
    EXPECT_EQ(ben.FullName(), "Ben X. Berg, Jr.");
    EXPECT_EQ(Store().CodeName(LBL_LIMCODE, ben.scheduleType), "Part Time");
    EXPECT_EQ(Store().CodeName(LBL_TITLE, ben.title), "Cook");
    EXPECT_EQ(Store().CodeName(LBL_GROUP, ben.group), "Kitchen");
    EXPECT_EQ(Store().LimitsOf(ben.scheduleType).breakCount, kMaxBreaks);
    const tPersInfoData info = *TOpen<TDPersInfo>().Get({2});
    // Values are cut to the room of their field, not translated: "Oregon" becomes "Or", just as
    // "Xavier" became the initial X.
    EXPECT_THAT((Texts{info.street.Str(), info.city.Str(), info.state.Str(), info.zip.Str(), info.phone.Str(),
                       info.companyId.Str()}),
                ElementsAre("1 Elm St", "Salem", "Or", "97301", "555-0101", "B7"));
    EXPECT_EQ(info.hireDate, TDateTime::FromDate(3, 25, 2019));
    EXPECT_EQ(info.birthDate, TDateTime::FromDate(12, 31, 1980));

    const tNameData cy = Store().NameOf(3);
    // "part time" and "KITCHEN" find the codes made for Ben, as case is ignored, and no second
    // code is added.
    EXPECT_EQ(std::pair(cy.group, cy.scheduleType), std::pair(ben.group, ben.scheduleType));
    EXPECT_EQ(Store().CodeName(LBL_TITLE, cy.title), "Untitled");
    // "someday" and "2/30" are not dates. They are left blank and do not stop the import, so only
    // the id differs from an empty record.
    EXPECT_EQ(*TOpen<TDPersInfo>().Get({3}), tPersInfoData{.personId = 3});
    std::vector<int> weekdays;
    for (const tPersHrsData& row : AllRecords<TDPersHrs>())
        if (row.personId == 3 && row.schedule == cy.group) weekdays.push_back(row.OwningDay());
    EXPECT_THAT(weekdays, ElementsAre(0, 1, 2, 3, 4, 5, 6));

    UndoImport();
    EXPECT_EQ(std::tuple(AllRecords<TDName>(), AllRecords<TDPersInfo>(), AllRecords<TDLimits>()), before);
    EXPECT_EQ(Store().LabelList(LBL_GROUP).Count(), 1);
    EXPECT_EQ(CountTableRecords(DB_PERSHRS), kDaysPerWeek);
}

TEST_F(Import, BrowsesAndChecksTheShownRecord) {
    Open("Ben\t\tsoon\nCy\tDahl\t1/2/2003\nDi\tEk\t\n", "people.txt");
    EXPECT_TRUE(app.Shows("Record 1 of 3"));
    EXPECT_FALSE(app.IsEnabled("LEFT"));
    EXPECT_FALSE(app.IsMenuEnabled("Lists>New"));
    app.Press("<Assign");
    app.DoubleClick("Last Name");
    // An assignment is tested against the record on show. Record 1 has no second field and "soon"
    // as its third, so Last Name and both dates are refused, and the columns stay free.
    app.ExpectBox("Field 2 is empty");
    app.Click("soon");
    app.DoubleClick("Hire Date");
    app.ExpectBox("\"soon\"");
    app.DoubleClick("Birth Date");
    app.ExpectBox("cannot be the birth date");
    EXPECT_THAT(Assigned(), ElementsAre("First Name", "", ""));

    app.Press("RIGHT_END");
    EXPECT_TRUE(app.Shows("Record 3 of 3"));
    EXPECT_FALSE(app.IsEnabled("RIGHT"));
    app.Press("LEFT");
    // Column 3 is still current, and record 2 holds a real date there, so the same assignment now
    // succeeds.
    app.DoubleClick("Hire Date");
    EXPECT_THAT(app.Row("1/2/2003"), ElementsAre("3", "1/2/2003", "Hire Date"));

    // The first column is current again. Another field there sets its old one free.
    app.DoubleClick("Last Name");
    // Assigning column 1 moved on to column 2, which has no field. The first press therefore only
    // steps to column 3, and the second frees Hire Date.
    app.Press("Unassign>");
    app.Press("Unassign>");
    EXPECT_THAT(Assigned(), ElementsAre("Last Name", "", ""));
    EXPECT_TRUE(app.Shows("First Name") && app.Shows("Hire Date"));
    app.Press("Cancel");
    ExpectNothingImported();
}

TEST_F(Import, ShowsTheNumberOfEveryColumnWhole) {
    std::string line = "Ben";
    for (int column = 2; column <= 100050; ++column) line += ",v" + std::to_string(column);
    Open(line);
    auto& grid = app.Get<TImportFileTable>();
    app.Run([&] { grid.ScrollToShowRow(grid.DataRows() - 1); });
    EXPECT_THAT(app.Row("v100050"), ElementsAre("100050", "v100050"));
    const Rect cell = grid.CellRect({grid.DataRows() - 1, 0});
    const auto drawn = DrawnTexts(grid);
    const auto number = std::ranges::find(drawn, "100050", &kit::DrawnText::text);
    ASSERT_NE(number, drawn.end());
    EXPECT_TRUE(cell.Contains(number->box));
    // The last column that a file can have.
    EXPECT_LE(TextWidth(kNormalFont, std::to_string(std::numeric_limits<int>::max())),
              grid.Columns().ColumnWidth(0));
    app.Press("Cancel");
}

TEST_F(Import, OffersTheLastAssignmentForAsManyColumns) {
    Open(kEveryField);
    for (int field = 0; field < kImportFieldCount; ++field) app.Press("<Assign");
    // Double-clicking an assigned column frees it and selects its field in the list again. The gap
    // must survive the restart along with the rest of the assignment.
    app.DoubleClick("Xavier");
    const Texts assigned = Assigned();
    EXPECT_EQ(assigned[1], "");
    EXPECT_EQ(app.Get<TImportTabCells>().ChosenField(), ProfileField::Initial);
    app.Press("Import");
    app.ExpectBox("People added: 2");

    app.Restart();
    EXPECT_FALSE(app.IsMenuEnabled("File>Undo Import"));
    Open(kEveryField);
    EXPECT_EQ(Assigned(), assigned);
    app.Press("Cancel");
    // The saved assignment is offered only for the same number of columns, so a file with two
    // starts blank.
    Open("a,b");
    EXPECT_THAT(Assigned(), ElementsAre("", ""));
}

TEST_F(Import, LeavesOutRepeatsAndPeopleWhoAreThere) {
    const std::string longName(40, 'W');
    ImportNames("Ben,Berg,Bar\nADA,lind,Bar\nben,BERG,Bar\nCy," + longName + ",\nCy," + longName + "X,");
    app.ExpectBox("ben BERG");
    app.ExpectBox("Ada Lind");
    app.ExpectBox("already there: 3");
    EXPECT_THAT(People(), ElementsAre("Ada Lind", "Ben Berg", testing::MatchesRegex("Cy W{5,20}")));
}

TEST_F(Import, SaysWhyAFileCannotBeTaken) {
    const std::pair<const char*, const char*> cases[] = {{"", "is empty"},
                                                         {"Ben Berg\n", "no commas or tabs"},
                                                         {"a,b\nZo\xC3\xAB,b", "Line 2 holds a character"},
                                                         {"a,b\nc,d,e", "line 2 has 3"}};
    for (const auto& [text, reason] : cases) {
        Open(text);
        app.ExpectBox(reason);
        ExpectNothingImported();
    }
    // One that cannot be read is not taken for empty: no size tells its end.
    app.Menu("File>Import People");
    // Opening this Linux file succeeds, but reading from its start fails, which tells a read error
    // apart from an empty file.
    app.ChooseFile("/proc/self/mem");
    app.ExpectBox("could not be read to its end");
    ExpectNothingImported();
    app.Menu("File>Import People");
    app.Keys("Esc");
    ExpectNothingImported();
}

// A change that is refused writes nothing, and leaves the assignment that was saved before as it was.
TEST_F(Import, ThatIsRefusedKeepsNothing) {
    // The lock lasts until the end of the test, so the import cannot write this table and has to
    // give up as a whole.
    const Locked locked(DataDirectory() / "SHIFT.DAT");
    if (!locked.IsLocked()) GTEST_SKIP() << locked.WhyNot();
    ImportNames("Ben,Berg,Bar");
    app.ExpectBox("SHIFT.DAT");
    ExpectNothingImported();
    EXPECT_EQ(Config().settings.importColumnCount, 0);
}

TEST_F(Import, ThatIsStoppedLeavesNoBackupAndNoCodes) {
    // Opened without assigning any field, so Import has no column for the last name.
    Open("Ben,Berg");
    app.Press("Import");
    app.ExpectBox("assign one of its fields to Last Name");
    ImportNames("Ben,Berg,Bar\nCy,,Bar");
    app.ExpectBox("Record 2 has no last name");
    ImportNames("Ben,Berg,Bar\nAda,Lind,Bar");
    // Cancel at the notice about people who are already there drops the whole import, Ben
    // included.
    app.ExpectBox("Ada Lind", "Cancel");
    ImportNames("Ada,Lind,Bar");
    app.ExpectBox("nobody to import");
    ExpectNothingImported();
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(Import, StopsWhenItsBackupFails) {
    // A folder with the backup's name makes writing the backup fail, and without a backup no
    // import may begin.
    fs::create_directories(backup);
    ImportNames("Ben,Berg,Bar");
    app.ExpectBox("impbkup.hvb");
    app.ExpectBox("Nobody was imported");
    ExpectNothingImported();
}

TEST_F(Import, IsRolledBackWhenTheDiskFills) {
    std::string text;
    // Numbered last names keep the 500 people from counting as repeats. There are enough of them
    // to outgrow the limit set below.
    for (int person = 0; person < 500; ++person) text += "Ben,Berg" + std::to_string(person) + ",Bar\n";
    OpenNames(text);
    {
        // The limit covers only the import itself. The source file is written before it, and the
        // boxes are read after it is lifted.
        const FileSizeLimit limit(150'000);
        app.Press("Import");
    }
    app.ExpectBox("");
    app.ExpectBox("Your data are as they were");
    ExpectNothingImported();
}

TEST_F(Import, TakesNobodyBeyondTheLastPersonId) {
    tNameData last = Store().NameOf(1);
    // Puts a person on the last id but one, which leaves a single id above. New people are
    // numbered after the highest id, so the unused ones between Ada and Zed do not help.
    last.personId = kLastPersonId - 1;
    last.firstName = "Zed";
    tByteWriter packed;
    Pack(last, packed);
    tByteReader reader(packed.Bytes());
    ASSERT_TRUE(TOpen<TDName>().RestoreRecord(reader, {}));

    // Two people for one remaining id: the import is refused as a whole and does not take just the
    // first.
    ImportNames("Ben,Berg,Bar\nCy,Dahl,Bar");
    app.ExpectBox("only 1 more");
    EXPECT_EQ(People().size(), 2U);
    ImportNames("Ben,Berg,Bar");
    app.ExpectBox("People added: 1");
    EXPECT_EQ(Store().NameOf(kLastPersonId).FullName(), "Ben Berg");
}

TEST_F(Import, UndoRestoresTheLastImportWhateverWasChosenSince) {
    ImportNames("Ben,Berg,Bar", "Old/people.csv");
    app.ExpectBox("People added: 1");
    app.Fill("City", "Salem\t");
    ImportNames("Cy,Dahl,Bar");
    app.ExpectBox("People added: 1");
    EXPECT_FALSE(app.IsMenuEnabled("Edit>Can't Undo"));
    // This import fails in the same folder as the last good one, so it must not overwrite that
    // backup. The file opened next lies in Old, whose own backup would take Ben away too. Undo has
    // to ignore both and remove only Cy.
    ImportNames("Di,Ek,Bar\nEd,,Bar");
    app.ExpectBox("no last name");
    Open("Di,Ek", "Old/people.csv");
    app.Press("Cancel");

    UndoImport();
    EXPECT_THAT(People(), ElementsAre("Ada Lind", "Ben Berg"));
}

}  // namespace
}  // namespace hv::test
