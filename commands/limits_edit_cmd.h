#pragma once

#include <optional>

#include "commands/label_edit_cmd.h"
#include "commands/limit_rules.h"

namespace hv {

/// Edits the schedule types and their limits. A change is carried into the shifts, typical weeks and weekly
/// hours that depend on it, all or nothing. Only typing can be undone.
class TLimitsEditCmd : public TLabelEditCmd {
public:
    TLimitsEditCmd(TEditMenu* owner, CodeId scheduleType);

    /// The limits of the type that is shown, as they are stored and as the user is editing them.
    const tLimitsData& StoredLimits() const { return stored_; }
    tLimitsData& EditedLimits() { return edited_; }
    const tLimitsData& EditedLimits() const { return edited_; }

    /// Takes both from the store.
    void LoadLimits(CodeId scheduleType);

    /// What has been edited: `LimitBit`s, and the `BreakChange` bits of all rules together.
    unsigned CompareLimits() const { return CompareLimitValues(stored_, edited_); }
    unsigned CompareBreaks() const;

    /// Whether to go on. They ask if stored data would change; a type that people have cannot be deleted.
    bool ConfirmChange() const;
    bool ConfirmDelete() const;

    /// Copy keeps the stored limits; Paste stores them for the type that is shown then.
    EditResult DoCopy() override;
    EditResult DoPaste() override;

    /// Deletes the type with its limits and its shifts.
    EditResult DoDelete() override;

    /// Stores the typed name if there is one, else the edited limits. Limits that are not stored are put
    /// back to the stored ones.
    EditResult DoChange() override;

    /// Adds `Edited()` as a type with the default limits.
    EditResult DoAdd() override;

    void UpdateMenus() override;
    bool CanPaste() const override { return copied_.has_value(); }

    /// Also loads the limits when another type has been selected, and after a full reload.
    void Notify(const ChangeNote& note) override;

private:
    bool HasInverse(CommandId code) const override { return code == CMD_TYPING; }

    EditResult StoreEditedLimits();

    tLimitsData stored_;
    tLimitsData edited_;
    std::optional<tLimitsData> copied_;
};

}  // namespace hv
