#pragma once

#include "commands/shift_edit_cmd.h"
#include "core/db/time_entry.h"

namespace hv {

/// A shift command whose window lets the user type the times of one shift. A grid calls `LoadShift` when its
/// editor opens, `TypeTime` or `TypeBreak` for each accepted field, and `CommitEdit` to store the result.
class TShiftEditTextCmd : public TShiftEditCmd {
public:
    /// Begins the edit of a shift as it is stored.
    void LoadShift(const tShiftData& shift);

    /// The shift as the last typing step left it.
    const tShiftData& Current() const { return current_; }

    /// What the next typing step makes of it.
    void SetEdited(const tShiftData& shift) { edited_ = shift; }

    /// Run the typing step for the text of one field. False if it is no time; the user has been told. A new
    /// start or end unlocks the breaks.
    bool TypeTime(hv::SpanEnd which, std::string_view text);
    bool TypeBreak(int n, std::string_view text);

    /// Whether any time of the current shift differs from the stored one.
    bool IsEditChanged() const { return ChangedParts() != 0; }

    /// Stores the current shift as a change that runs at once. If its start or end changed, the breaks that
    /// were not typed are placed anew. Afterwards the current shift is the stored one, changed or not.
    EditResult CommitEdit();

    EditResult DoTyping() override;
    EditResult UndoTyping() override;

protected:
    TShiftEditTextCmd();

    /// A paste lands on the shown day.
    TDayRangeList DayRange() const override { return ClipboardDaysFrom(MidTime().Day()); }

private:
    PartMask ChangedParts() const;
    void TypeStep(const tShiftData& typed);

    tShiftData stored_;
    tShiftData previous_;
    tShiftData current_;
    tShiftData edited_;
};

}  // namespace hv
