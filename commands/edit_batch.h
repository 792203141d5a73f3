#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/db/tables/batch.h"
#include "core/services/broadcast.h"

// How an edit writes: all of it or nothing, and nobody hears of it before it is safely stored.
namespace hv {

enum TableResult : std::uint8_t;

/// The outcome of an edit. Only one that is `Done` can be undone.
enum class EditResult : std::int8_t { Done = 0, NothingDone = -1 };

/// Runs `write` as one batch over all tables, unless the data cannot be changed now, which the user is told
/// (`RefuseWhileNotWritable`). When it answers true, the batch is committed and the notes
/// announced meanwhile go out in their order. When it answers false, or a table or file fails, everything is
/// rolled back and the notes are dropped; the user is told of a failure once. Other errors roll back too and
/// go on upward.
///
/// Batches nest, also across commands. Only the outermost commits and tells the user: a failure passes
/// through the inner ones, whereas an inner false takes back only the inner work.
///
/// The `words` say what a start that finds the change cut short by a crash did with it: it names the change
/// in them. Only the outermost batch's are kept.
EditResult RunBatch(const std::function<bool()>& write, const tChangeWords& words = {});

/// Fails the running batch unless the table answered `TBL_OK`.
void RequireWritten(TableResult result);

/// Broadcasts the note when the outermost batch has been committed; outside a batch, right away.
void AnnounceWhenCommitted(ChangeNote note, NoteMode mode);

/// Runs the action if the running batch, or one around it, is rolled back; the latest action first. What it
/// refers to must outlive the outermost batch. Outside a batch this does nothing.
void OnRollback(std::function<void()> action);

/// Gives the variables back their present values if the batch is rolled back.
template <typename... Values>
void RestoreOnRollback(Values&... variables) {
    (OnRollback([target = &variables, saved = variables]() mutable { *target = std::move(saved); }), ...);
}

}  // namespace hv
