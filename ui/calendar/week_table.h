#pragma once

#include "ui/calendar/week_cells.h"
#include "ui/grid/table_header.h"

namespace hv {

/// The list of weeks in the Find Schedule window, with its titles.
class TWeekTable : public TTableHeader {
public:
    TWeekTable();

    TWeekCells& Weeks() const { return weeks_; }

protected:
    void DrawHeader() override;

private:
    TWeekCells& weeks_;
};

}  // namespace hv
