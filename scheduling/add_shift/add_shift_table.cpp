/*
 * Sets up the grid's cells and draws a header of two lines, in which group titles span the columns
 * that the lower titles name one by one.
 */
#include "scheduling/add_shift/add_shift_table.h"

namespace hv {

TAddShiftTable::TAddShiftTable(TPersHrsSchedCmd& hoursCmd, TAddShiftCmd& addCmd)
    : TCodeColumnTable({.header = 2 * metrics::kGridRowHeight + 1}, Config().state.addShiftShowWhat),
      cells_(AddCells<TAddShiftCells>(*this, hoursCmd, addCmd)) {
    AddShowMenu(TAddShiftCells::kCode, Choices::WithSchedule);
}

void TAddShiftTable::DrawHeader() {
    using enum TAddShiftCells::Column;
    DrawTitle("Name", kName, kName);
    DrawTitle("Availability", kAvailStart, kAvailEnd, TitleLine::Upper);
    DrawTitle("Typical Schedule", kTypicalStart, kTypicalHours, TitleLine::Upper);
    DrawTitle("Actual Schedule", kDate, kHours, TitleLine::Upper);
    // The nine titles fall on consecutive columns from kAvailStart to kHours, so their order must
    // follow the Column enum.
    DrawTitles({"Start", "End", "Start", "End", "Hours", "Date", "Start", "End", "Hours"}, kAvailStart,
               TitleLine::Lower);
    DrawDividers({kCode, kAvailEnd, kTypicalHours});
}

}  // namespace hv
