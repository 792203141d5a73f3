/*
 * Sets up the Scheduler's grid, draws its two-line header and fits it to the height it is given.
 * Its cells work from the window's own command and list of weeks, so they see changes made there.
 */
#include "scheduling/scheduler/sched_table.h"

namespace hv {
namespace {

constexpr GridStrips kWithHeader{.header = DialogScaleY(29)};

}  // namespace

TSchedTable::TSchedTable(TSchedCmd& command, const THoursList& personWeeks)
    : TCodeColumnTable(kWithHeader, Config().state.sched.gridShow),
      cells_(AddCells<TSchedCells>(*this, command, personWeeks)) {
    SetFrame(Relief::Sunken, static_cast<FrameSides>(FRAME_TOP | FRAME_LEFT | FRAME_RIGHT));
    AddShowMenu(TSchedCells::kCode, Choices::WithSchedule);
}

void TSchedTable::FitHeight(int height) {
    // A height of just the top margin and the header still keeps the header, with no rows under
    // it.
    const bool hasHeader = height >= Pen().GetMargins().top + kWithHeader.header;
    SetStrips(hasHeader ? kWithHeader : GridStrips{});
    SetShownRows(hasHeader ? RowsInHeight(height) : 0);
}

void TSchedTable::DrawHeader() {
    using enum TSchedCells::Column;
    const Rect name = TitleRect(kName, kName);
    Pen().DrawTextIn(name.Shrunk(2), "Name");
    DrawTitle("Date", kDate, kDate);
    DrawTitle("Work Schedule", kStart, kEnd, TitleLine::Upper);
    DrawTitle("Breaks", kFirstBreak, kThirdBreak, TitleLine::Upper);
    DrawTitle("Scheduled Hours", kShiftHours, kWeekHours, TitleLine::Upper);
    // One title for each column from `kStart` on, so their order must be that of the columns.
    DrawTitles({"Start", "End", "First", "Second", "Third", "Shift", "Week"}, kStart, TitleLine::Lower);
    DrawDividers({kCode, kDate, kEnd, kThirdBreak});
}

}  // namespace hv
