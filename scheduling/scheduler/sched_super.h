#pragma once

#include <optional>

#include "commands/sched_cmd.h"
#include "core/lists/hours_list.h"
#include "core/services/config.h"
#include "scheduling/filter_choice.h"
#include "scheduling/time_axis.h"
#include "shell/hv_window.h"

namespace hv {

class TBarGraph;
class TGlassScale;
class TGlassTotals;
class TGraphControl;
class TSchedTable;
class TSeparator;
class TSummary;

/// The Scheduler: the shifts of a filter and a span of time, as bars under a ruler and as a grid. It keeps
/// its view in `Config().state.sched`, and every change made in it runs through its one command. After each
/// load it queues `NOTE_SCHED_COMMAND`, which carries nothing: whoever hears it asks `Find()->Command()`.
class TSchedSuper : public THVWindow {
public:
    TSchedSuper();

    /// The open Scheduler, or null.
    static TSchedSuper* Find();

    /// It has the window's filter, span, shifts (`WindowList`) and selection.
    const TSchedCmd& Command() const { return command_; }
    SchedViewMode ViewMode() const { return State().viewMode; }

    /// Shows other shifts. False if memory is short: the user has been told, and the view stays.
    bool SetFilter(const TFilter& filter);

    /// Shows the span around a time, through the filter that is remembered in the configuration.
    void GoToTime(TDateTime centre);

    /// Whether the shifts of another view could be loaded. If not, the user has been told.
    bool HasMemoryFor(const tSchedState& state, const tGridSettings& grid) const;

    /// The commands of `TGraphControl`. Those of the date buttons need no control.
    void ControlCommand(int value, kit::Object* control) override;
    void DoCommand(CommandId command, const Payload& data) override;
    void UpdateMenus() override;

    /// `NOTE_SCHED_GOTO_DATE` shows and selects the last shift of the store's finder.
    void Notify(const ChangeNote& note) override;

protected:
    void OnCreate() override;
    void OnClosing() override;
    void OnSize() override;
    void OnTimer(int id) override;
    void Idle() override;

private:
    static tSchedState& State() { return Config().state.sched; }
    static int ZoomLevel() { return Config().CurrentGrid().zoomLevel; }

    // Layout and loading: sched_super.cpp.

    void LayoutChildren();
    int SplitHeight() const;
    void DragSeparator(int pixelsUp);
    int ScaleWidth() const;
    int ShownMinutes() const { return PixelsToMinutes(ZoomLevel(), ScaleWidth()); }
    TDateTime StartAround(TDateTime centre) const;
    TimeAxis AxisFrom(TDateTime start) const { return {ZoomLevel(), start.TotalMinutes()}; }
    void GoToStart(TDateTime start);
    void ScrollBy(int minutes);
    /// Loads where the date buttons have moved the ruler, if they have.
    void CompleteMove();
    void ApplyFilter(const TFilter& filter);
    void Refresh();
    void ReloadShifts();
    DayNumber FirstWeek() const { return command_.SpanStart().PlusDays(-1).WeekStart(); }
    DayNumber LastWeek() const { return command_.SpanEnd().PlusDays(1).WeekStart(); }
    void KeepShownSelection();
    void LoadWeekTotals();

    // Commands: sched_super_commands.cpp.

    void ShowOnlySelectedPeople();
    void SetZoomLevel(int level);
    void ChangeView(SchedViewMode mode);
    void SetViewMode(SchedViewMode mode);
    void SetTotalsPeriod(TotalsPeriod period);
    void UpdateViewItems();
    bool RunEditCommand(CommandId command, const Payload& data);
    bool OpenFilterForPaste();
    void PrintReport() const;
    void FindAgain();
    void ShowShift(const tShiftData& shift);
    TDateTime StartShowing(const tShiftData& shift) const;

    // Change notes: sched_super_notes.cpp.

    bool Shows(const tShiftData& shift) const;
    PartMask SelectableParts() const;
    void OnShiftsChanged(const TShiftList& changed);
    void DeselectAllBut(const TShiftList& kept);
    void OnPersonWeeksChanged(const THoursList& weeks);
    void OnFilteredDataChanged(const ChangeNote& note);
    void SortByName(PersonId renamed);

    TSchedCmd command_;
    TShiftList shifts_;
    THoursList personWeeks_;

    TGraphControl& controls_;
    TGlassScale& ruler_;
    TBarGraph& bars_;
    TGlassTotals& totals_;
    TSeparator& separator_;
    TSchedTable& table_;
    TSummary& summary_;

    std::optional<TDateTime> pendingStart_;  ///< Where the date buttons have moved the ruler, before loading.
    int loadedWidth_ = 0;                    ///< The width for which the span was last worked out.
    int gridHeightAtPress_ = 0;
    FilterChoice filterChoice_;
    bool onlySelectedRequested_ = false;
};

}  // namespace hv
