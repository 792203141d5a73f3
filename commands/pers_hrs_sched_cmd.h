#pragma once

#include <vector>

#include "commands/pers_hrs_cmd.h"

namespace hv {

/// The typical hours of the filter's people on one weekday, from which the Add Shift window schedules.
class TPersHrsSchedCmd : public TPersHrsCmd {
public:
    TPersHrsSchedCmd();

    /// Each person once, in the order of the selection.
    std::vector<PersonId> SelectedPersonIds() const;

    /// Follows the saved and removed rows of stored people, as far as they belong to the filter and weekday.
    void Notify(const ChangeNote& note) override;
};

}  // namespace hv
