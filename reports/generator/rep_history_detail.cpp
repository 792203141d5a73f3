/*
 * Gathers runs of history records for the chosen people and writes them in groups, a group being
 * neighbouring runs of one person. SelectRecords fills runs_, whose order was set at construction.
 * Generate walks it and keeps the current run and the sums in members, from which FieldValue
 * answers the keywords.
 */
#include "reports/generator/rep_history_detail.h"

#include "core/db/tables/history_table.h"
#include "reports/report_records.h"

namespace hv {

int TRepHistoryDetail::SelectRecords() {
    const TOpen<TDHistory> table(HistoryTableOf(Descriptor().DataKind()));
    // The predicate also collects: a person's runs go into runs_ while people without records are
    // dropped. It must therefore run just once for each person.
    people_.RemoveIf([&](const tNameData& name) {
        const THistoryList records = HistoryOf(table, name.personId, selection_, HistoryOrder::ByCode);
        InsertRuns(records, runs_);
        return records.IsEmpty();
    });
    return people_.Count();
}

MessageResult TRepHistoryDetail::Generate(TReportTemplate& source) {
    const TParagraph firstRun = source.ReadParagraph();
    const TParagraph furtherRun = source.ReadParagraph();
    const TParagraph tail = source.ReadParagraph();
    std::int64_t done = 0;
    // The inner loop moves the iterator. In the order by day a person may come back in a later
    // group, whose sums start afresh.
    for (auto run = runs_.begin(); run != runs_.end();) {
        SetPerson(run->personId);
        groupRuns_ = groupHalfDays_ = 0;
        for (; run != runs_.end() && run->personId == name_.personId; ++run) {
            run_ = *run;
            groupHalfDays_ += HalfDaysOf(run_);
            totalHalfDays_ += HalfDaysOf(run_);
            WriteParagraph(++groupRuns_ == 1 ? firstRun : furtherRun);
        }
        WriteParagraph(tail);
        done += groupRuns_;
        // Progress is counted in people, so the runs are scaled: 30 of 120 runs done with 20
        // people gives 5. The 64 bits of done leave room for the product.
        if (IsCancelledAt(done * people_.Count() / runs_.Count())) return MBR_CANCEL;
    }
    return MBR_PROCEED;
}

std::string TRepHistoryDetail::FieldValue(Field field) {
    using enum Field;
    switch (field) {
        case VacCode: return EscapeText(HistoryCodeName(Descriptor().DataKind(), run_.code));
        case VacDays: return HalfDaysText(HalfDaysOf(run_));
        case VacStartDate: return TDateTime(run_.firstDay, 0).Format(DTF_DATE);
        case VacEndDate: return TDateTime(run_.lastDay, 0).Format(DTF_DATE);
        case VacTotal: return HalfDaysText(totalHalfDays_);
        case VacNameTotal: return NameTotal();
        case VacCount: return std::to_string(runs_.Count());
        default: return TReport::FieldValue(field);
    }
}

std::string TRepHistoryDetail::NameTotal() const {
    // For a single run the sum would only equal that run's own days.
    if (groupRuns_ < 2) return {};
    return R"(\pard\s4\tqr\tx5904\tqr\tx6624\tab Total Days for )" + EscapeText(name_.LastFirstName()) +
           ":\\tab " + HalfDaysText(groupHalfDays_) + "\\par";
}

}  // namespace hv
