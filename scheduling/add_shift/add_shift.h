#pragma once

#include "commands/add_shift_cmd.h"
#include "commands/pers_hrs_copy_cmd.h"
#include "commands/pers_hrs_sched_cmd.h"
#include "scheduling/filter_choice.h"
#include "shell/hv_window.h"

namespace hv {

class TAddShiftCells;
class TAddShiftTable;
class TOptions;
class TSelection;

/// The Add Shift window: the typical shifts of the Scheduler's day beside the scheduled ones, to make either
/// out of the other. It follows the Scheduler's day and filter, and lives only while the Scheduler does.
class TAddShift : public THVWindow {
public:
    TAddShift();

    /// Whose rows are shown. New shifts go into its schedule.
    const TSchedFilter& Filter() const { return addCmd_.Filter(); }
    /// Whether typical shifts or a scheduled one are selected.
    bool HasSelection() const { return hoursCmd_.HasSelection() || addCmd_.HasSelection(); }

    void ControlCommand(int value, kit::Object* control) override;
    void DoCommand(CommandId command, const Payload& data) override;
    void UpdateMenus() override;
    void Notify(const ChangeNote& note) override;

protected:
    void OnSize() override;
    void Idle() override;
    void OnEnterKey() override;

private:
    DayNumber ShownDay() const { return addCmd_.MidTime().Day(); }
    TAddShiftCells& Cells() const;

    void TakeSchedulersSpan();
    void FollowScheduler();
    void SetFilter(const TFilter& filter);
    void ChooseFilter(const TFilter& filter);
    void ChangeFilter(const TFilter& filter);
    void ReloadForPeople();
    void Reload();
    void LoadRecords();

    void ScheduleSelected();
    void UpdateTypical();
    void ShowOnlySelected();
    std::optional<PersonId> SelectedPerson() const;

    TPersHrsSchedCmd hoursCmd_;
    TPersHrsCopyCmd copyCmd_;
    TAddShiftCmd addCmd_;
    FilterChoice choice_;

    TSelection& selection_;
    TAddShiftTable& table_;
    TOptions& options_;
};

}  // namespace hv
