/*
 * Checks the chosen file, asks the user where data would be replaced, and runs the backup or
 * restore behind a progress dialog that cannot be cancelled. A restore closes the document windows
 * before it touches the database and opens the main window again afterwards. The folder is
 * remembered only after success.
 */
#include "commands/backup_cmd.h"

#include "core/db/backup/backup_writer.h"
#include "core/db/backup/restore.h"
#include "core/db/backup/staged_database.h"
#include "core/db/database.h"
#include "core/db/tables/table.h"
#include "core/services/directories.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "texts/backup.h"

namespace hv {

TBackupCmd::TBackupCmd(std::function<void()> deliverWaitingEvents)
    : deliverWaitingEvents_(std::move(deliverWaitingEvents)) {
    AddKind(EDK_BACKUP);
}

EditResult TBackupCmd::DoBackup() {
    if (IsDatabaseFile(path_)) {
        ShowMessageText(Msg::BackupTitle,
                        MessageText(Msg::BackupOverDatabase, os::PathText(path_.filename())));
        return EditResult::NothingDone;
    }
    TProgressDialog progress(Msg::BackupTitle, MessageText(Msg::BackupProgress, os::PathText(path_)),
                             Cancellable::No);
    if (!BkupDB(path_, progress)) return EditResult::NothingDone;
    RememberBackupFolder(path_);
    return EditResult::Done;
}

EditResult TBackupCmd::DoRestore() {
    // Refused before the questions, as every change is, where it could not be made.
    if (RefuseWhileNotRestorable()) return EditResult::NothingDone;
    // These checks and questions come before any window closes, so a refusal leaves the user's
    // windows as they are.
    const auto backup = TBackupFile::Load(path_);
    if (!backup || !backup->IsSpaceForRestore() || !ConfirmRestore(*backup)) return EditResult::NothingDone;

    BroadcastChange(NOTE_CLOSE_ALL_WINDOWS);
    // The broadcast only asks the windows to close; the waiting events must be handled before the
    // data under them is replaced.
    if (deliverWaitingEvents_) deliverWaitingEvents_();

    TProgressDialog progress(Msg::RestoreTitle, MessageText(Msg::RestoreProgress, os::PathText(path_)),
                             Cancellable::No);
    const bool restored = RestoreDatabase(*backup, progress);
    if (restored) {
        // The last edit belongs to the replaced data, so it must not be offered for undo. After a
        // failed restore it still applies and is kept.
        ResetLastEditCmd();
        RememberBackupFolder(path_);
    }
    // Runs after a failure too, because the windows have been closed either way.
    ReopenLastMainWindow();
    return restored ? EditResult::Done : EditResult::NothingDone;
}

bool TBackupCmd::ConfirmRestore(const TBackupFile& backup) const {
    const tBackupHeader& header = backup.Header();
    const std::string comparison =
        MessageText(Msg::CompareWithBackup, os::PathText(path_), TDateTime::Now().Format(DTF_DATE),
                    CountTableRecords(DB_NAME), CountTableRecords(DB_SHIFT), header.time.Format(DTF_DATE),
                    header.people, header.shifts);
    // The second question appears only if the first is answered with Proceed, and both default to
    // Cancel.
    return AskProceedCancel(Msg::RestoreTitle, comparison, DefaultAnswer::Cancel) == MBR_PROCEED &&
           AskProceedCancel(Msg::ConfirmRestoreTitle, MessageText(Msg::ConfirmRestore),
                            DefaultAnswer::Cancel) == MBR_PROCEED;
}

}  // namespace hv
