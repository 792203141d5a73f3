/*
 * Looks up each person's details, keeps them in info_ for the keywords, and writes the same
 * template paragraph for everyone.
 */
#include "reports/generator/rep_person_list.h"

#include "core/db/tables/name_table.h"
#include "reports/report_records.h"

namespace hv {

MessageResult TRepPersonList::Generate(TReportTemplate& source) {
    const TParagraph record = source.ReadParagraph();
    const TOpen<TDPersInfo> details;
    return ForEachPerson([&] {
        info_ = DetailsOf(details, name_.personId);
        WriteParagraph(record);
    });
}

}  // namespace hv
