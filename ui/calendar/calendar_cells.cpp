/*
 * Holds the days of a calendar as rows of weeks and answers the grid's questions about each cell.
 * The span translates between cells and day numbers; marks and selection are kept by day, so
 * scrolling does not touch them. The selection is a set of day ranges, which the grid changes
 * through `ClearSelection`, `SelectRange` and `UnselectRange`. Whatever changes it also has the
 * footer of the surrounding frame redrawn.
 */
#include "ui/calendar/calendar_cells.h"

#include <algorithm>

#include "ui/grid/table_header.h"

namespace hv {
namespace {

std::vector<tColumnData> DayColumns() {
    std::vector<tColumnData> columns(kDaysPerWeek,
                                     {.maxLength = 2, .width = 20, .alignment = Alignment::Centre});
    // No separator is needed after the last day, where the grid ends.
    columns.back().separator = Separator::None;
    return columns;
}

DayNumber OrToday(DayNumber day) {
    return day == kNoDay || day == TDayRangeList::kEnd ? TDateTime::Now().Day() : day;
}

}  // namespace

// `marks_` has one byte for each day, both ends included, so days 100 to 106 need 7. Its size is
// read from `span_`, which must stay declared before it.
TCalendarCells::TCalendarCells(SelectionMode mode, DayNumber centre, int yearsBefore, int yearsAfter,
                               SpanCoverage coverage, int shownRows)
    : TTableData(DayColumns(), mode, {.left = 1, .right = 1}),
      span_(CalendarSpan::Around(OrToday(centre), yearsBefore, yearsAfter, coverage)),
      marks_(LastDay() - FirstDay() + 1) {
    SetRowHeight(kRowHeight);
    SetShownRows(shownRows);
    // Has to follow `SetShownRows`, since the middle is worked out from the number of shown rows.
    ScrollToDay(OrToday(centre), Place::Middle);
}

void TCalendarCells::ScrollToDay(int day, Place place) {
    // For a day in row 20 and 6 shown rows, the view starts at row 20 for `Top`, 17 for `Middle`
    // and 15 for `Bottom`.
    const int rowsAbove = place == Place::Top      ? 0
                          : place == Place::Middle ? ShownRows() / 2
                                                   : ShownRows() - 1;
    SetScrollPos(span_.RowOfDay(day) - rowsAbove);
}

void TCalendarCells::SelectDays(int first, int last) {
    // A range that lies wholly outside the span clears the selection; one that overlaps it in part
    // goes on. In a span of 100 to 106, days 90 to 99 clear it and 90 to 102 do not.
    if (first == TDayRangeList::kEnd || !RangesOverlap({first, last}, {FirstDay(), LastDay()}))
        return SetSelection(std::nullopt);
    SetSelection(CellRange{span_.CellOfDay(first), span_.CellOfDay(last)});
}

void TCalendarCells::SetSelectedDays(const TDayRangeList& days) {
    // The set is taken as it is: days outside the span have no cell to show them, but still count
    // for the dates in the footer.
    selected_ = days;
    ShowSelectionDates();
    RepaintCells();
}

void TCalendarCells::MarkDay(int day, DayMark mark) {
    // Marks add up as bits: `Shaded` and `Strong` together store 3, and a test for `HalfDay` then
    // gives 3 & 4 = 0. The check on the span also keeps the index within `marks_`.
    if (span_.Contains(day)) marks_[day - FirstDay()] |= static_cast<std::uint8_t>(mark);
}

bool TCalendarCells::HasMark(int day, DayMark mark) const {
    return span_.Contains(day) && (marks_[day - FirstDay()] & static_cast<std::uint8_t>(mark)) != 0;
}

bool TCalendarCells::HasMark(GridCell cell, DayMark mark) const {
    const auto day = span_.DayAt(cell);
    return day && HasMark(*day, mark);
}

void TCalendarCells::ClearMarks() {
    ClearMarks(FirstDay(), LastDay());
}

void TCalendarCells::ClearMarks(int first, int last) {
    // The range is cut to the span, and one that is then empty clears nothing. All kinds of mark
    // go at once.
    for (int day = std::max<int>(first, FirstDay()); day <= std::min<int>(last, LastDay()); ++day)
        marks_[day - FirstDay()] = 0;
}

std::string TCalendarCells::CellText(GridCell cell) const {
    const auto day = span_.DayAt(cell);
    return day ? std::to_string(TDateTime(*day, 0).ToCalendar().day) : std::string();
}

TextStyle TCalendarCells::CellStyle(GridCell cell) const {
    return HasMark(cell, DayMark::Strong) ? TextStyle::Bold : TextStyle::Plain;
}

Mark TCalendarCells::CellMark(GridCell cell) const {
    return HasMark(cell, DayMark::HalfDay) ? Mark::HalfDay : Mark::None;
}

Colour TCalendarCells::CellForeColor(GridCell cell) const {
    // Disabled comes before any mark, so a strong day turns gray but stays bold.
    if (!IsEnabled()) return Colour::DarkGray;
    return HasMark(cell, DayMark::Strong) ? Colour::Blue : Colour::Black;
}

Colour TCalendarCells::CellBackColor(GridCell cell) const {
    return HasMark(cell, DayMark::Shaded) ? Colour::LightGray : Colour::White;
}

Colour TCalendarCells::SelectedBackColor(GridCell cell) const {
    // While disabled, selected days look like the others, though the selection is kept.
    return IsEnabled() ? Colour::Yellow : CellBackColor(cell);
}

bool TCalendarCells::IsSelected(GridCell cell) const {
    const auto day = span_.DayAt(cell);
    return day && selected_.Contains(*day);
}

void TCalendarCells::ClearSelection() {
    selected_.Clear();
    ShowSelectionDates();
}

void TCalendarCells::SelectRange(CellRange range) {
    const auto first = span_.DayAt(range.first);
    const auto last = span_.DayAt(range.last);
    // Adds to the days already selected. The range runs through the days in order and not as a
    // block of cells, so Friday to the next Tuesday takes the weekend too. If either end is a cell
    // without a day, nothing is added.
    if (first && last) selected_.AddRange(*first, *last);
    ShowSelectionDates();
}

void TCalendarCells::UnselectRange(CellRange range) {
    const auto first = span_.DayAt(range.first);
    const auto last = span_.DayAt(range.last);
    if (first && last) selected_.RemoveRange(*first, *last);
    ShowSelectionDates();
}

std::optional<GridCell> TCalendarCells::KeyToCell(Key key) const {
    return key == Key::Tab || key == Key::BackTab ? std::nullopt : TTableData::KeyToCell(key);
}

std::optional<GridCell> TCalendarCells::FirstSelected() const {
    if (selected_.IsEmpty()) return std::nullopt;
    return span_.CellOfDay(selected_.FirstDay());
}

std::optional<GridCell> TCalendarCells::LastSelected() const {
    if (selected_.IsEmpty()) return std::nullopt;
    return span_.CellOfDay(selected_.LastDay());
}

bool TCalendarCells::OnMoveKey(const tKitEvent& event) {
    if (event.key != Key::Tab && event.key != Key::BackTab) return TTableData::OnMoveKey(event);
    // During a mouse selection Tab is swallowed, so that the focus does not leave halfway through
    // it.
    if (Selector().IsMouseDown()) return true;
    // Ends the selection in progress first; the false then leaves Tab unhandled here, so that it
    // can move the focus.
    Selector().Finish();
    return false;
}

void TCalendarCells::ShowSelectionDates() {
    // The cast gives null without a parent or with one of another type, so the cells also work
    // outside a frame.
    if (auto* calendar = dynamic_cast<TTableHeader*>(Parent())) calendar->InvalidateFooter();
}

}  // namespace hv
