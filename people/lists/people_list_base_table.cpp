/*
 * Shows people in a grid whose rows are copies built from two lists that the owner keeps. Notes
 * about people or their notes rebuild the rows from those lists; notes about codes only repaint,
 * because code names are looked up when a cell's text is asked for. The frame around the grid
 * holds the menu that picks the last column's content and passes the choice on to the cells.
 */
#include "people/lists/people_list_base_table.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/services/messages.h"
#include "core/services/text_utils.h"
#include "ui/text_fit.h"

namespace hv {
namespace {

constexpr int kHeaderHeight = 26;
constexpr int kCodeWidth = 132;

/// Wide enough for a code, and for the longest line of notes that a search finds, in the widest letters.
int ThirdColumnWidth() {
    const std::string widestLine(decltype(tNoteHit::line)::kMaxLength, 'W');
    return std::max(kCodeWidth, TextWidth(kNormalFont, widestLine));
}

std::vector<tColumnData> PeopleColumns(int nameIndent) {
    constexpr tColumnData kCode{.maxLength = 40, .width = kCodeWidth, .separator = Separator::Black};
    return {{.maxLength = 80, .width = 140, .separator = Separator::Black, .indent = nameIndent},
            kCode,
            kCode,
            {.maxLength = 40, .width = ThirdColumnWidth(), .separator = Separator::None}};
}

}  // namespace

TPeopleListBaseCells::TPeopleListBaseCells(SelectionMode mode, int nameIndent)
    : TTableData(PeopleColumns(nameIndent), mode) {
    UseRowCursor();
}

// Keeps pointers, so both lists must live as long as the grid may rebuild its rows.
void TPeopleListBaseCells::SetLists(const TNameList& names, const TNotesList& noteLines) {
    names_ = &names;
    noteLines_ = &noteLines;
    BuildRows();
    RowsReplaced();
}

// Notes can arrive before `SetLists`, so without lists there are simply no rows. A person without
// a hit gets an empty line.
void TPeopleListBaseCells::BuildRows() {
    rows_.clear();
    if (!names_) return;
    for (const tNameData& name : *names_) {
        const tNoteHit* hit = noteLines_->FindPerson(name.personId);
        rows_.push_back({name, hit ? hit->line.Str() : std::string()});
    }
}

void TPeopleListBaseCells::SetThirdColumn(ThirdColumn choice) {
    thirdColumn_ = choice;
    RepaintCells();
}

std::string TPeopleListBaseCells::CellText(GridCell cell) const {
    const Row& row = rows_[cell.row];
    switch (cell.column) {
        case kNameColumn: return row.name.FullName();
        case kGroupColumn: return CodeNameOrUnknown(LBL_GROUP, row.name.group);
        case kTitleColumn: return CodeNameOrUnknown(LBL_TITLE, row.name.title);
        default:
            return thirdColumn_ == TShowColumnMenu::kNotes
                       ? row.noteLine
                       : CodeNameOrUnknown(LBL_LIMCODE, row.name.scheduleType);
    }
}

void TPeopleListBaseCells::Notify(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_PERSON_SAVED:
        case NOTE_PERSON_REMOVED:
        case NOTE_NOTES_SAVED:
        case NOTE_NOTES_REMOVED: BuildRows(); return RowsChanged();
        case NOTE_CODE_SAVED:
        case NOTE_CODE_REMOVED: return RepaintCells();
        default: return;
    }
}

// A letter counts as handled even if no name begins with it. With Ctrl or Alt it is left to
// others.
bool TPeopleListBaseCells::OnKeyDown(const tKitEvent& event) {
    const bool isLetter = event.key >= CharKey('A') && event.key <= CharKey('Z');
    const std::optional<GridCell> cursor = Cursor();
    if (!cursor || !isLetter || event.modifiers.ctrl || event.modifiers.alt) return false;
    JumpToInitial(cursor->row, static_cast<char>(event.key));
    return true;
}

// From a row that already has the initial it steps to the next row; otherwise it searches from the
// top. With Adams, Baker, Brown and Clark, B pressed on Adams goes to row 1, then to row 2, and
// then stays, as Clark does not match. Reaching every match this way relies on their being
// adjacent.
void TPeopleListBaseCells::JumpToInitial(int cursorRow, char letter) {
    const auto hasInitial = [&](int row) {
        // `HasRow` comes first because `NameAt` does not check its index.
        return HasRow(row) && FoldCharacter(*NameAt(row).lastName.CStr()) == FoldCharacter(letter);
    };
    int row = 0;
    if (hasInitial(cursorRow)) {
        row = cursorRow + 1;
    } else {
        while (HasRow(row) && !hasInitial(row)) ++row;
    }
    if (hasInitial(row)) SetCursor({row, kNameColumn});
}

TPeopleListBaseTable::TPeopleListBaseTable() : TTableHeader({.header = kHeaderHeight}) {
    SetFrame(Relief::Sunken, FRAME_ALL);
}

// `columnMenu_` is null until this has run, and `FollowSearchText` and `ControlCommand` rely on
// it.
void TPeopleListBaseTable::AddColumnMenu() {
    columnMenu_ = &Add<TShowColumnMenu>(0, 0, DialogScaleX(kCodeWidth));
    columnMenu_->SetGray();
    PlaceOverColumn(*columnMenu_, TPeopleListBaseCells::kThirdColumn);
}

void TPeopleListBaseTable::FollowSearchText(std::string_view text) {
    const auto choice = text.empty() ? TShowColumnMenu::kScheduleType : TShowColumnMenu::kNotes;
    columnMenu_->SetValue(choice);
    Cells().SetThirdColumn(choice);
}

void TPeopleListBaseTable::ControlCommand(int value, kit::Object* /*control*/) {
    if (value == TShowColumnMenu::kCommand)
        Cells().SetThirdColumn(static_cast<TShowColumnMenu::Choice>(columnMenu_->Value()));
}

// The last column gets no title because the menu stands over it.
void TPeopleListBaseTable::DrawHeader() {
    using enum TPeopleListBaseCells::Column;
    DrawTitles({"Name", "Work Group", "Job Title"});
    DrawDividers({kNameColumn, kGroupColumn, kTitleColumn});
}

}  // namespace hv
