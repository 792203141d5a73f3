/*
 * Writes a line for each person with half days summed by history code, and keeps sums over
 * everyone. The constructor fixes the columns and their places. Generate works out each column's
 * personal sum before it writes a line, and adds it to the running total. FieldValue builds a
 * keyword's value by joining what the columns have for it.
 */
#include "reports/generator/rep_history_summary.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/history_table.h"
#include "reports/report_records.h"

namespace hv {
namespace {

constexpr int kMaxColumns = 10;

// In twips.
constexpr int kColumnsLeft = 2020;
constexpr int kColumnsWidth = 8680;
constexpr int kLabelGap = 72;

}  // namespace

TRepHistorySummary::TRepHistorySummary(ReportId report) : TReport(report) {
    const TLabelList& codes = Store().LabelList(HistoryCodesOf(KindOfReport(report)));
    const int count = std::min(codes.Count(), kMaxColumns);
    // The width is cut into one part more than there are columns, so that the last centre stays
    // inside it: 4 columns give parts of 8680 / 5 = 1736 twips and centres at 3756, 5492, 7228 and
    // 8964.
    for (int i = 0; i < count; ++i)
        columns_.push_back({*codes.At(i), kColumnsLeft + (i + 1) * (kColumnsWidth / (count + 1))});
}

MessageResult TRepHistorySummary::Generate(TReportTemplate& source) {
    const TParagraph line = source.ReadParagraph();
    const TOpen<TDHistory> table(HistoryTableOf(Descriptor().DataKind()));
    return ForEachPerson([&] {
        const THistoryList records = HistoryOf(table, name_.personId, selection_, HistoryOrder::ByDay);
        // A record whose code has no column counts nowhere, not even in the totals.
        for (tSummaryColumn& column : columns_) {
            column.personHalfDays = 0;
            for (const THistoryData& record : records)
                if (record.code == column.code.code) column.personHalfDays += HalfDaysOf(record);
            column.totalHalfDays += column.personHalfDays;
        }
        WriteParagraph(line);
    });
}

std::string TRepHistorySummary::FieldValue(Field field) {
    std::string value = TReport::FieldValue(field);
    for (std::size_t i = 0; i < columns_.size(); ++i) value += ColumnValue(field, columns_[i], i % 2 == 0);
    return value;
}

std::string TRepHistorySummary::ColumnValue(Field field, const tSummaryColumn& column, bool inTopRow) const {
    using enum Field;
    // The labels stand in two rows by turns. A column's limits bound the labels of its neighbours in its row.
    const int reach = kColumnsWidth / static_cast<int>(columns_.size()) + kLabelGap;
    const auto at = [&](int offset) { return std::to_string(column.position + offset); };
    if (field == (inTopRow ? HistLabelsTop : HistLabelsBottom))
        return "\\tab " + EscapeText(column.code.name);
    // With 4 columns reach is 8680 / 4 + 72 = 2242, so the column centred on 3756 gives 5998, 3756
    // and 1514.
    if (field == (inTopRow ? HistTabsTop : HistTabsBottom))
        return "\\tl" + at(reach) + "\\tqc\\tx" + at(0) + "\\tr" + at(-reach);

    switch (field) {
        case HistLineTabs: return R"(\tqc\tldot\tx)" + at(0);
        case HistTotalTabs: return R"(\tqc\tx)" + at(0);
        case HistLine: return "\\tab " + HalfDaysText(column.personHalfDays);
        // This sum grows person by person, so it is complete only after the last person's line.
        case HistTotals: return "\\tab " + HalfDaysText(column.totalHalfDays);
        default: return {};
    }
}

}  // namespace hv
