#pragma once

#include "commands/find_sched_cmd.h"
#include "scheduling/calendar/week_totals.h"
#include "scheduling/filter_choice.h"
#include "shell/hv_window.h"

namespace hv {

class TButton;
class TFSCalCells;
class TSelect;
class TSelectStatus;
class TWeekTable;

/// The Find Schedule window: criteria and days, whose shifts can be listed, found in the Scheduler, or cut,
/// copied, pasted and deleted as whole days. The criteria are kept in `Config().state.findScheduleFilter`.
class TFindSched : public THVWindow {
public:
    /// The control values of the two buttons. Those of the criteria are `TFilter::Control`.
    static constexpr int kListControl = 4055;
    static constexpr int kFindControl = 4056;

    TFindSched();

    /// It has the criteria, the chosen days and what is scheduled on them.
    const TFindSchedCmd& Command() const { return command_; }

    /// Takes other criteria, unless memory is short, and queues `NOTE_FIND_CRITERIA_SET`.
    void ChangeCriteria(const TFilter& criteria);

    void ControlCommand(int value, kit::Object* control) override;
    void DoCommand(CommandId command, const Payload& data) override;
    void UpdateMenus() override;
    void Notify(const ChangeNote& note) override;

protected:
    void Paint(const Rect& area) override;
    void Idle() override;
    void OnDocumentActivated() override;
    void OnEnterKey() override;
    void OnButtonFocus(kit::Object& button, bool gained) override;

private:
    void LayOut();
    void ApplyCriteria(const TFilter& criteria);
    void ShowTotals();
    void RunSearch();
    void OpenScheduleList();
    void PrintReport() const;

    WeekTotals totals_;
    TFindSchedCmd command_;
    FilterChoice choice_;

    TFSCalCells& days_;
    TWeekTable& weeks_;
    TSelect& criteria_;
    TButton& list_;
    TButton& find_;
    TSelectStatus& status_;
};

}  // namespace hv
