#pragma once

#include <optional>
#include <string>

#include "coach/lessons/coach_find_sched_cmd.h"
#include "coach/lessons/coach_fs.h"

namespace hv {

/// "How to Use Display Filters": counts what the criteria of Find Schedule match while the user tries them
/// out, and says why if that is nothing.
class TCoachHowUseDispFilters : public TCoachFS {
public:
    TCoachHowUseDispFilters();

private:
    int Step(const tCoachEvent& event) override;
    /// Searches every day with the filter and keeps the result.
    const TCoachFindSchedCmd& SearchAllDays(const TSchedFilter& filter);
    void Describe(const TFindSchedCmd& search, const TCoachFindSchedCmd& allDays);
    int ChooserOpened(const tCoachEvent& event);

    std::optional<TCoachFindSchedCmd> allDays_;
    int peopleOnAllDays_ = 0;
    std::string advice_;
};

}  // namespace hv
