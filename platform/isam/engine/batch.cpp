#include "platform/isam/engine/batch.h"

#include <utility>

#include "platform/isam/engine/table.h"

namespace hv::isam {

Batch::Batch(const std::filesystem::path& directory) : log_(directory), interrupted_(log_.Exists()) {
    if (interrupted_) log_.Replay();
}

void Batch::Join(const std::shared_ptr<Table>& table) {
    if (aborted_) throw *aborted_;
    table->StopScans();
    if (table->Depth() == 0) written_.push_back(table);
    while (table->Depth() < depth_) table->BeginLevel();
}

template <class Action>
void Batch::EndLevel(Action action) {
    if (depth_ == 0) throw Failure{.result = Result::Refused};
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
    for (const auto& table : std::exchange(written_, {})) table->RollBack();
}

void Batch::CommitTables() {
    const bool several = written_.size() > 1;
    const bool interruptedBefore = interrupted_;
    if (several) PrepareSeveral();
    if (written_.size() == 1) written_.front()->PrepareCommit();
    for (const auto& table : written_) table->Commit();
    written_.clear();
    if (several && !interruptedBefore) ClearInterrupted();
}

void Batch::PrepareSeveral() {
    const std::shared_ptr<Table>& first = written_.front();
    std::vector<TableChanges> others;
    for (const auto& table : written_) {
        if (table != first) others.push_back(table->Changes());
        table->PrepareCommit();
        table->Flush();
    }
    log_.Write(first->Name(), first->Stamp(), others);
    interrupted_ = true;
}

void Batch::ClearInterrupted() {
    log_.Remove();
    interrupted_ = false;
}

}  // namespace hv::isam
