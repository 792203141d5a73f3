/*
 * Draws the frame around a grid of days and turns clicks on it into selections. Nothing about the
 * view is stored here: the years, the month buttons and the footer dates are worked out from the
 * cells' scroll position, span and selection at each drawing. A click uses the same rectangles as
 * the drawing, so what is seen and what reacts agree. The cells must therefore be in place before
 * the frame is drawn or clicked.
 */
#include "ui/calendar/calendar.h"

#include <algorithm>

#include "core/services/messages.h"
#include "texts/calendar.h"
#include "texts/date_time.h"

namespace hv {
namespace {

// This and `kGrooveY` count from the bottom of the caption strip, so `captionHeight_` is added
// wherever they are used.
constexpr int kYearTop = 5;
constexpr int kGrooveY = 26;
constexpr int kLetterStep = 11;
constexpr int kFooterTextInset = 4;

}  // namespace

TCalendar::TCalendar() : TTableHeader({.header = kHeaderHeight, .left = kLeftMargin}) {}

TCalendarCells& TCalendar::Days() const {
    // A grid that is not a `TCalendarCells` throws `std::bad_cast` here.
    return dynamic_cast<TCalendarCells&>(Grid());
}

void TCalendar::SetCaption(std::string caption, int height) {
    caption_ = std::move(caption);
    captionHeight_ = height;
    // Built from the constant and not from the present header, so a second call replaces the
    // height instead of adding to it: a height of 20 gives 68 each time. The footer is passed on,
    // so this and `ShowFooter` can come in either order.
    SetStrips({.header = kHeaderHeight + height, .footer = Strips().footer, .left = kLeftMargin});
}

void TCalendar::ShowFooter() {
    SetStrips({.header = Strips().header, .footer = 2 * metrics::kGridRowHeight, .left = kLeftMargin});
}

int TCalendar::FirstShownYear() const {
    return Days().Span().DateOfRow(Days().ScrollPos()).year;
}

int TCalendar::LastShownYear() const {
    // The view can have more rows than the data, so the last shown row is held to the last one
    // that exists. The clamp needs at least one data row.
    const int lastRow = std::clamp(Days().DataRowOf(Days().ShownRows() - 1), 0, Days().DataRows() - 1);
    return Days().Span().DateOfRow(lastRow).year;
}

std::string TCalendar::YearTitle() const {
    const std::string first = std::to_string(FirstShownYear());
    return LastShownYear() > FirstShownYear() ? first + '-' + std::to_string(LastShownYear()) : first;
}

Rect TCalendar::YearRect() const {
    // The label is measured in the font that `DrawHeader` draws it with; in another font the box
    // would not fit the title.
    const auto font = Pen().UseFont(kBoldFont);
    const Rect label = Pen().RaisedLabelBox(0, captionHeight_ + kYearTop, YearTitle());
    // Centred over the day columns, not the whole frame: for columns 140 wide and a label of 60,
    // the shift is 20 + 40 = 60.
    return label.Moved(kLeftMargin + (Days().Columns().TotalWidth() - label.Width()) / 2, 0);
}

Rect TCalendar::MarginRect() const {
    return {0, CellsRect().top, kLeftMargin - 1, CellsRect().bottom};
}

int TCalendar::RowTop(int row) const {
    return CellsRect().top + Days().ShownRowOf(row) * Days().RowHeight();
}

void TCalendar::FollowCells() {
    TTableHeader::FollowCells();
    // The year title and the month buttons depend on the scroll position, so both are repainted
    // when the cells move.
    InvalidateHeader();
    Invalidate(Pen().AddMargins(MarginRect()));
}

void TCalendar::DrawHeader() {
    PENWORK& pen = Pen();
    if (captionHeight_ > 0) {
        const Rect strip = Rect::At(0, 0, pen.DrawWidth(), captionHeight_ + 1);
        pen.DrawTextIn(strip, caption_, Alignment::Centre);
        pen.DrawRect(strip);
    }
    DrawGroove(captionHeight_ + kGrooveY);

    // The titles follow the day on which the span starts its weeks. For Monday, 1, the last column
    // gives (1 + 6) % 7 = 0, which is Sunday.
    const int firstWeekday = TDateTime(Days().Span().Row(0).weekStart, 0).WeekDay();
    for (int column = 0; column < kDaysPerWeek; ++column) {
        Rect box = TitleRect(column, column);
        box.top = captionHeight_ + kGrooveY + 2;
        const std::string& name = MessageText(Msg::SundayShort + (firstWeekday + column) % kDaysPerWeek);
        pen.DrawTextIn(box, name.substr(0, 1), Alignment::Centre);
    }
    const auto font = pen.UseFont(kBoldFont);
    pen.DrawRaisedLabel(YearRect(), YearTitle(), true);
}

void TCalendar::DrawRowHeaders() {
    const CalendarSpan& span = Days().Span();
    // The first month may begin above the view, and its button is still drawn at full height; the
    // clip keeps it out of the header.
    const auto clip = Pen().ClipTo(MarginRect());
    for (int row = Days().ScrollPos(); Days().IsRowShown(row) && Days().HasRow(row); ++row) {
        const int firstRow = span.RowOfDay(span.MonthStart(row));
        // Jumps to the month's last row, so that the loop's increment lands on the next month.
        // With a month in rows 4 to 8 and the view starting at 6, the button covers 4 to 8 and the
        // loop goes on at 9.
        row = span.RowOfDay(span.MonthEnd(row));
        DrawMonth(firstRow, row);
    }
    Pen().DrawRect({0, MarginRect().top - 1, kLeftMargin - 1, MarginRect().bottom});
}

// A month is a raised button as high as its rows, with its name written downwards.
void TCalendar::DrawMonth(int firstRow, int lastRow) {
    PENWORK& pen = Pen();
    // Leaves room for the black line below: if the next month starts at 100, the button ends at 97
    // and the line takes 98 and 99.
    const Rect button{1, RowTop(firstRow), kLeftMargin - 2, RowTop(lastRow + 1) - 3};
    pen.DrawRaisedBox(button);
    pen.FillRect({0, button.bottom + 1, kLeftMargin - 1, button.bottom + 2}, Colour::Black);

    const std::string& name = MessageText(Msg::JanuaryShort + (Days().Span().DateOfRow(firstRow).month - 1));
    // Centres the column of letters: three letters take 33, so in a button 60 high they start 13 -
    // 1 = 12 below its top.
    int y = button.top + (button.Height() - static_cast<int>(name.size()) * kLetterStep) / 2 - 1;
    for (const char letter : name) {
        const std::string text(1, letter);
        pen.DrawText((kLeftMargin - pen.TextWidth(text)) / 2, y, text);
        y += kLetterStep;
    }
}

void TCalendar::DrawFooter() {
    if (Strips().footer == 0) return;
    const Rect footer = FooterRect();
    const int middle = footer.Centre().y;
    const TDayRangeList& selected = Days().SelectedDays();
    // Both lines include `middle`, so their frames share one border there.
    DrawSelectionDate({0, footer.top - 1, footer.right, middle}, Msg::CalendarFirstDate, selected.FirstDay());
    DrawSelectionDate({0, middle, footer.right, footer.bottom}, Msg::CalendarLastDate, selected.LastDay());
}

void TCalendar::DrawSelectionDate(const Rect& line, MessageId label, int day) {
    PENWORK& pen = Pen();
    Rect value = line;
    // The wider of the two labels sets the left edge for both lines, so the value boxes stand
    // under each other.
    value.left += pen.MaxTextWidth({Msg::CalendarFirstDate, Msg::CalendarLastDate}) + 2 * kFooterTextInset;
    pen.DrawTextIn(line.Moved(kFooterTextInset, 0), MessageText(label));
    pen.FillRect(value, Colour::White);
    pen.DrawRect(value);
    pen.DrawRect(line);
    // `kEnd` stands for no day and leaves the box blank.
    if (day != TDayRangeList::kEnd)
        pen.DrawTextIn(value.Moved(kFooterTextInset, 0), TDateTime(day, 0).Format(DTF_LONG_DATE));
}

void TCalendar::OnMouseDown(const MouseEvent& mouse) {
    ReleaseMouseCapture();
    TCalendarCells& days = Days();
    // `YearRect` and `MarginRect` are in drawing coordinates, so the margins come off the mouse
    // point first.
    const Point point = Pen().RemoveMargins(mouse.point);
    if (YearRect().Contains(point)) {
        // With two years in the title, both are selected whole, from 1 January of the first to 31
        // December of the last.
        SelectDays(TDateTime::FromDate(1, 1, FirstShownYear()).Day(),
                   TDateTime::FromDate(12, 31, LastShownYear()).Day());
    } else if (MarginRect().Contains(point)) {
        // A click below the last row counts as one on the last month.
        const int row =
            std::min(days.DataRowOf((point.y - MarginRect().top) / days.RowHeight()), days.DataRows() - 1);
        SelectDays(days.Span().MonthStart(row), days.Span().MonthEnd(row));
    } else {
        return;
    }
    // Comes after the selection is set, because subclasses act on it; a click elsewhere in the
    // frame has already returned.
    days.SelectionDone();
}

}  // namespace hv
