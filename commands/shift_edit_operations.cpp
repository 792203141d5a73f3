// The operations of a shift command: each fills the change list and applies it.
#include <algorithm>
#include <map>
#include <vector>

#include "commands/auto_break.h"
#include "commands/shift_edit_cmd.h"
#include "commands/shift_prompts.h"
#include "commands/shift_writer.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/messages.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

/// New shifts are numbered downward from this until the table gives them their ids.
constexpr ShiftId kFirstPlaceholderId = -2;

/// The shift itself and the breaks that its schedule type has.
PartMask ExistingParts(const tShiftData& shift) {
    // Taking one from the bit that follows the last break sets all lower bits, so a type with two
    // breaks gives the shift's own bit and the bits of breaks 0 and 1.
    return static_cast<PartMask>(BreakPartBit(shift.BreakCount()) - 1);
}

/// Removes the breaks that do not keep to the rules of the shift's schedule type.
void RemoveUnfitBreaks(tShiftData& shift) {
    // The loop runs over all slots and not just those of the type, so a break left in a slot that
    // the new type lacks goes too. `HasBreakSlot` comes first, which keeps the later tests to
    // slots that exist.
    for (int n = 0; n < kMaxBreaks; ++n) {
        const bool fits = shift.HasBreakSlot(n) && shift.IsBreakSet(n) &&
                          shift.CheckBreakFits(n, CheckMode::Silent) == MBR_PROCEED &&
                          shift.breaks[n].PlusMinutes(shift.BreakLength(n)) <= shift.end;
        if (!fits) shift.RemoveBreak(n);
    }
    // Breaks that fit one by one can still break the rules together. Nothing here tells which one
    // to give up, so all of them go.
    if (shift.CheckBreaks(CheckMode::Silent) == MBR_PROCEED) return;
    for (int n = 0; n < kMaxBreaks; ++n) shift.RemoveBreak(n);
}

// Writes the ranges out day by day: 3 to 5 and 8 to 8 become 3, 4, 5, 8.
std::vector<int> DaysOf(const TDayRangeList& ranges) {
    std::vector<int> days;
    for (const tDayRange range : ranges)
        for (int day = range.first; day <= range.last; ++day) days.push_back(day);
    return days;
}

/// Calls `paste(item, day)` for every target day with the items of the copied day whose turn it is, until it
/// answers false.
template <typename List, typename DayOf, typename Paste>
bool RepeatOverDays(const List& items, DayOf dayOf, const TDayRangeList& targetDays, Paste paste) {
    const std::vector<int> copiedDays = DaysOf(Store().clipboard.Days());
    // Also keeps the modulo below from dividing by zero.
    if (copiedDays.empty()) return false;
    // Holds pointers into `items`, so the clipboard list must not change while `paste` runs.
    std::map<int, std::vector<const typename List::value_type*>> itemsByDay;
    for (const auto& item : items) itemsByDay[dayOf(item)].push_back(&item);

    const auto stopAll = OfferStopAll(items.Count() > 1);
    // Goes up for every target day, even if the copied day has no items, so gaps in the pattern
    // are repeated as well. With copied days 10 and 11 and targets 20 to 24, the days take their
    // items from 10, 11, 10, 11, 10.
    std::size_t turn = 0;
    for (const int day : DaysOf(targetDays))
        for (const auto* item : itemsByDay[copiedDays[turn++ % copiedDays.size()]])
            if (!paste(*item, day)) return false;
    return true;
}

}  // namespace

EditResult TShiftEditCmd::DoCut() {
    return CutShifts(selection_, nullptr, [this] { return DoDelete(); });
}

// The copy comes before the removal, so the shifts are on the clipboard while `remove` works on
// them. If the removal is cancelled or fails, the snapshot brings back what the clipboard held
// before.
EditResult TShiftEditCmd::CutShifts(const TShiftList& shifts, const TDayRangeList* days,
                                    const std::function<EditResult()>& remove) {
    Store().clipboard.CopyShifts(shifts, days);
    const EditResult result = remove();
    if (result != EditResult::Done) Store().clipboard.RestoreSnapshot();
    return result;
}

EditResult TShiftEditCmd::UndoCut() {
    // The clipboard is put back only after the shifts are. If they cannot be written, it still
    // holds the cut shifts.
    return UndoDelete() == EditResult::Done ? UndoCopy() : EditResult::NothingDone;
}

EditResult TShiftEditCmd::DoCopy() {
    Store().clipboard.CopyShifts(selection_);
    return EditResult::Done;
}

EditResult TShiftEditCmd::UndoCopy() {
    Store().clipboard.RestoreSnapshot();
    return EditResult::Done;
}

EditResult TShiftEditCmd::DoPaste() {
    changes_.Clear();
    if (BuildPaste()) return Apply();
    // A paste that was stopped halfway has left shifts in the list, and none of them may reach a
    // later operation.
    changes_.Clear();
    return EditResult::NothingDone;
}

bool TShiftEditCmd::BuildPaste() {
    const TClipBoard& clipboard = Store().clipboard;
    if (clipboard.Mode() == ClipMode::Shifts) {
        // Copied shifts are matched by their calendar day. The typical rows further down are
        // matched by weekday column, so `clipboard.Days()` has to hold the same kind of number in
        // each mode.
        const auto dayOf = [](const tShiftData& shift) { return shift.OwningDay(); };
        return RepeatOverDays(clipboard.Shifts(), dayOf, DayRange(),
                              [this](const tShiftData& shift, int day) {
                                  ExpectInFilter(shift);
                                  AddNewShift(shift, day);
                                  return true;
                              });
    }

    // Only typical rows need a schedule from the filter. Copied shifts bring their own, which
    // `AddNewShift` keeps if the filter names none.
    if (clipboard.IsEmpty() || !RequireSchedule()) return false;
    if (clipboard.Rows().Front()->personId == kBlankPerson) {
        ShowMessage(Msg::UnsavedPersonTitle, Msg::PasteFromUnsavedPerson);
        return false;
    }
    const auto columnOf = [](const tPersHrsData& row) { return WeekDayToColumn(row.OwningDay()); };
    return RepeatOverDays(clipboard.Rows(), columnOf, DayRange(), [this](const tPersHrsData& row, int day) {
        ExpectInFilter(row);
        return AddTypicalShift(row, day);
    });
}

/// The windows open their filter for the clipboard before they paste.
void TShiftEditCmd::ExpectInFilter(const tShiftData& shift) const {
    // Runs before each pasted item is added, so a shift that the filter would hide is never
    // queued.
    if (filter_.IsSinglePerson() && shift.personId != filter_.person) InternalError();
    if (filter_.scheduleType != kNoCode && shift.scheduleType != filter_.scheduleType) InternalError();
}

TDayRangeList TShiftEditCmd::ClipboardDaysFrom(int day) {
    TDayRangeList days = Store().clipboard.Days();
    // Moves all ranges by the same distance, which keeps the gaps: 10 to 12 and 15, moved to day
    // 20, become 20 to 22 and 25.
    days.MoveBy(day - days.FirstDay());
    return days;
}

bool TShiftEditCmd::RequireSchedule() const {
    if (filter_.schedule == kNoCode) ShowMessage(Msg::ChooseScheduleTitle, Msg::ChooseScheduleForShifts);
    return filter_.schedule != kNoCode;
}

void TShiftEditCmd::AddNewShift(tShiftData shift, int day) {
    // The count grows with each insertion, so the ids run -2, -3, -4 and stay distinct. The
    // validator looks shifts up by id and would take two with the same id for one.
    shift.id = kFirstPlaceholderId - changes_.Count();
    if (filter_.schedule != kNoCode) shift.schedule = filter_.schedule;
    shift.MoveToDay(day);
    changes_.Insert(shift, kAllParts, ShiftAction::Add);
}

bool TShiftEditCmd::AddTypicalShift(const tPersHrsData& row, int day) {
    tShiftData shift = row;
    if (row.HasStatus(PHS_TYPICAL_OFF)) {
        // The row has no usable times, so an empty shift at midnight tells `AskShiftTimes` which
        // day is meant.
        shift.start = shift.end = {day, 0};
        const MessageResult answer = AskShiftTimes(shift);
        // Cancelling skips this one shift and returns true, so the paste goes on with the next.
        // Stopping all returns false, and `DoPaste` then throws away what was gathered so far.
        if (answer != MBR_PROCEED) return answer != MBR_STOP_ALL;
    }
    AddNewShift(shift, day);
    return true;
}

EditResult TShiftEditCmd::DoDelete() {
    changes_.Clear();
    for (const TShiftElement& selected : selection_) {
        // May come out as zero, for example for breaks outside the span in the Breaks view; such a
        // shift is left alone.
        const PartMask parts = EditableParts(selected);
        if (parts & kWholeShift) {
            changes_.Insert(selected, parts, ShiftAction::Delete);
        } else if (parts != 0) {
            // `Insert` returns the entry in the list, so the breaks are cleared in the change and
            // not in the selection.
            tShiftData& shift = changes_.Insert(selected, parts, ShiftAction::Rewrite);
            for (int n = 0; n < kMaxBreaks; ++n)
                if (parts & BreakPartBit(n)) shift.RemoveBreak(n);
        }
    }
    return Apply();
}

EditResult TShiftEditCmd::DoLock() {
    if (!HasMemoryForSelection()) return EditResult::NothingDone;
    // One unlocked part among the selected ones is enough to lock. With break 0 locked and break 1
    // unlocked, the first call locks both and the next one unlocks both.
    const bool lock = std::ranges::any_of(selection_, [](const TShiftElement& selected) {
        return (selected.TestParts(ExistingParts(selected)) & ~selected.LockedParts()) != 0;
    });

    changes_.Clear();
    for (const TShiftElement& selected : selection_) {
        // Keeps only the parts whose lock really changes.
        const PartMask parts = selected.TestParts(lock ? ~selected.LockedParts() : selected.LockedParts());
        tShiftData shift = selected;
        shift.SetLocked(parts, lock);
        // Slots that the schedule type does not have never keep a lock. If the selection held only
        // such slots, the shift equals the selected one afterwards and is not queued.
        shift.SetLocked(kAllParts & ~ExistingParts(shift), false);
        if (parts != 0 && shift != selected.Shift()) changes_.Insert(shift, parts);
    }
    // No times change, so there is nothing to ask the user.
    checks_ = 0;
    return DoChange();
}

EditResult TShiftEditCmd::ChangeScheduleType(CodeId scheduleType) {
    if (!HasMemoryForSelection()) return EditResult::NothingDone;
    changes_.Clear();
    for (const tShiftData& selected : selection_) {
        if (selected.scheduleType == scheduleType) continue;
        tShiftData& shift = changes_.Insert(selected, kWholeShift);
        shift.scheduleType = scheduleType;
        RemoveUnfitBreaks(shift);
    }
    // Start, end and person stay the same, so overlaps, time away and availability need no new
    // look. The hours can count differently under the other type, which is why the week limits do.
    return DispatchChange(kCheckWeekLimits | kRecheckChangedDays, DispatchMode::Queued);
}

EditResult TShiftEditCmd::ChangePerson(PersonId person) {
    if (!HasMemoryForSelection()) return EditResult::NothingDone;
    changes_.Clear();
    // The loop variable is a copy, so the selection keeps its person. `std::exchange` sets the new
    // person and returns the old one; shifts that already belong to `person` are skipped.
    for (tShiftData shift : selection_)
        if (std::exchange(shift.personId, person) != person) changes_.Insert(shift, kAllParts);
    return DispatchChange(kAllShiftChecks, DispatchMode::Queued);
}

EditResult TShiftEditCmd::PlaceBreaks() {
    if (!HasMemoryForSelection()) return EditResult::NothingDone;
    changes_.Clear();
    for (const TShiftElement& selected : selection_)
        changes_.Insert(selected, selected.parts, ShiftAction::AutoBreaks);
    // Changes the entries in place. With automatic breaks switched off it does nothing, so no
    // entry differs below and the command ends with nothing done.
    RunAutoBreaks(true);

    // From here on the parts name just the breaks that were moved, set or cleared.
    for (TShiftElement& shift : changes_) shift.parts = DifferingBreaks(shift, FindShift(shift.id));
    changes_.RemoveIf([](const TShiftElement& shift) { return shift.parts == 0; });
    if (changes_.IsEmpty()) return EditResult::NothingDone;

    // The breaks are in place already, and `Apply` must not place them a second time. The change
    // has to run at once, because the guard turns placing on again when this method returns.
    placesBreaks_ = false;
    const ScopeExit placeAgainLater([this] { placesBreaks_ = true; });
    return DispatchChange(0, DispatchMode::Now);
}

PartMask TShiftEditCmd::DifferingBreaks(const tShiftData& a, const tShiftData& b) {
    PartMask parts = 0;
    for (int n = 0; n < kMaxBreaks; ++n)
        if (a.breaks[n] != b.breaks[n]) parts |= BreakPartBit(n);
    return parts;
}

void TShiftEditCmd::RunAutoBreaks(bool byCommand) {
    if (!Config().settings.autoBreaksOn) return;
    const TShiftList none;
    AutoScheduleBreaks(changes_, windowList_ ? *windowList_ : none,
                       {spanStart_, spanEnd_, byCommand, breaksView_});
}

EditResult TShiftEditCmd::DispatchChange(unsigned checks, DispatchMode mode) {
    if (changes_.IsEmpty()) return EditResult::NothingDone;
    // Has to be set before `Change`, since `ValidateAndWrite` reads the bits when the command gets
    // to run.
    checks_ = checks;
    return Change(mode);
}

EditResult TShiftEditCmd::DoChange() {
    const tShiftData* first = changes_.Front();
    if (!first) return EditResult::NothingDone;
    // The first entry decides for all: `ChangePerson` gives every entry the new person, and the
    // other operations leave the person alone.
    if (first->personId != FindShift(first->id).personId) return MoveToOtherPerson();
    // Also turns the `AutoBreaks` entries of `PlaceBreaks` into plain rewrites, which the
    // validator counts as asked for by the user.
    for (TShiftElement& shift : changes_) shift.action = ShiftAction::Rewrite;
    return Apply();
}

EditResult TShiftEditCmd::MoveToOtherPerson() {
    // The list is rebuilt with two entries for each shift: a deletion for the old person and an
    // addition for the new one.
    const TShiftList moved = std::exchange(changes_, TShiftList(ShiftOrder::ByPerson));
    ShiftMoves moves;
    ShiftId newId = kFirstPlaceholderId;
    for (tShiftData shift : moved) {
        changes_.Insert(FindShift(shift.id), kAllParts, ShiftAction::Delete);
        // Linked both ways, so that dropping either half finds the other. Shifts 41 and 57 give 41
        // to -2, -2 to 41, 57 to -3 and -3 to 57.
        moves[shift.id] = newId;
        moves[newId] = shift.id;
        shift.id = newId--;
        changes_.Insert(shift, kAllParts, ShiftAction::Add);
    }
    const auto allOrNothing = OfferStopAllForCancel();
    // Does not go through `Apply`, so the breaks move along as they are.
    return ValidateAndWrite(moves);
}

EditResult TShiftEditCmd::Apply() {
    // Comes before the validation, so that the checks see the breaks as they will be stored.
    if (placesBreaks_) RunAutoBreaks(false);
    return ValidateAndWrite({});
}

EditResult TShiftEditCmd::ValidateAndWrite(const ShiftMoves& moves) {
    // Both members are reset before anything can fail, so an early return leaves no changes or
    // check bits for the next operation.
    TShiftList changes = std::exchange(changes_, TShiftList(ShiftOrder::ByPerson));
    const unsigned checks = std::exchange(checks_, defaultChecks_);
    undo_.Clear();

    // Deleting must stay possible on a disk that is nearly full.
    const bool removes = Code() == CMD_CUT || Code() == CMD_DELETE;
    if (!removes && !HasRoomForShifts(changes.Count())) return EditResult::NothingDone;

    // The lambda returns a reference because the validator keeps the address of a stored shift
    // while it compares.
    ValidateChanges(
        changes, checks, [this](ShiftId id) -> auto& { return FindShift(id); }, moves);
    // The writer returns the opposite changes. None means that nothing was written, which is also
    // how a list emptied by the validation ends up as nothing done.
    undo_ = WriteShifts(changes, moves, GetNoteMode());
    return undo_.IsEmpty() ? EditResult::NothingDone : EditResult::Done;
}

EditResult TShiftEditCmd::Revert() {
    // Taken out first, so the same changes cannot be written back twice. They restore an earlier
    // state and are written without any checks.
    const TShiftList changes = std::exchange(undo_, {});
    changes_.Clear();
    if (!HasRoomForShifts(changes.Count())) return EditResult::NothingDone;
    return WriteShifts(changes, {}, GetNoteMode()).IsEmpty() ? EditResult::NothingDone : EditResult::Done;
}

}  // namespace hv
