/*
 * Joins the shift rows to a grid with a code column. The constructor adds the cells, passing
 * itself as the table that supplies their code texts, and puts a show menu on the code column,
 * whose title DrawHeader leaves empty.
 */
#include "scheduling/schedule_list/sched_list_table.h"

namespace hv {

TSchedListTable::TSchedListTable(TSchedListCmd& command)
    : TCodeColumnTable({.header = metrics::kComboHeight + 6}, Config().state.schedListShow),
      cells_(AddCells<TSchedListCells>(*this, command)) {
    AddShowMenu(TSchedListCells::kCode, Choices::WithoutSchedule);
}

void TSchedListTable::DrawHeader() {
    using enum TSchedListCells::Column;
    Pen().DrawRaisedBox(HeaderRect().Shrunk(1));
    DrawTitles({"Name", "Date", "Start", "End", "Schedule", "", "Hours"});
    DrawDividers({kName, kDate, kEnd, kSchedule, kCode});
}

}  // namespace hv
