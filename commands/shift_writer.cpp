/*
 * Writes a change list of shifts and, in step with it, builds the list that would take it back. A
 * first pass finds the additions whose paired deletion cannot go ahead; a second pass makes the
 * changes in list order. Every change made is recorded three times: for the announcement, for the
 * inverse, and for the weekly hours. The hours are stored only after the last shift, and the
 * announcements follow them. All of this runs inside one batch, and the inverse is handed out only
 * if that batch ends as done.
 */
#include "commands/shift_writer.h"

#include <unordered_set>

#include "commands/edit_batch.h"
#include "commands/edited_weeks.h"
#include "commands/filter_registry.h"
#include "core/db/tables/shift_table.h"
#include "core/services/messages.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

/// The writing of one change list.
class ShiftWriter {
public:
    /// False if there was nothing to write.
    bool Write(const TShiftList& changes, const ShiftMoves& moves, NoteMode noteMode);

    TShiftList inverse;
    int skipped = 0;

private:
    // Nothing if the shift is gone or its change counter has moved on since the list was made.
    std::optional<tShiftData> StoredIfUnchanged(const tShiftData& shift) const;
    void Add(const TShiftElement& change);
    void Replace(const TShiftElement& change);
    void StoreWeeksAndAnnounce(NoteMode noteMode);

    TOpen<TDShift> shifts_;
    TOpen<TDHours> hours_;
    // Built from `hours_`, so it must stay declared below it.
    EditedWeeks weeks_{hours_};
    TShiftList written_;
};

bool ShiftWriter::Write(const TShiftList& changes, const ShiftMoves& moves, NoteMode noteMode) {
    // A shift that cannot be taken from its person must not be given to the other one either.
    std::unordered_set<ShiftId> heldBack;
    // This pass ends before the first write, so the order of the two halves in the list does not
    // matter. If deletion 12 is paired with addition 90 and shift 12 has changed meanwhile, 90 is
    // held back here. Only the deletion then counts as skipped, so the user hears of one shift,
    // not two.
    for (const TShiftElement& change : changes)
        if (change.action == ShiftAction::Delete && moves.contains(change.id) && !StoredIfUnchanged(change))
            heldBack.insert(moves.at(change.id));

    for (const TShiftElement& change : changes) {
        if (change.action != ShiftAction::Add)
            Replace(change);
        else if (!heldBack.contains(change.id))
            Add(change);
    }
    if (written_.IsEmpty()) return false;
    StoreWeeksAndAnnounce(noteMode);
    return true;
}

std::optional<tShiftData> ShiftWriter::StoredIfUnchanged(const tShiftData& shift) const {
    const std::optional<tShiftData> stored = shifts_.Get({shift.id});
    return stored && stored->changeCounter == shift.changeCounter ? stored : std::nullopt;
}

void ShiftWriter::Add(const TShiftElement& change) {
    RequireWritten(shifts_.Add(change));
    written_.Add(shifts_.record, change.parts, ShiftAction::Add);
    // The inverse takes the record as written, not `change`, because its id and counter decide
    // later whether the shift is still unchanged.
    inverse.Add(shifts_.record, kAllParts, ShiftAction::Delete);
    weeks_.AddShift(shifts_.record);
}

/// Rewrites or deletes the stored shift.
void ShiftWriter::Replace(const TShiftElement& change) {
    // Fetched ahead of the write, since the inverse and the weekly hours both need the values that
    // are about to be replaced.
    std::optional<tShiftData> before = StoredIfUnchanged(change);
    if (!before) {
        ++skipped;
    } else if (change.action == ShiftAction::Delete) {
        RequireWritten(shifts_.Delete(*before));
        written_.Add(*before, kAllParts, ShiftAction::Delete);
        inverse.Add(*before, kAllParts, ShiftAction::Add);
        weeks_.RemoveShift(*before);
    } else {
        RequireWritten(shifts_.Rewrite(change));
        // With this counter the earlier version can be written back only while nobody has changed the shift.
        before->changeCounter = shifts_.record.changeCounter;
        written_.Add(shifts_.record, change.parts, ShiftAction::Rewrite);
        inverse.Add(*before, change.parts, ShiftAction::Rewrite);
        weeks_.ReplaceShift(*before, shifts_.record);
    }
}

void ShiftWriter::StoreWeeksAndAnnounce(NoteMode noteMode) {
    THoursList changedWeeks;
    THoursList changedTotals;
    for (const TPersonWeek& week : weeks_.All()) {
        // A week that was touched but holds no changes is neither stored nor announced.
        if (week.changes.IsEmpty()) continue;
        hours_.StoreWeek(week, changedTotals, RegisteredSchedFilters());
        changedWeeks.Insert(week.totals);
    }
    // Needs no test for emptiness, since `Write` has returned by now if nothing was written. The
    // list is moved away, so a writer serves for one `Write` only.
    AnnounceWhenCommitted({NOTE_SHIFTS_CHANGED, std::move(written_)}, noteMode);
    if (!changedWeeks.IsEmpty())
        AnnounceWhenCommitted({NOTE_PERSON_WEEKS_CHANGED, std::move(changedWeeks)}, noteMode);
    if (!changedTotals.IsEmpty())
        AnnounceWhenCommitted({NOTE_HOURS_TOTALS_CHANGED, std::move(changedTotals)}, noteMode);
}

}  // namespace

bool HasRoomForShifts(int count) {
    constexpr int kHoursRecordsPerShift = 4;
    // For 10 shifts this asks for room for 10 shift records and 40 hours records.
    return TDShift().CheckSpace(count) && TDHours().CheckSpace(kHoursRecordsPerShift * count);
}

TShiftList WriteShifts(const TShiftList& changes, const ShiftMoves& moves, NoteMode noteMode) {
    if (changes.IsEmpty()) return {};
    TShiftList inverse;
    int skipped = 0;
    const EditResult result = RunBatch([&] {
        ShiftWriter writer;
        const bool wrote = writer.Write(changes, moves, noteMode);
        // The writer ends with the batch, so its results are moved out first.
        inverse = std::move(writer.inverse);
        skipped = writer.skipped;
        return wrote;
    });
    // Shown after the batch has ended, and also when every change was skipped.
    if (skipped > 0) ShowMessageText(Msg::NotSavedTitle, MessageText(Msg::ShiftsSkipped, skipped));
    // The inverse was filled during the writing, so without a finished batch it would take back
    // changes that do not stand.
    if (result != EditResult::Done) inverse.Clear();
    return inverse;
}

}  // namespace hv
