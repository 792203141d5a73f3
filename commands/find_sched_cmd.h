#pragma once

#include "commands/shift_edit_cmd.h"
#include "core/lists/hours_list.h"

namespace hv {

/// The Find Schedule window's command. It cuts, copies, deletes and pastes whole days: every shift of the
/// filter that belongs to a selected day.
class TFindSchedCmd : public TShiftEditCmd {
public:
    struct Totals {
        int shifts = 0;
        int minutes = 0;
    };

    TFindSchedCmd();

    /// The weekly totals of the filter, which the window owns and keeps up to date; may be null.
    void SetFoundTotals(const THoursList* totals) { foundTotals_ = totals; }

    /// The selected days. Setting them queues `NOTE_DAY_RANGES_CHANGED`.
    const TDayRangeList& DayRanges() const { return dayRanges_; }
    void SetDayRanges(const TDayRangeList& days);

    /// What the found totals hold on some days, or on the selected ones.
    Totals TotalsOn(const TDayRangeList& days) const;
    Totals SelectionTotals() const { return TotalsOn(dayRanges_); }
    bool HasSelection() const override { return SelectionTotals().shifts > 0; }

    /// Replace the list by the filter's shifts on the selected days, or by all its weekly totals.
    void LoadRangeShifts(TShiftList& shifts) const;
    void LoadHours(THoursList& totals) const;

    /// How many people of the filter have a shift on a selected day.
    int Search() const;

    /// Cut and Delete ask first.
    EditResult DoCut() override;
    EditResult DoCopy() override;
    EditResult DoDelete() override;

    /// One selected day takes the copied days from there on. Several must be a multiple of the copied ones,
    /// which are repeated over them.
    EditResult DoPaste() override;

    void UpdateMenus() override;

protected:
    TDayRangeList DayRange() const override;
    Extent EditExtent() const override;

private:
    bool ConfirmRange(CommandId operation) const;
    EditResult DeleteLoadedShifts();
    bool PlanPaste() const;
    bool AskPasteConflict() const;

    const THoursList* foundTotals_ = nullptr;
    TDayRangeList dayRanges_;
};

}  // namespace hv
