#include "core/lists/history_run_list.h"

#include "core/db/store.h"

namespace hv {

int THistoryRunList::Compare(const THistoryRun& added, const THistoryRun& present) const {
    const int days = added.firstDay - present.firstDay;
    if (added.personId == present.personId) return days != 0 ? days : added.code - present.code;
    if (order_ == RunOrder::ByDay && days != 0) return days;

    // The ids keep the runs of two people of one name apart.
    const int names = CompareNames(Store().NameOf(added.personId), Store().NameOf(present.personId));
    return names != 0 ? names : added.personId - present.personId;
}

}  // namespace hv
