/*
 * Numbers each new person one above the highest id in use, so gaps lower down are not filled: with
 * ids 1, 2 and 7 the next is 8.
 */
#include "core/db/tables/name_table.h"

#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "texts/database.h"
#include "texts/services.h"

namespace hv {

PersonId TDName::HighestId() {
    TOpen<TDName> names;
    names.record.personId = kLastPersonId;
    // Searching downwards from the last possible id finds the highest one stored. A negative id
    // counts as 0, so the first person gets 1.
    return names.FindLE() == TBL_OK ? std::max<PersonId>(names.record.personId, 0) : 0;
}

TableResult TDName::AddRecord() {
    const PersonId highest = HighestId();
    if (highest == kLastPersonId) {
        ShowMessageText(Msg::TableErrorTitle, MessageText(Msg::NoPersonIdLeft, record.FullName()));
        return TBL_ERROR;
    }
    record.personId = static_cast<PersonId>(highest + 1);
    return TRecordTable::AddRecord();
}

}  // namespace hv
