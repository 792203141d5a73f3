/*
 * Checks that the menu in a table's header decides which code of a person is shown, and that the
 * choice is written back to the caller's variable. The table has one cell whose text is worked out
 * anew each time it is asked for, so it follows the setting. The person supplies the group and
 * title codes, and the table is given the other two.
 */
#include "ui/grid/code_column_table.h"

#include <gtest/gtest.h>

#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::test {
namespace {

class OneCell : public TTableData {
public:
    explicit OneCell(std::function<std::string()> text)
        : TTableData({{.maxLength = 40, .width = 120}}), text_(std::move(text)) {}
    int DataRows() const override { return 1; }
    std::string CellText(GridCell) const override { return text_(); }

private:
    std::function<std::string()> text_;
};

class CodeTable : public TCodeColumnTable {
public:
    CodeTable(ShowWhat& setting, PersonId person, CodeId type, CodeId schedule)
        : TCodeColumnTable({.header = 29}, setting) {
        // The ids are captured by value because the cell calls this long after the constructor's
        // parameters are gone.
        AddCells<OneCell>([=, this] { return CodeText(person, type, schedule); });
        AddShowMenu(0, Choices::WithSchedule);
        SetShownRows(2);
    }
};

// The database base comes first, so it is set up before the user interface and taken down after
// it.
class CodeColumn : public DatabaseFixture, public UiEnvironment {};

TEST_F(CodeColumn, TheMenuChoosesTheCodeAndTheChoiceIsKept) {
    const PersonId ada = AddPerson(
        "Ada", "Lind", {.group = AddCode(LBL_GROUP, "Kitchen"), .title = AddCode(LBL_TITLE, "Cook")});
    ShowWhat setting = ShowWhat::Schedule;
    auto& table = Show<CodeTable>(setting, ada, AddCode(LBL_LIMCODE, "Minor"), AddCode(LBL_SCHED, "Summer"));
    PressKey(Key::Tab);
    for (const char* name : {"Summer", "Cook", "Kitchen", "Minor"}) {
        // Each turn checks before it presses Down, so the first name belongs to the initial
        // setting, Schedule.
        EXPECT_EQ(TextsOf(table.Grid()), std::vector<std::string>{name});
        PressKey(Key::Down);
    }
    // The last Down is pressed on the final row and changes nothing.
    EXPECT_EQ(setting, ShowWhat::ScheduleType);
}

}  // namespace
}  // namespace hv::test
