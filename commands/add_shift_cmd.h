#pragma once

#include "commands/shift_edit_text_cmd.h"

namespace hv {

/// The Add Shift window's command. Its Add makes a shift on the shown day, in the filter's schedule, out of
/// each of the typical-week rows. Availability is not checked: the window shows it.
class TAddShiftCmd : public TShiftEditTextCmd {
public:
    TAddShiftCmd();

    /// The rows to schedule. The window fills them before it runs Add.
    TPersHrsList& Rows() { return rows_; }

    /// The shifts of the filter's people around the shown day, by person and start. The window loads them;
    /// `Notify` keeps them, and the selection among them, up to date.
    TShiftList& ActualShifts() { return actualShifts_; }
    const TShiftList& ActualShifts() const { return actualShifts_; }

    EditResult DoAdd() override;
    EditResult UndoAdd() override { return Revert(); }

    void UpdateMenus() override;
    void UpdateUndoItem() override;
    void Notify(const ChangeNote& note) override;

private:
    bool BuildShifts();

    TShiftList actualShifts_{ShiftOrder::ByPerson};
    TPersHrsList rows_;
};

}  // namespace hv
