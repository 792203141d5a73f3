#pragma once

#include <string>

namespace hv {

/// In words for the user, what a start that finds a change cut short by a crash did with it.
struct tChangeWords {
    std::string completed;  ///< It completed the change.
    std::string withdrawn;  ///< None of the change was made, and the data are as they were before it.
};

/// Makes the writes of a scope, to any tables, one change: `Commit` keeps them all, and leaving the scope
/// without it takes them all back. Batches nest; only the outermost commit goes to the disk. Outside a batch
/// every single write waits for the disk, which takes milliseconds.
///
///     TBatch batch;
///     for (const tShiftData& shift : shifts) table.Add(shift);
///     batch.Commit();
class TBatch {
public:
    /// While a change waits for the next start to be completed, the user is told so, and it is raised.
    TBatch();
    ~TBatch();
    TBatch(const TBatch&) = delete;
    TBatch& operator=(const TBatch&) = delete;

    /// Says, in words for the user, what the start that may find the change cut short by a crash did with
    /// it. Only the outermost batch's words are kept.
    void Describe(const tChangeWords& words);
    /// A failure is shown and raised.
    void Commit();

private:
    bool open_ = true;
};

}  // namespace hv
