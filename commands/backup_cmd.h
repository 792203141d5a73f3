#pragma once

#include <filesystem>
#include <functional>

#include "commands/edit_cmd.h"

namespace hv {

class TBackupFile;

/// Backs the whole database up to a file, or restores it from one. Neither can be undone, and neither may run
/// inside a batch.
class TBackupCmd : public TEditCmd {
public:
    /// Before a restore every document window is asked to close. `deliverWaitingEvents` must then hand the
    /// queued events to the window manager until none is left, with the toolbar disabled meanwhile.
    explicit TBackupCmd(std::function<void()> deliverWaitingEvents = {});

    void SetFileName(std::filesystem::path path) { path_ = std::move(path); }

    /// Both tell the user of a failure, which leaves the file, or the database, as it was. A backup is never
    /// written over a file of the database.
    EditResult DoBackup() override;
    EditResult DoRestore() override;

private:
    bool ConfirmRestore(const TBackupFile& backup) const;

    std::function<void()> deliverWaitingEvents_;
    std::filesystem::path path_;
};

}  // namespace hv
