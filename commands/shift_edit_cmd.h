#pragma once

#include <functional>

#include "commands/edit_cmd.h"
#include "commands/shift_validator.h"
#include "core/db/sched_filter.h"
#include "core/lists/day_range_list.h"
#include "core/lists/pers_hrs_list.h"
#include "core/lists/shift_list.h"

namespace hv {

/// The command of every window that shows shifts. It keeps the window's filter, span and selection. Each
/// operation fills the change list, which `Apply` checks with the user and writes together with the weekly
/// hours; its undo is `Revert`. The command does not follow its own changes: the window brings its list and
/// the selection up to date from `NOTE_SHIFTS_CHANGED`.
class TShiftEditCmd : public TEditCmd {
public:
    TShiftEditCmd();
    ~TShiftEditCmd() override;

    // What the window shows.

    TSchedFilter& Filter() { return filter_; }
    const TSchedFilter& Filter() const { return filter_; }

    TDateTime SpanStart() const { return spanStart_; }
    TDateTime SpanEnd() const { return spanEnd_; }
    void SetSpan(TDateTime start, TDateTime end);

    /// The middle of the span; its day is "the shown day".
    TDateTime MidTime() const;

    /// The shown shifts, which the window owns; may be null.
    const TShiftList* WindowList() const { return windowList_; }
    void SetWindowList(const TShiftList* shifts) { windowList_ = shifts; }

    /// In the Breaks view only the breaks within the span are edited.
    bool IsBreaksView() const { return breaksView_; }
    void SetBreaksView(bool breaksView) { breaksView_ = breaksView; }

    /// Whether a break is set and shares time with the span.
    bool BreakInSpan(const tShiftData& shift, int n) const;

    /// Replaces the list by the stored shifts of the filter and the span.
    void LoadShifts(TShiftList& shifts) const;

    /// The filter, opened as far as it takes to show what is on the clipboard. It keeps its schedule.
    TFilter ClipboardFilter() const;

    /// The selected or else the shown shift with that id. It is an internal error if there is none.
    const tShiftData& FindShift(ShiftId id) const;

    // The selection. Its notes carry the shifts with the parts that were selected or deselected.

    const TShiftList& Selection() const { return selection_; }
    bool HasSelection() const override;
    bool HasWholeShiftSelected() const;

    void Select(const tShiftData& shift, PartMask parts, SelectMode mode);
    void Deselect(ShiftId id, PartMask parts, SelectMode mode);

    /// Selects these parts of every shown shift.
    void SelectAll(PartMask parts, SelectMode mode);
    void DeselectAll(SelectMode mode);

    /// What is accumulated between these two is announced by at most two notes, the deselection first.
    void BeginNotes();
    void FlushNotes();
    const TShiftList& AccumulatedSelections() const { return newlySelected_; }
    NoteCode SelectCode() const { return selectCode_; }
    NoteCode DeselectCode() const { return deselectCode_; }

    // Changes.

    /// Whether a change places breaks first, if automatic breaks are on.
    void SetPlacesBreaks(bool placesBreaks) { placesBreaks_ = placesBreaks; }

    /// The `ShiftCheck` bits for the next operation only.
    void SetCheckFlags(unsigned checks) { checks_ = checks; }

    /// What is about to be written, by person and start; empty once that is done.
    const TShiftList& ChangeList() const { return changes_; }

    /// Queue a change that gives the selected shifts another schedule type, or to another person.
    EditResult ChangeScheduleType(CodeId scheduleType);
    EditResult ChangePerson(PersonId person);

    /// Places the breaks of the selected shifts, as a change that runs at once.
    EditResult PlaceBreaks();

    EditResult DoCut() override;
    EditResult UndoCut() override;
    EditResult DoCopy() override;
    EditResult UndoCopy() override;

    /// Repeats the copied days over the days of `DayRange`.
    EditResult DoPaste() override;
    EditResult UndoPaste() override { return Revert(); }

    /// Deletes the shifts that are selected whole, and clears the selected breaks of the others.
    EditResult DoDelete() override;
    EditResult UndoDelete() override { return Revert(); }

    /// Rewrites the shifts of the change list. Shifts that go to another person get new ids.
    EditResult DoChange() override;
    EditResult UndoChange() override { return Revert(); }

    /// Locks the selected parts or, if all of them are locked, unlocks them.
    EditResult DoLock() override;
    EditResult UndoLock() override { return Revert(); }

    bool CanPaste() const override;

    /// Waits for queued edits of shifts, limits and schedules, and for their notes.
    bool IsBlocked() const override;
    std::int64_t MemoryNeeded(CommandId code) const override;

protected:
    /// Done if at least one shift was written.
    EditResult Apply();
    EditResult Revert();

    /// The days that a paste fills. Here they are the copied days, from the first day of the span on.
    virtual TDayRangeList DayRange() const { return ClipboardDaysFrom(spanStart_.Day()); }
    static TDayRangeList ClipboardDaysFrom(int day);

    /// Puts the shifts on the clipboard and then runs `remove`. If that does nothing, neither does the cut.
    EditResult CutShifts(const TShiftList& shifts, const TDayRangeList* days,
                         const std::function<EditResult()>& remove);

    /// Tells the user if the filter names no schedule to put new shifts in.
    bool RequireSchedule() const;

    /// Adds a new shift on `day` to the change list. For a row without a typical shift the user is asked for
    /// the times, and may cancel it; false if they stop all.
    void AddNewShift(tShiftData shift, int day);
    bool AddTypicalShift(const tPersHrsData& row, int day);

    /// The selected parts, less those that the Breaks view does not show.
    PartMask EditableParts(const TShiftElement& selected) const;
    static PartMask DifferingBreaks(const tShiftData& a, const tShiftData& b);

    /// What an operation works on, for the memory estimate.
    struct Extent {
        std::int64_t selected = 0;  ///< The bytes of its shifts.
        std::int64_t changing = 0;  ///< The bytes of the lists that a change or deletion of them makes.
        std::int64_t pasting = 0;   ///< The bytes that a paste takes beside the pasted shifts.
        int weeks = 0;
    };
    virtual Extent EditExtent() const;

    void OnExecuted() override { checks_ = defaultChecks_; }

    TShiftList changes_{ShiftOrder::ByPerson};
    TShiftList selection_;

    // What the windows' commands differ in.
    NoteCode selectCode_ = NOTE_SHIFTS_SELECTED;
    NoteCode deselectCode_ = NOTE_SHIFTS_DESELECTED;
    unsigned defaultChecks_ = kAllShiftChecks;
    bool loadsOverlapping_ = false;  ///< Load what overlaps the span, not what belongs to its days.

private:
    bool BuildPaste();
    void ExpectInFilter(const tShiftData& shift) const;
    EditResult MoveToOtherPerson();
    EditResult ValidateAndWrite(const ShiftMoves& moves);
    EditResult DispatchChange(unsigned checks, DispatchMode mode);
    void RunAutoBreaks(bool byCommand);
    std::int64_t EstimateBytes(CommandId code) const;
    bool HasMemoryForSelection() const;

    TSchedFilter filter_;
    TDateTime spanStart_ = TDateTime::Empty();
    TDateTime spanEnd_ = TDateTime::Empty();
    const TShiftList* windowList_ = nullptr;
    bool breaksView_ = false;
    bool placesBreaks_ = false;
    unsigned checks_ = kAllShiftChecks;
    TShiftList newlySelected_;
    TShiftList newlyDeselected_;
    TShiftList undo_;  ///< The changes that take back the last `Apply`.
};

}  // namespace hv
