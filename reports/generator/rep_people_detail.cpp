/*
 * Loads a person's details and typical week, then writes a head, a line for each day and a tail.
 */
#include "reports/generator/rep_people_detail.h"

#include "core/db/tables/name_table.h"
#include "core/db/tables/pers_hrs_table.h"
#include "reports/report_records.h"

namespace hv {
namespace {

// The twips that a person's block is reckoned to take.
constexpr int kHeadAndTailHeight = 1600;
constexpr int kDayHeight = 280;

}  // namespace

MessageResult TRepPeopleDetail::Generate(TReportTemplate& source) {
    const TParagraph head = source.ReadParagraph();
    const TParagraph dayLine = source.ReadParagraph();
    const TParagraph tail = source.ReadParagraph();
    const TOpen<TDPersInfo> details;
    TOpen<TDPersHrs> weeks;
    return ForEachPerson([&] {
        info_ = DetailsOf(details, name_.personId);
        week_.Clear();
        weeks.LoadPerson(name_.personId, week_);
        hours_.CalcFromShifts(week_);
        // The head is written before the loop sets any day, so it gets the first one, or a blank
        // day if the week is empty. Without this the last day of the person before would still
        // stand here.
        typicalDay_ = week_.IsEmpty() ? tPersHrsData{} : *week_.Front();

        WriteParagraph(head);
        for (const tPersHrsData& day : week_) {
            typicalDay_ = day;
            WriteParagraph(dayLine);
        }
        WriteParagraph(tail);
    });
}

std::string TRepPeopleDetail::FieldValue(Field field) {
    if (field != Field::CondSpace) return TReport::FieldValue(field);
    // The reckoned height of the whole block: a week of 5 days gives 1600 + 280 * 5 = 3000 twips.
    // The person's week must be loaded by then.
    return "\\pageif" + std::to_string(kHeadAndTailHeight + kDayHeight * week_.Count());
}

}  // namespace hv
