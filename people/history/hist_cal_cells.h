#pragma once

#include "ui/calendar/calendar_cells.h"

namespace hv {

class THistoryEditCmd;

/// The days of a history card's calendar. Those with records are shaded, those of the current code bold, and
/// the selected ones are the command's.
class THistCalCells : public TCalendarCells {
public:
    /// The command must outlive the grid, and get each change note before it.
    THistCalCells(THistoryEditCmd& command, int shownRows);

    /// Marks the days anew, after the command's records or its code changed.
    void MarkDays();

    void SelectionDone() override;
    void Notify(const ChangeNote& note) override;

private:
    THistoryEditCmd& command_;
};

}  // namespace hv
