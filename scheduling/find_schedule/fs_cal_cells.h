#pragma once

#include "scheduling/calendar/shift_cal_cells.h"

namespace hv {

class TFindSchedCmd;

/// The days of the Find Schedule window's calendar. The selected ones are the command's chosen days.
class TFSCalCells : public TShiftCalCells {
public:
    /// The command must outlive the cells.
    TFSCalCells(TFindSchedCmd& command, DayNumber centre, int shownRows);

    void Notify(const ChangeNote& note) override;
    void SelectionDone() override;
    void CellDoubleClicked(GridCell cell) override;

private:
    void FollowCommand();

    TFindSchedCmd& command_;
};

}  // namespace hv
