#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/isam/engine/commit_log.h"
#include "platform/isam/engine/failure.h"

namespace hv::isam {

class Table;

/// The nest of open batches, and the tables that they have written.
///
/// Each table commits by itself, so a commit of several first does all that could run out of room and then
/// commits them in the order of their first write, under a log from which the next start finishes the rest.
class Batch {
public:
    /// Finishes a commit that was cut short.
    explicit Batch(const std::filesystem::path& directory);

    bool IsOpen() const { return depth_ > 0; }
    void Begin() {
        if (depth_++ == 0) words_ = {};
    }
    /// Says, in words for the user, what a start that finds the change of the outermost batch cut short did
    /// with it. The next start answers them.
    void Describe(ChangeWords words);
    /// Readies a table for a write in the innermost batch.
    void Join(const std::shared_ptr<Table>& table);
    /// These end the innermost batch, whether they succeed or not.
    void Commit();
    void RollBack();
    /// Takes back all open batches; until they have ended, writes and commits give this failure.
    void Abort(const Failure& failure);

    bool WasInterrupted() const { return interrupted_; }
    /// Whether the commit that was cut short had been decided, so that the start completed it.
    bool WasCompleted() const { return settled_.outcome == Settlement::Outcome::Completed; }
    /// Whether none of that commit had been made, so that the data are as they were before it.
    bool WasWithdrawn() const { return settled_.outcome == Settlement::Outcome::Withdrawn; }
    /// The words that the change was described with for what the start did with it; empty when none were.
    const std::string& SettledDescription() const;
    void ClearInterrupted();

    /// Throws the failure that left a decided commit unfinished, if one did. Nothing may be written then.
    void RequireSettled() const;
    bool IsUnfinished() const { return unfinished_.has_value(); }

private:
    template <class Action>
    void EndLevel(Action action);
    void CommitTables();
    void RollBackTables();
    void CommitSeveral();
    std::vector<TableChanges> PrepareSeveral();
    bool IsDecided(Table& first, std::int64_t stamp);
    void FinishOthers(const std::vector<TableChanges>& others);
    [[noreturn]] void LeaveUnfinished(Result result, const Failure& cause);

    CommitLog log_;
    bool interrupted_;
    Settlement settled_;
    std::size_t depth_ = 0;
    ChangeWords words_;
    std::vector<std::shared_ptr<Table>> written_;
    std::optional<Failure> aborted_;
    std::optional<Failure> unfinished_;
};

}  // namespace hv::isam
