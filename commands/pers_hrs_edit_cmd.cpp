/*
 * Keeps one person's rows in step with the person's codes and with notes about hours. Changing the
 * codes rewrites all loaded rows in one batch; the undo takes the restored codes before it undoes
 * the rows.
 */
#include "commands/pers_hrs_edit_cmd.h"

#include "core/db/name_data.h"

namespace hv {

TPersHrsEditCmd::TPersHrsEditCmd(TEditMenu* owner)
    : TPersHrsCmd(owner, NOTE_PERSHRS_EDIT_SELECTED, NOTE_PERSHRS_EDIT_DESELECTED) {
    AddKind(EDK_PERSHRS_EDIT);
    SetPersonId(kBlankPerson);
}

EditResult TPersHrsEditCmd::ChangeCodes(const tNameData& before, const tNameData& after) {
    return RunBatch([&] {
        TakeCodes(after);
        ChangedRows() = Records();
        for (tPersHrsData& row : ChangedRows()) {
            TakeFilterCodes(row);
            if (before.scheduleType != after.scheduleType) row.ClearBreaks();
        }
        return DoChange() == EditResult::Done;
    });
}

EditResult TPersHrsEditCmd::UndoChangeCodes(const tNameData& restored) {
    return RunBatch([&] {
        TakeCodes(restored);
        return UndoChange() == EditResult::Done;
    });
}

void TPersHrsEditCmd::Notify(const ChangeNote& note) {
    if (note.Code() != NOTE_HOURS_SAVED && note.Code() != NOTE_HOURS_REMOVED) return;
    for (const tPersHrsData& row : note.As<TPersHrsList>()) {
        if (row.personId != Person()) continue;
        if (note.Code() == NOTE_HOURS_REMOVED) {
            DropRecord(row.id);
            continue;
        }
        // This test must precede PutRecord, after which the row would no longer count as new. When
        // the note comes again the row is found, so it is not selected a second time.
        if (!Records().FindHours(row.id)) Select(row, SelectMode::Silent);
        PutRecord(row);
    }
}

}  // namespace hv
