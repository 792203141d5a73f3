#pragma once

#include "commands/pers_hrs_cmd.h"

namespace hv {

/// The "< Update" of the Add Shift window: makes a shift's times a person's typical ones for a weekday. Call
/// `SetSource`, then run Copy to write over the row or Add to add another.
class TPersHrsCopyCmd : public TPersHrsCmd {
public:
    explicit TPersHrsCopyCmd(TEditMenu* owner = nullptr);

    /// The shift whose times are taken, and the person's row for that weekday, which becomes the selection.
    void SetSource(const tShiftData& shift, const tPersHrsData& target);

    EditResult DoCopy() override;
    EditResult UndoCopy() override { return UndoChange(); }
    EditResult DoAdd() override;

    void UpdateMenus() override;
    void UpdateUndoItem() override;

private:
    void LoadTargetsWeek();
    TPersHrsList RowOfShift(const tPersHrsData& target) const;

    tShiftData shift_;
    tPersHrsData target_;
};

}  // namespace hv
