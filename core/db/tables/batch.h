#pragma once

#include <string>

namespace hv {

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

    /// Says, in words for the user, what the change is, for the start that may have to complete it after a
    /// crash. Only the outermost batch's words are kept.
    void Describe(const std::string& description);
    /// A failure is shown and raised.
    void Commit();

private:
    bool open_ = true;
};

}  // namespace hv
