#pragma once

#include "ui/calendar/calendar_cells.h"
#include "ui/grid/table_header.h"

namespace hv {

/// The frame of a calendar: the year and the weekdays above the days, the months' names beside them. A click
/// on the year or a month selects it. Give it a `TCalendarCells`, or a subclass, with `AddCells`.
class TCalendar : public TTableHeader {
public:
    static constexpr int kHeaderHeight = 48;
    static constexpr int kLeftMargin = 20;

    TCalendar();

    TCalendarCells& Days() const;
    void SelectDays(int first, int last) { Days().SelectDays(first, last); }

    /// Adds a strip with a caption above the year.
    void SetCaption(std::string caption, int height);
    /// Adds a footer that shows the first and the last selected date.
    void ShowFooter();

    /// The year of the rows in view, or their first and last year.
    std::string YearTitle() const;
    /// Where the year and the months' names are, in the coordinates of the drawing area.
    Rect YearRect() const;
    Rect MarginRect() const;

    void FollowCells() override;

protected:
    void DrawHeader() override;
    void DrawRowHeaders() override;
    void DrawFooter() override;
    void OnMouseDown(const MouseEvent& mouse) override;

private:
    int FirstShownYear() const;
    int LastShownYear() const;
    int RowTop(int row) const;
    void DrawMonth(int firstRow, int lastRow);
    void DrawSelectionDate(const Rect& line, MessageId label, int day);

    std::string caption_;
    int captionHeight_ = 0;
};

}  // namespace hv
