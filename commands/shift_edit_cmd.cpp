// What a shift command shows and selects. Its operations are in shift_edit_operations.cpp.
#include "commands/shift_edit_cmd.h"

#include <algorithm>

#include "commands/filter_registry.h"
#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/hours_list.h"
#include "core/services/memory_guard.h"

namespace hv {
namespace {

constexpr int kBytesPerKb = 1024;

/// Marks parts of a shift in the list, which takes the shift in if it is new to it.
void MarkParts(TShiftList& list, const tShiftData& shift, PartMask parts) {
    if (TShiftElement* present = list.FindShift(shift.id))
        present->SetParts(parts);
    else
        list.Insert(shift, parts);
}

// An empty list sends no note, so callers need not check for one.
void QueueShifts(NoteCode code, TShiftList shifts) {
    if (!shifts.IsEmpty()) BroadcastChange(code, std::move(shifts), NoteMode::Queued);
}

void QueueShift(NoteCode code, const tShiftData& shift, PartMask parts) {
    TShiftList one;
    one.Add(shift, parts);
    QueueShifts(code, std::move(one));
}

// The notes that make IsBlocked hold back editing while they are queued. A removed code counts
// only if its kind is LBL_SCHED.
bool ConcernsShifts(const ChangeNote& note) {
    if (note.Code() == NOTE_CODE_REMOVED) return note.As<tCodeNote>().kind == LBL_SCHED;
    return note.Code() == NOTE_SHIFTS_CHANGED || note.Code() == NOTE_LIMITS_CHANGED ||
           note.Code() == NOTE_LIMITS_REMOVED;
}

}  // namespace

TShiftEditCmd::TShiftEditCmd() {
    AddKind(EDK_SHIFT);
}

TShiftEditCmd::~TShiftEditCmd() {
    // Unregisters only if the handle still leads to this very filter. Otherwise a filter
    // registered elsewhere under the same handle would be lost.
    if (RegisteredSchedFilters().FindHandle(filter_.handle) == &filter_)
        UnregisterSchedFilter(filter_.handle);
}

void TShiftEditCmd::SetSpan(TDateTime start, TDateTime end) {
    spanStart_ = start;
    spanEnd_ = end;
}

TDateTime TShiftEditCmd::MidTime() const {
    constexpr int kStep = 5;
    // The span is cut to a multiple of 5 minutes before it is halved: 8:00 to 17:03 is 543
    // minutes, cut to 540, which gives 12:30. The middle itself need not be a multiple of 5, as
    // 545 minutes halve to 272.
    return spanStart_.PlusMinutes(MinutesBetween(spanStart_, spanEnd_) / kStep * kStep / 2);
}

bool TShiftEditCmd::BreakInSpan(const tShiftData& shift, int n) const {
    // Both bounds are strict. With a span from 12:00, a 15-minute break at 11:45 is outside, while
    // one at 11:50 is inside.
    return shift.IsBreakSet(n) && shift.breaks[n] < spanEnd_ &&
           shift.breaks[n].PlusMinutes(shift.BreakLength(n)) > spanStart_;
}

PartMask TShiftEditCmd::EditableParts(const TShiftElement& selected) const {
    if (!breaksView_) return selected.parts;
    // In the breaks view only selected breaks that touch the span can be edited; a selected break
    // outside it is left out.
    PartMask shown = 0;
    for (int n = 0; n < kMaxBreaks; ++n)
        if (BreakInSpan(selected, n)) shown |= BreakPartBit(n);
    return selected.TestParts(shown);
}

void TShiftEditCmd::LoadShifts(TShiftList& shifts) const {
    TOpen<TDShift>().LoadForFilter(shifts, spanStart_, spanEnd_, filter_,
                                   loadsOverlapping_ ? SpanMode::Overlap : SpanMode::OwningDay);
}

TFilter TShiftEditCmd::ClipboardFilter() const {
    const TClipBoard& clipboard = Store().clipboard;
    TFilter common = clipboard.Mode() == ClipMode::PersHrs ? filter_.CommonOfPersHrs(clipboard.Rows())
                                                           : filter_.CommonOfShifts(clipboard.Shifts());
    // The schedule stays that of this window, whatever the clipboard's records have in common.
    common.schedule = filter_.schedule;
    return common;
}

// The id must be in the selection or the window's list; any other is an internal error. The
// reference points into that list, so it must not be kept across changes to it.
const tShiftData& TShiftEditCmd::FindShift(ShiftId id) const {
    const tShiftData* shift = selection_.FindShift(id);
    if (!shift && windowList_) shift = windowList_->FindShift(id);
    if (!shift) InternalError();
    return *shift;
}

bool TShiftEditCmd::HasSelection() const {
    return std::ranges::any_of(selection_, [](const TShiftElement& shift) { return shift.parts != 0; });
}

bool TShiftEditCmd::HasWholeShiftSelected() const {
    return std::ranges::any_of(selection_,
                               [](const TShiftElement& shift) { return shift.TestParts(kWholeShift) != 0; });
}

void TShiftEditCmd::Select(const tShiftData& shift, PartMask parts, SelectMode mode) {
    if (parts == 0) return;
    MarkParts(selection_, shift, parts);
    // The note carries only the parts given in this call, not all that are selected by now.
    if (mode == SelectMode::Announce) QueueShift(selectCode_, shift, parts);
    if (mode == SelectMode::Accumulate) MarkParts(newlySelected_, shift, parts);
}

void TShiftEditCmd::Deselect(ShiftId id, PartMask parts, SelectMode mode) {
    TShiftElement* selected = selection_.FindShift(id);
    if (!selected) return;
    if (mode == SelectMode::Announce) QueueShift(deselectCode_, *selected, parts);
    // A shift still waiting in newlySelected_ is just taken out of it, and no deselection is
    // recorded.
    if (mode == SelectMode::Accumulate && !newlySelected_.Remove(id))
        MarkParts(newlyDeselected_, *selected, parts);
    selected->ClearParts(parts);
    // A shift without parts does not stay in the list. The pointer must not be used after this,
    // and the notes above have to copy the shift before its parts are cleared.
    if (selected->parts == 0) selection_.Remove(id);
}

void TShiftEditCmd::SelectAll(PartMask parts, SelectMode mode) {
    // Allows for two copies of the window's list: the selection and the one for the notes. If
    // memory is short, the old selection stays.
    if (!windowList_ || !CheckFreeMemory(2 * windowList_->MemoryUsed() / kBytesPerKb)) return;
    selection_.Clear();
    for (const TShiftElement& shift : *windowList_) selection_.Add(shift, shift.parts | parts);
    if (mode == SelectMode::Announce) QueueShifts(selectCode_, selection_);
    if (mode == SelectMode::Accumulate) newlySelected_ = selection_;
}

void TShiftEditCmd::DeselectAll(SelectMode mode) {
    TShiftList deselected = std::exchange(selection_, {});
    if (mode == SelectMode::Announce) return QueueShifts(deselectCode_, std::move(deselected));
    if (mode != SelectMode::Accumulate) return;
    newlySelected_.Clear();
    for (const TShiftElement& shift : deselected) MarkParts(newlyDeselected_, shift, shift.parts);
}

void TShiftEditCmd::BeginNotes() {
    newlySelected_.Clear();
    newlyDeselected_.Clear();
}

void TShiftEditCmd::FlushNotes() {
    // Deselections go first. A shift that was deselected and then selected again can be in both
    // lists, and the later note must leave it selected.
    QueueShifts(deselectCode_, std::exchange(newlyDeselected_, {}));
    QueueShifts(selectCode_, std::exchange(newlySelected_, {}));
}

bool TShiftEditCmd::CanPaste() const {
    return !Store().clipboard.IsEmpty();
}

// Without a command queue nothing can be pending, so nothing blocks.
bool TShiftEditCmd::IsBlocked() const {
    const TCommandQueue* queue = CommandQueue();
    return queue &&
           (queue->HasQueuedCommand(&TEditCmd::AffectsShifts) || queue->HasQueuedNote(ConcernsShifts));
}

TShiftEditCmd::Extent TShiftEditCmd::EditExtent() const {
    // A change is reckoned at three times the selection's size. The 0 means that pasting needs
    // nothing beyond what EstimateBytes counts for the clipboard.
    return {selection_.MemoryUsed(), 3 * selection_.MemoryUsed(), 0, selection_.WeekSpan()};
}

std::int64_t TShiftEditCmd::MemoryNeeded(CommandId code) const {
    // The estimate can be negative, because EstimateBytes subtracts the present undo data. It is
    // raised to 0 so that the fixed reserve is never reduced; above that a tenth is added, so
    // 100,000 bytes count as 110,000.
    const std::int64_t estimate = std::max<std::int64_t>(EstimateBytes(code), 0);
    return kEditMemoryKb * kBytesPerKb + estimate * 11 / 10;
}

std::int64_t TShiftEditCmd::EstimateBytes(CommandId code) const {
    const TClipBoard& clipboard = Store().clipboard;
    // One totals entry for each registered filter and week: 4 filters and 3 weeks make 12 entries.
    const std::int64_t totalsPerWeek = THoursList::EntrySize() * RegisteredSchedFilters().Count();
    if (code == CMD_UNDO) {
        // Undoing a cut or copy changes the clipboard too, so its growth is counted.
        const bool refillsClipboard = LastEditCmdCode() == CMD_CUT || LastEditCmdCode() == CMD_COPY;
        return undo_.MemoryUsed() + totalsPerWeek * undo_.WeekSpan() +
               (refillsClipboard ? clipboard.SizeGrowth() : 0);
    }

    const Extent extent = EditExtent();
    const std::int64_t copying = extent.selected + clipboard.SizeGrowth();
    const std::int64_t writing = totalsPerWeek * extent.weeks - undo_.MemoryUsed();
    switch (code) {
        case CMD_COPY: return copying;
        case CMD_CUT: return copying + extent.changing + writing;
        case CMD_DELETE:
        case CMD_ADD:
        case CMD_CHANGE: return extent.changing + writing;
        case CMD_PASTE:
            return 3 * (clipboard.Rows().MemoryUsed() + clipboard.Shifts().MemoryUsed()) + extent.pasting +
                   totalsPerWeek * clipboard.Shifts().WeekSpan() + writing;
        // Other commands need only the fixed reserve that MemoryNeeded adds.
        default: return 0;
    }
}

bool TShiftEditCmd::HasMemoryForSelection() const {
    // CheckFreeMemory is given kilobytes here, whereas MemoryNeeded returns bytes.
    return CheckFreeMemory(selection_.MemoryUsed() / kBytesPerKb + kEditMemoryKb);
}

}  // namespace hv
