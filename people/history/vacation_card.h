#pragma once

#include "people/history/history_card.h"

namespace hv {

/// The Time Away card. A day holds one whole day, or two half days of different codes.
class TVacationCard : public THistoryCard {
public:
    TVacationCard(const Rect& bounds, TEditMenu& menu);

private:
    bool BlocksAdding(const THistoryData& record) const override;
};

}  // namespace hv
