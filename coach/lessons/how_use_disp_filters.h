#pragma once

#include <string>

#include "coach/lessons/coach_fs.h"

namespace hv {

/// "How to Use Display Filters": counts what the criteria of Find Schedule match while the user tries them
/// out, and says why if that is nothing.
class TCoachHowUseDispFilters : public TCoachFS {
public:
    TCoachHowUseDispFilters();

private:
    int Step(const tCoachEvent& event) override;
    void Describe(const TFindSchedCmd& search);
    int ChooserOpened(const tCoachEvent& event);

    std::string advice_;
};

}  // namespace hv
