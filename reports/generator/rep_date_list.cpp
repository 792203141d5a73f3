/*
 * Reads everyone's details first, sorts them with the function that the derived class passed in,
 * then writes a paragraph for each.
 */
#include "reports/generator/rep_date_list.h"

#include "core/db/tables/name_table.h"

namespace hv {

MessageResult TRepDateList::Generate(TReportTemplate& source) {
    const TParagraph record = source.ReadParagraph();
    const TOpen<TDPersInfo> details;
    std::vector<tPersInfoData> entries;
    int steps = 0;
    for (const tNameData& name : people_) {
        entries.push_back(DetailsOf(details, name.personId));
        // A person takes two steps, one read and one written, so halving keeps progress within the
        // number of people: 10 people end the first loop at 5 and the second at 10.
        if (IsCancelledAt(++steps / 2)) return MBR_CANCEL;
    }

    sort_(entries);
    for (const tPersInfoData& entry : entries) {
        SetPerson(entry.personId);
        info_ = entry;
        WriteParagraph(record);
        if (IsCancelledAt(++steps / 2)) return MBR_CANCEL;
    }
    return MBR_PROCEED;
}

}  // namespace hv
