/*
 * Splits the selected days into chart pages and draws them on request. CountPages loads each day
 * to find how many rows it has and notes a day and first row for each page; Print then has
 * DrawPage look these up by index. Both go through LoadDay, which keeps one day's rows and totals.
 */
#include "reports/chart/shift_chart.h"

#include "core/db/tables/shift_table.h"
#include "core/lists/shift_list.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "reports/report_records.h"
#include "texts/report_window.h"
#include "texts/shell.h"

namespace hv {

TShiftChart::TShiftChart(const tSelectionData& selection)
    : selection_(selection), filter_(selection.filter) {}

MessageResult TShiftChart::CountPages() {
    pages_.clear();
    if (selection_.from.IsEmpty()) return MBR_PROCEED;
    const int end = SelectionEnd(selection_).Day();
    TProgressDialog progress(Msg::ShiftChartTitle, MessageText(Msg::CountingChartPages), Cancellable::Yes);
    progress.Start(end - selection_.from.Day());
    for (int day = selection_.from.Day(); day < end; ++day) {
        LoadDay(day);
        // A day with 100 rows gives pages that start at rows 0, 44 and 88, and a day without rows
        // gives none.
        for (int row = 0; row < std::ssize(rows_); row += TChartPage::kRows) pages_.push_back({day, row});
        if (progress.Advance() == MBR_CANCEL) return MBR_CANCEL;
    }
    return MBR_PROCEED;
}

PrintResult TShiftChart::Print(TPrinter& printer) {
    return printer.PrintPages("Halvora Printing", PageCount(),
                              [&](int page) { DrawPage(printer.Device(), page); });
}

void TShiftChart::LoadDay(int day) {
    // The filter and report stay as constructed, so the day alone tells whether the loaded rows
    // still fit.
    if (day == day_) return;
    const bool byName = selection_.report == ReportId::ShiftChartByName;
    const TDateTime midnight(day, 0);
    TShiftList shifts(byName ? ShiftOrder::ByName : ShiftOrder::ByDate);
    TOpen<TDShift>().LoadForFilter(shifts, midnight, midnight.PlusDays(1), filter_, SpanMode::Overlap);

    day_ = day;
    counts_ = TSlotCounts(shifts, midnight.TotalMinutes(), TChartPage::kSlotMinutes, TChartPage::kSlots);
    rows_.clear();
    for (const tShiftData& shift : shifts) {
        // By name, only neighbouring shifts of a person are joined, so this relies on the list's
        // order. Otherwise each shift gets its own row.
        if (!byName || rows_.empty() || rows_.back().front().personId != shift.personId) rows_.emplace_back();
        rows_.back().push_back(shift);
    }
}

void TShiftChart::DrawPage(print::Printer& device, int index) {
    const auto [day, firstRow] = pages_[index];
    LoadDay(day);
    TChartPage page(device, day);
    page.DrawForm(filter_, index + 1);

    const int rowsLeft = static_cast<int>(rows_.size()) - firstRow;
    for (int row = 0; row < std::min(rowsLeft, TChartPage::kRows); ++row)
        page.DrawRow(row, rows_[firstRow + row]);
    // Only a day's last page has totals, and they cover the whole day.
    if (rowsLeft <= TChartPage::kRows) page.DrawTotals(counts_);
}

}  // namespace hv
