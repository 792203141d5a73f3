#pragma once

#include "commands/pers_hrs_cmd.h"

namespace hv {

/// One person's typical week, in the hours grid of the People window. It starts on the blank person.
class TPersHrsEditCmd : public TPersHrsCmd {
public:
    explicit TPersHrsEditCmd(TEditMenu* owner = nullptr);

    /// Gives all rows the person's new work group and schedule type; another type clears their breaks.
    EditResult ChangeCodes(const tNameData& before, const tNameData& after);
    EditResult UndoChangeCodes(const tNameData& restored);

    /// Follows the person's saved and removed rows; a new row is selected. A note may be passed on more than
    /// once.
    void Notify(const ChangeNote& note) override;
};

}  // namespace hv
