#pragma once

#include "core/services/ids.h"
#include "ui/view.h"

namespace hv {

/// Shows one day as a long date in a sunken label. It is made at (0, 0), wide enough for any date.
class TDateScroll : public TView {
public:
    TDateScroll();

    DayNumber Day() const { return day_; }
    void SetDay(DayNumber day);

protected:
    void Paint(const Rect& area) override;

private:
    std::string DateText() const;

    DayNumber day_;
};

}  // namespace hv
