/*
 * Lays out the grid with a header of two title lines and a footer that holds a year box and the
 * total for that year. The cells and the total work from the same command; the year box passes its
 * value on to the total, and BindCommand refreshes both after a load.
 */
#include "people/history/history_table.h"

#include "commands/history_edit_cmd.h"
#include "core/services/messages.h"
#include "people/history/annual_total.h"
#include "texts/people_window.h"
#include "ui/controls/combo_box.h"
#include "ui/text_fit.h"

namespace hv {
namespace {

using enum THistoryCells::Column;

constexpr int kYearControl = 2197;
constexpr int kSmallestFooter = metrics::kControlHeight + DialogScaleY(6);

}  // namespace

THistoryTable::THistoryTable(THistoryEditCmd& command, int height, tDayRange days)
    : TTableHeader({.header = 2 * TextHeight(kNormalFont) + 10, .footer = kSmallestFooter}),
      command_(command),
      cells_(AddCells<THistoryCells>(command)) {
    SetFrame(Relief::Sunken, FRAME_ALL);
    // Only whole rows are shown, and the footer takes the height left over: if 300 is asked for
    // and the rows make the grid 290 high, the footer grows by 10. The controls come last because
    // they are centred in the final footer.
    SetShownRows(RowsInHeight(height));
    SetStrips({.header = Strips().header, .footer = kSmallestFooter + height - Height()});
    AddFooterControls(days);
}

void THistoryTable::AddFooterControls(tDayRange days) {
    const Rect footer = Pen().AddMargins(FooterRect());
    const int top = footer.top + (footer.Height() - metrics::kControlHeight) / 2;
    const auto under = [&](int first, int last) {
        const Rect columns = Pen().AddMargins(TitleRect(first, last));
        return Rect::At(columns.left - 1, top, columns.Width() + 2, metrics::kControlHeight);
    };

    std::vector<TComboItem> years;
    // Both end years are offered, and each item's value is the year itself.
    for (int year = TDateTime(days.first, 0).Year(); year <= TDateTime(days.last, 0).Year(); ++year)
        years.push_back({std::to_string(year), year});
    year_ = &Add<TComboBox>(under(kTo, kTo).left, top, under(kTo, kTo).Width() - 4, kYearControl, years);
    // The year is set before the total is made, since the total starts with the box's value.
    year_->SetValue(TDateTime::Now().Year());
    total_ =
        &Add<TAnnualTotal>(under(kCode, kDays), under(kCode, kCode).Width() - 1, command_, year_->Value());
}

void THistoryTable::BindCommand() {
    cells_.BindCommand();
    ShowTotal();
}

void THistoryTable::ShowTotal() {
    total_->Invalidate();
}

void THistoryTable::ControlCommand(int value, kit::Object* /*control*/) {
    if (value == kYearControl) total_->SetYear(year_->Value());
}

void THistoryTable::DrawHeader() {
    const bool isAttendance = command_.Kind() == HistoryKind::Attendance;
    DrawCaption(MessageText(isAttendance ? Msg::AttendanceHistoryCaption : Msg::TimeAwayHistoryCaption),
                TitleLine::Upper);
    DrawGroove(HeaderRect(TitleLine::Upper).bottom - 1);
    DrawTitles({"From", "To", isAttendance ? "Attendance Code" : "Time Away Code", "Days"}, kFrom,
               TitleLine::Lower);
}

void THistoryTable::DrawFooter() {
    Rect box = FooterRect();
    // The caption keeps to the From column, as the year box begins under the next.
    box.right = TitleRect(kFrom, kFrom).right;
    Pen().DrawTextIn(box, MessageText(Msg::AnnualTotalCaption), Alignment::Centre);
}

}  // namespace hv
