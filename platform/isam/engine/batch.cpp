#include "platform/isam/engine/batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/isam/engine/table.h"

namespace hv::isam {
namespace {

void OpenAndSync(const std::filesystem::path& path, int flags) {
    const int file = open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (file < 0) throw SystemFailure(errno);
    const int error = fsync(file) == 0 ? 0 : errno;
    close(file);
    if (error != 0 && error != EINVAL)
        throw SystemFailure(error);  // Not every file system syncs directories.
}

}  // namespace

Batch::Batch(const std::filesystem::path& directory)
    : marker_(directory / "COMMIT.MRK"), interrupted_(std::filesystem::exists(marker_)) {}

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
    for (const auto& table : written_) table->PrepareCommit();
    const bool several = written_.size() > 1;
    const bool interruptedBefore = interrupted_;
    if (several) {
        for (const auto& table : written_) table->Flush();
        WriteMarker();
        interrupted_ = true;
    }
    for (const auto& table : written_) table->Commit();
    written_.clear();
    if (several && !interruptedBefore) ClearInterrupted();
}

void Batch::WriteMarker() const {
    OpenAndSync(marker_, O_WRONLY | O_CREAT);
    OpenAndSync(marker_.parent_path(), O_RDONLY | O_DIRECTORY);
}

void Batch::ClearInterrupted() {
    unlink(marker_.c_str());
    interrupted_ = false;
}

}  // namespace hv::isam
