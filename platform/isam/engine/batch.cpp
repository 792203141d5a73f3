/*
 * Commits or rolls back changes to several tables as one unit, with nested levels. Join enters a
 * table in written_ and raises it to the batch's depth; EndLevel closes a level for both Commit
 * and RollBack. Inner levels touch only savepoints, and the outermost one settles the tables. One
 * table commits directly, while several go through a log, and the commit of the first table
 * decides for all of them.
 */
#include "platform/isam/engine/batch.h"

#include <utility>

#include "platform/isam/engine/table.h"

namespace hv::isam {

Batch::Batch(const std::filesystem::path& directory) : log_(directory), interrupted_(log_.Exists()) {
    if (interrupted_) settled_ = log_.Replay();
}

void Batch::Describe(ChangeWords words) {
    // Words given at an inner level are ignored; the outermost level describes the whole batch.
    if (depth_ == 1) words_ = std::move(words);
}

const std::string& Batch::SettledDescription() const {
    static const std::string none;
    if (WasCompleted()) return settled_.words.completed;
    if (WasWithdrawn()) return settled_.words.withdrawn;
    return none;
}

void Batch::RequireSettled() const {
    if (unfinished_) throw *unfinished_;
}

void Batch::Join(const std::shared_ptr<Table>& table) {
    RequireSettled();
    if (aborted_) throw *aborted_;
    table->StopScans();
    // Depth 0 means that the table is not in the batch yet, so it is listed once. One that first
    // joins at depth 2 begins two levels, so that each later EndLevel finds its counterpart.
    if (table->Depth() == 0) written_.push_back(table);
    while (table->Depth() < depth_) table->BeginLevel();
}

template <class Action>
void Batch::EndLevel(Action action) {
    if (depth_ == 0) throw Failure{.result = Result::Refused};
    // The depth drops before the action runs, so Abort sees whether outer levels remain. If they
    // do, the failure stays in aborted_, and Join and Commit throw it again until the outermost
    // level has ended.
    const std::size_t level = depth_--;
    try {
        action(level);
    } catch (const Failure& failure) {
        Abort(failure);
        throw;
    }
    if (depth_ == 0) aborted_.reset();
}

void Batch::Commit() {
    EndLevel([this](std::size_t level) {
        if (aborted_) throw *aborted_;
        if (level == 1) return CommitTables();
        // A table that joined at level 1 and was not used at level 2 still has depth 1, so ending
        // level 2 passes it by.
        for (const auto& table : written_)
            if (table->Depth() == level) table->ReleaseSavepoint();
    });
}

void Batch::RollBack() {
    EndLevel([this](std::size_t level) {
        if (level == 1) return RollBackTables();
        for (const auto& table : written_)
            if (table->Depth() == level) table->RollBackSavepoint();
    });
}

void Batch::Abort(const Failure& failure) {
    RollBackTables();
    aborted_ = IsOpen() ? std::optional(failure) : std::nullopt;
}

void Batch::RollBackTables() {
    // The exchange empties written_ first, so it holds no stale tables even if a RollBack throws.
    for (const auto& table : std::exchange(written_, {})) table->RollBack();
}

void Batch::CommitTables() {
    RequireSettled();
    if (written_.size() > 1) return CommitSeveral();
    for (const auto& table : written_) {
        table->PrepareCommit();
        // Read after PrepareCommit, this is the stamp that IsDecided looks for if Commit throws.
        const std::int64_t stamp = table->Stamp();
        try {
            table->Commit();
        } catch (const Failure&) {
            if (!IsDecided(*table, stamp)) throw;
        }
    }
    written_.clear();
}

void Batch::CommitSeveral() {
    // If an interruption was already on record, it and settled_ are kept after this commit.
    const bool interruptedBefore = interrupted_;
    const std::shared_ptr<Table> first = written_.front();
    std::vector<TableChanges> others;
    std::int64_t stamp = 0;
    bool logged = false;
    try {
        const std::int64_t before = first->Stamp();
        others = PrepareSeveral();
        stamp = first->Stamp();
        log_.Write(first->Name(), before, stamp, others, words_);
        logged = interrupted_ = true;
        first->Commit();
    } catch (const Failure&) {
        if (!logged || !IsDecided(*first, stamp)) {
            if (!interruptedBefore) ClearInterrupted();
            throw;
        }
    }
    // With the first table gone, written_[i] and others[i] belong together again, as FinishOthers
    // needs.
    written_.erase(written_.begin());
    FinishOthers(others);
    if (!interruptedBefore) ClearInterrupted();
}

std::vector<TableChanges> Batch::PrepareSeveral() {
    std::vector<TableChanges> others;
    for (const auto& table : written_) {
        // The first table needs no recorded changes: either its commit stands, or nothing is
        // committed.
        if (table != written_.front()) others.push_back(table->Changes());
        table->PrepareCommit();
        table->Flush();
    }
    return others;
}

/// A commit that failed may have gone through all the same. The table's stamp tells; for a commit of several
/// tables, once the log is on the disk, that of the first decides.
bool Batch::IsDecided(Table& first, std::int64_t stamp) {
    // Rolling back first makes Stamp tell what was committed, not what was pending.
    first.RollBack();
    try {
        if (first.Stamp() != stamp) return false;
        first.TakeCommitted();
    } catch (const Failure& failure) {
        LeaveUnfinished(Result::Unsettled, failure);
    }
    return true;
}

/// Commits the other tables. Where one fails, it is written once more from the changes in the log.
void Batch::FinishOthers(const std::vector<TableChanges>& others) {
    for (std::size_t i = 0; i < written_.size(); ++i) {
        Table& table = *written_[i];
        try {
            table.Commit();
            continue;
        } catch (const Failure&) {
            table.RollBack();
        }
        try {
            table.Redo(others[i]);
        } catch (const Failure& failure) {
            table.RollBack();
            // This throws, so CommitSeveral does not reach ClearInterrupted and the log stays for
            // a later Replay.
            LeaveUnfinished(Result::Unfinished, failure);
        }
    }
    written_.clear();
}

void Batch::LeaveUnfinished(Result result, const Failure& cause) {
    RollBackTables();
    // Keeps the details of the cause under the new result; RequireSettled throws this copy at
    // later calls.
    unfinished_ = cause;
    unfinished_->result = result;
    throw *unfinished_;
}

void Batch::ClearInterrupted() {
    log_.Remove();
    interrupted_ = false;
    settled_ = {};
}

}  // namespace hv::isam
