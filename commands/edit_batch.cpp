/*
 * Runs an edit as a batch and holds back its side effects until the outcome is known. Notes and
 * rollback actions collect in the `Sequel` that `running` points to. When an inner batch succeeds,
 * its sequel is handed to the one around it; when the outermost does, the notes are broadcast and
 * the actions dropped.
 */
#include "commands/edit_batch.h"

#include <vector>

#include "core/db/database.h"
#include "core/db/tables/batch.h"
#include "core/db/tables/table.h"
#include "core/services/messages.h"
#include "core/services/scoped_value.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

/// What is to happen when a batch ends, one way or the other.
struct Sequel {
    std::vector<std::pair<ChangeNote, NoteMode>> notes;
    std::vector<std::function<void()>> rollbacks;
};

/// That of the innermost running batch.
Sequel* running = nullptr;

bool WriteAndCommit(const std::function<bool()>& write, const tChangeWords& words, Sequel& sequel) {
    bool committed = false;
    // Declared before the other two guards and so run last: the batch is gone and `running` is put
    // back by the time the actions run. An exception takes this way too.
    const ScopeExit rollBack([&] {
        if (committed) return;
        for (auto action = sequel.rollbacks.rbegin(); action != sequel.rollbacks.rend(); ++action)
            (*action)();
    });
    const ScopedValue innermost(running, &sequel);
    TBatch batch;
    if (!words.completed.empty() || !words.withdrawn.empty()) batch.Describe(words);
    if (!write()) return false;
    batch.Commit();
    committed = true;
    return true;
}

}  // namespace

EditResult RunBatch(const std::function<bool()>& write, const tChangeWords& words) {
    Sequel sequel;
    try {
        // Only the outermost batch asks; a nested one runs inside work that was already let
        // through.
        if (!running && RefuseWhileNotWritable()) return EditResult::NothingDone;
        if (!WriteAndCommit(write, words, sequel)) return EditResult::NothingDone;
    } catch (const THVError& error) {
        // `running` is the enclosing batch's here, if there is one. An inner batch passes the
        // error on so that the outer one fails as well and the user is told once.
        if (running || (error.Class() != ERR_CLASS_ISAM && error.Class() != ERR_CLASS_FILE)) throw;
        ReportError(error);
        return EditResult::NothingDone;
    }
    // Inside another batch both loops append to its sequel, in order, so the latest action still
    // runs first there.
    for (auto& action : sequel.rollbacks) OnRollback(std::move(action));
    for (auto& [note, mode] : sequel.notes) AnnounceWhenCommitted(std::move(note), mode);
    return EditResult::Done;
}

void RequireWritten(TableResult result) {
    if (result != TBL_OK)
        RaiseErrorText(ISAM_ERR_WRITE, Msg::NotSavedTitle, MessageText(Msg::ChangeNotSaved));
}

void AnnounceWhenCommitted(ChangeNote note, NoteMode mode) {
    if (running)
        running->notes.emplace_back(std::move(note), mode);
    else
        BroadcastChange(std::move(note), mode);
}

void OnRollback(std::function<void()> action) {
    if (running) running->rollbacks.push_back(std::move(action));
}

}  // namespace hv
