#pragma once

#include "people/history/history_card.h"

namespace hv {

/// The Attendance card. A day can have any number of codes, each once.
class TAttendanceCard : public THistoryCard {
public:
    TAttendanceCard(const Rect& bounds, TEditMenu& menu);

private:
    bool BlocksAdding(const THistoryData& record) const override;
};

}  // namespace hv
