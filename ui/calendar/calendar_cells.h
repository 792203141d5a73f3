#pragma once

#include <cstdint>

#include "core/lists/day_range_list.h"
#include "ui/calendar/calendar_span.h"
#include "ui/grid/table_data.h"

namespace hv {

/// The marks that a day of a calendar can carry.
enum class DayMark : std::uint8_t {
    Shaded = 1,   ///< A light gray background.
    Strong = 2,   ///< A bold navy number.
    HalfDay = 4,  ///< A white triangle.
};

/// The days of a `TCalendar`, and the set of them that is selected. A subclass marks days, calls
/// `RepaintCells`, and acts on `SelectionDone`.
class TCalendarCells : public TTableData {
public:
    static constexpr int kRowHeight = metrics::kGridRowHeight - 3;
    /// How far the program's calendars reach from their centre.
    static constexpr int kYearsBefore = 5;
    static constexpr int kYearsAfter = 2;

    enum class Place : std::uint8_t { Top, Middle, Bottom };

    /// Some years around `centre`, which starts in the middle of the view. `kNoDay` stands for today.
    TCalendarCells(SelectionMode mode, DayNumber centre, int yearsBefore, int yearsAfter,
                   SpanCoverage coverage, int shownRows);

    const CalendarSpan& Span() const { return span_; }
    DayNumber FirstDay() const { return span_.FirstDay(); }
    DayNumber LastDay() const { return span_.LastDay(); }
    void ScrollToDay(int day, Place place);

    const TDayRangeList& SelectedDays() const { return selected_; }
    /// Selects those of the days that lie in the span, in place of all others, and scrolls to them.
    /// A `first` of `TDayRangeList::kEnd` selects nothing.
    void SelectDays(int first, int last);
    /// Takes any set of days as the selection, without scrolling.
    void SetSelectedDays(const TDayRangeList& days);

    // Marks. Days outside the span have none and take none. Nothing shows until `RepaintCells`.

    void MarkDay(int day, DayMark mark);
    bool HasMark(int day, DayMark mark) const;
    void ClearMarks();
    void ClearMarks(int first, int last);

    int DataRows() const override { return span_.Rows(); }
    bool EndsGroup(int row) const override { return span_.Row(row).endsMonth; }
    std::string CellText(GridCell cell) const override;
    TextStyle CellStyle(GridCell cell) const override;
    Mark CellMark(GridCell cell) const override;
    Colour CellForeColor(GridCell cell) const override;
    Colour CellBackColor(GridCell cell) const override;
    Colour SelectedForeColor(GridCell cell) const override { return CellForeColor(cell); }
    Colour SelectedBackColor(GridCell cell) const override;
    bool CanHaveCursor(GridCell cell) const override { return span_.DayAt(cell).has_value(); }
    bool IsSelected(GridCell cell) const override;
    void ClearSelection() override;
    void SelectRange(CellRange range) override;
    void UnselectRange(CellRange range) override;
    std::optional<GridCell> FirstSelected() const override;
    std::optional<GridCell> LastSelected() const override;
    /// Tab leaves a calendar at once, so that the days stay selected on the way to a button.
    std::optional<GridCell> KeyToCell(Key key) const override;

protected:
    bool HasMark(GridCell cell, DayMark mark) const;

    /// Tab leaves at once, where walking along the week would give up the chosen days.
    bool OnMoveKey(const tKitEvent& event) override;

private:
    void ShowSelectionDates();

    CalendarSpan span_;
    std::vector<std::uint8_t> marks_;
    TDayRangeList selected_;
};

}  // namespace hv
