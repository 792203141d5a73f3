/*
 * Builds a row of typical hours from one shift and stores it through the base command. SetSource
 * must come first, as it supplies both shift and target. Copying and adding then share a path:
 * load the target's week, build the row, validate the week, and write only on MBR_PROCEED.
 */
#include "commands/pers_hrs_copy_cmd.h"

#include "core/lists/shift_list.h"

namespace hv {

TPersHrsCopyCmd::TPersHrsCopyCmd(TEditMenu* owner)
    : TPersHrsCmd(owner, NOTE_PERSHRS_SELECTED, NOTE_PERSHRS_DESELECTED) {}

void TPersHrsCopyCmd::SetSource(const tShiftData& shift, const tPersHrsData& target) {
    shift_ = shift;
    target_ = target;
    DeselectAll(SelectMode::Silent);
    Select(target, SelectMode::Silent);
}

EditResult TPersHrsCopyCmd::DoCopy() {
    LoadTargetsWeek();
    // The row is looked up afresh after the load, so its stored values are used rather than those
    // given to SetSource.
    const tPersHrsData* stored = Records().FindHours(target_.id);
    if (!stored) return EditResult::NothingDone;
    ChangedRows() = RowOfShift(*stored);
    return ValidateWeek(ChangedRows()) == MBR_PROCEED ? DoChange() : EditResult::NothingDone;
}

EditResult TPersHrsCopyCmd::DoAdd() {
    LoadTargetsWeek();
    tPersHrsData unstored = target_;
    // Only the local copy loses its id; target_ keeps its own, by which a later DoCopy finds the
    // row.
    unstored.id = kNoShift;
    NewRows() = RowOfShift(unstored);
    return ValidateWeek(NewRows()) == MBR_PROCEED ? TPersHrsCmd::DoAdd() : EditResult::NothingDone;
}

void TPersHrsCopyCmd::LoadTargetsWeek() {
    Filter().person = target_.personId;
    SetWorkGroup(target_.schedule);
    SetScheduleType(target_.scheduleType);
    Load(/*keepSelection=*/true);
}

TPersHrsList TPersHrsCopyCmd::RowOfShift(const tPersHrsData& target) const {
    TShiftList shifts;
    shifts.Add(shift_, kAllParts);
    TPersHrsList rows;
    rows.AssignShifts(shifts);
    FitRecord(*rows.First(), target, /*madeOfShift=*/true);
    return rows;
}

void TPersHrsCopyCmd::UpdateMenus() {
    TEditCmd::UpdateMenus();  // NOLINT(bugprone-parent-virtual-call): there are no rows to select here
    DisableMenuItems({CMD_CUT, CMD_COPY, CMD_DELETE, CMD_PASTE});
}

void TPersHrsCopyCmd::UpdateUndoItem() {
    ShowUndoItem(CanUndo() ? std::optional<std::string_view>("Update") : std::nullopt);
}

}  // namespace hv
