#include "core/db/recovery.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/db/backup/backup_writer.h"
#include "core/db/backup/restore.h"
#include "core/db/backup/staged_database.h"
#include "core/db/consistency_check.h"
#include "core/db/database.h"
#include "core/db/tables/table_definition.h"
#include "core/db/tables/table_layer.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "texts/backup.h"
#include "texts/database.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

fs::path GatheringFolder() {
    return DataDirectory() / "DAMAGED.TMP";
}

struct tConversion {
    bool salvage;
    MessageId title;
    MessageId body;
    MessageId backupStatus;
    MessageId errorTitle;
    MessageFormat<'s'> errorText;
    /// After a box that named the cause.
    MessageId errorAsShown;
};

constexpr tConversion kConversion{false,
                                  Msg::ConvertTitle,
                                  Msg::ConvertProgress,
                                  Msg::ConvertReading,
                                  Msg::ConvertFailedTitle,
                                  Msg::ConvertFailed,
                                  Msg::ConvertFailedAsShown};
constexpr tConversion kRecovery{true,
                                Msg::RecoverTitle,
                                Msg::RecoverProgress,
                                Msg::RecoverReading,
                                Msg::RecoverFailedTitle,
                                Msg::RecoverFailed,
                                Msg::RecoverFailedAsShown};

bool HasConversionBackup() {
    std::error_code error;
    return Config().settings.databaseVersion == kVersionBeingConverted &&
           fs::exists(ConversionBackupPath(), error);
}

[[noreturn]] void Fail(const tConversion& conversion, ErrorCode code) {
    ShowMessageText(conversion.errorTitle,
                    MessageText(conversion.errorText, os::PathText(ConversionBackupPath())));
    RaiseError(AlreadyShown(code));
}

void WriteConversionBackup(const tConversion& conversion, TProgressDialog& progress) {
    StartRecordManager(DataDirectory());
    const ScopeExit endRecordManager(EndRecordManager);
    const ScopedValue recoveryMode(TableLayer().recoveryMode, conversion.salvage);
    progress.Start(0, MessageText(conversion.backupStatus));
    if (!BkupDB(ConversionBackupPath(), progress)) Fail(conversion, FILE_ERR_WRITE);
    Config().settings.databaseVersion = kVersionBeingConverted;
    SaveSettingsFile(Config());
}

/// The configuration is the present one: the backup's is only a copy from the middle of the conversion.
tRestorePlan PlanConversion(const tConversion& conversion) {
    tRestorePlan plan{.config = Config(), .recomputeHours = true, .rebuildTypicalWeeks = true};
    plan.config.settings.databaseVersion = DB_CURRENT_VERSION;
    if (conversion.salvage) {
        // Until the check has run. The data are sound by then, so a crash calls only for another recovery.
        plan.config.settings.databaseState = DBSTATE_REBUILDING;
        plan.config.settings.importColumnCount = 0;
    }
    return plan;
}

/// Returns the number of records that were lost.
std::int64_t Convert(const tConversion& conversion) {
    TProgressDialog progress(conversion.title, MessageText(conversion.body), Cancellable::No);
    if (!HasConversionBackup()) WriteConversionBackup(conversion, progress);
    const auto backup = TBackupFile::Load(ConversionBackupPath());
    if (!backup) Fail(conversion, FILE_ERR_READ);

    std::int64_t lost = backup->MissingRecords();
    try {
        lost += Restore(*backup, PlanConversion(conversion), progress);
    } catch (const THVError& error) {
        ReportBackupError(error, backup->Path());
        // Room on the disk is only a guess at the cause, which a box may have named already.
        if (error.WasShown()) {
            ShowMessage(conversion.errorTitle, conversion.errorAsShown);
            RaiseError(AlreadyShown(error.Code()));
        }
        Fail(conversion, error.Code());
    }
    // The preferences are those in use, which the program directory holds already.
    if (!SettleStagedDatabase()) DropWaitingPrefs();
    THVFile(backup->Path()).Delete();
    OpenDatabase();
    // A recovery counts them in its verdict.
    if (lost > 0 && !conversion.salvage)
        ShowMessageText(conversion.title, MessageText(Msg::RecordsLeftOut, lost));
    return lost;
}

fs::path DebugFolder() {
    return ProgramDirectory() / "DEBUG";
}

void CopyDatabaseToDebug() {
    const fs::path folder = DebugFolder();
    EndRecordManager();
    if (CopyDirectory(DataDirectory(), folder)) return;
    // A copy takes the place of anything but a folder: one at a file's name is in the way, not a full disk.
    std::error_code error;
    for (const fs::path& entry : os::FolderEntries(DataDirectory(), error)) {
        const fs::path copy = folder / entry.filename();
        // As the copy takes them: plain files, not what a link leads to.
        if (!fs::is_regular_file(fs::symlink_status(entry, error)) ||
            !fs::is_directory(fs::symlink_status(copy, error)))
            continue;
        ShowMessageText(Msg::RecoverFailedTitle, MessageText(Msg::SafetyCopyInTheWay, os::PathText(folder),
                                                             DescribeEntry(copy), os::PathText(copy)));
        RaiseError(AlreadyShown(FILE_ERR_WRITE));
    }
    ShowMessageText(Msg::RecoverFailedTitle, MessageText(Msg::SafetyCopyFailed, os::PathText(folder)));
    RaiseError(AlreadyShown(FILE_ERR_WRITE));
}

/// A name for a folder of damaged files that is not taken.
fs::path FreeDamagedFolder() {
    std::error_code error;
    fs::path folder;
    for (int number = 1; folder.empty() || fs::exists(fs::symlink_status(folder, error)); ++number)
        folder = DataDirectory() / DamagedFolderName(number);
    return folder;
}

/// Returns the new folder. The files are gathered first, so that a crash cannot scatter them over two.
fs::path MoveDatabaseAside() {
    const fs::path gathered = GatheringFolder();
    MakeFolder(gathered);
    std::error_code error;
    const std::vector<fs::path> files = os::FolderEntries(DataDirectory(), error);
    if (error) THVFile(DataDirectory()).SetError(FILE_ERR_READ);
    for (const fs::path& file : files)
        if (IsTableFile(file.filename().string()) && os::IsOwnPlainFile(file))
            MoveFile(file, gathered / file.filename());

    // Whoever puts the files back gets another recovery.
    TConfig config = Config();
    config.settings.databaseVersion = DB_CURRENT_VERSION;
    config.settings.databaseState = DBSTATE_REBUILDING;
    SaveSettingsFile(config, gathered);
    SavePrefsFile(config, gathered);
    if (HasConversionBackup() && CopyOneFile(ConversionBackupPath(), gathered / "SALVAGED.HVB"))
        THVFile(ConversionBackupPath()).Delete();

    const fs::path folder = FreeDamagedFolder();
    MoveFile(gathered, folder);
    os::SyncToDisk(DataDirectory());
    return folder;
}

/// Whether the recovery was tried and failed, or the user chose not to try it again.
enum class Afresh : std::uint8_t { GivenUp, Chosen };

void StartAfresh(Afresh why) {
    EndRecordManager();
    const fs::path folder = MoveDatabaseAside();
    DeleteDatabase();
    SetDatabaseState(DBSTATE_NORMAL);
    OpenDatabase();
    const bool chosen = why == Afresh::Chosen;
    ShowMessageText(chosen ? Msg::RecoverTitle : Msg::RecoverFailedTitle,
                    MessageText(chosen ? Msg::RecoveryDeclined : Msg::RecoveryGivenUp) + "\n\n" +
                        MessageText(Msg::DamagedFilesKept, os::PathText(folder)));
}

/// Only the user knows whether a power cut ended the last attempt, or the damaged files did.
bool WantsAnotherAttempt() {
    return ShowMessageBox(
               {.title = Msg::RecoverTitle,
                .body = MessageText(Msg::RecoveryCutShort),
                .buttons = {{Msg::ButtonTryAgain, MBR_PROCEED}, {Msg::ButtonStartEmpty, MBR_ALTERNATE}},
                .defaultButton = 0,
                .cancelButton = 0}) != MBR_ALTERNATE;
}

bool IsFaultOfSurroundings(const THVError& error) {
    const bool unreadable = AlreadyShown(error.Code()) == AlreadyShown(FILE_ERR_READ);
    return error.Class() == ERR_OUT_OF_MEMORY || (error.Class() == ERR_CLASS_FILE && !unreadable);
}

/// A line for each table of which the check deleted records, for the verdict.
std::string DeletedLines(const tCheckReport& check) {
    std::string lines;
    for (const auto& [kind, count] : check.deletedIn)
        lines += (lines.empty() ? "" : "\n") +
                 MessageText(Msg::TableRecordsDeleted, std::string(DefinitionOf(kind).name) + ".DAT", count);
    return lines;
}

/// What the verdict says last of what it lost or deleted: what else may be wrong, and where the files are
/// that still hold those records.
std::string WhereKept(const tTableLosses& losses, const tCheckReport& check) {
    const fs::path debug = DebugFolder();
    std::string lines =
        MessageText(check.result == CheckResult::FaultsLeft ? Msg::OtherFaultsLeft : Msg::NoOtherFault);
    if (!losses.kept.empty() || check.deleted == 0)
        lines += "\n" + MessageText(Msg::DamagedFilesKeptIn,
                                    os::PathText(losses.kept.empty() ? debug : losses.kept));
    if (check.deleted > 0) lines += "\n" + MessageText(Msg::DeletedRecordsKept, os::PathText(debug));
    return lines;
}

/// "Repaired" is never said of a recovery that lost or deleted records.
std::string Verdict(const tTableLosses& losses, std::int64_t lost, const tCheckReport& check) {
    const std::vector<tTableFault>& faults = losses.faults;
    std::int64_t counted = 0;
    for (const tTableFault& fault : faults) counted += std::max<std::int64_t>(fault.lost, 0);
    const std::string deleted = DeletedLines(check);
    const std::string kept = WhereKept(losses, check);
    if (faults.empty() && lost == 0) {
        if (check.deleted > 0)
            return MessageText(Msg::RecoveredWithDeletions, LayoutText{deleted}, LayoutText{kept});
        constexpr std::array kVerdicts{Msg::RecoveredWhole, Msg::RecoveredAndRepaired,
                                       Msg::RecoveredWithFaults};
        return MessageText(kVerdicts.at(static_cast<std::size_t>(check.result)));
    }
    std::string lines = TableFaultLines(faults);
    if (lost > counted && lines.empty())
        lines = MessageText(Msg::RecordsLeftOutLine, lost);
    else if (lost > counted)
        lines += "\n" + MessageText(Msg::OtherRecordsLeftOut, lost - counted);
    return MessageText(Msg::RecoveredWithLosses, LayoutText{lines}, check.deleted,
                       LayoutText{(deleted.empty() ? "" : deleted + "\n") + kept});
}

}  // namespace

tTableLosses KeepDamagedFiles(const std::vector<tTableFault>& faults) {
    tTableLosses losses{faults};
    for (const tTableFault& fault : faults) {
        if (fault.fault != TableFault::Unreadable && fault.fault != TableFault::LostRecords) continue;
        if (losses.kept.empty()) MakeFolder(losses.kept = FreeDamagedFolder());
        const std::string name = std::string(DefinitionOf(fault.kind).name) + ".DAT";
        const fs::path kept = losses.kept / name;
        if (fault.fault == TableFault::Unreadable)
            MoveFile(DataDirectory() / name, kept);
        else if (!CopyOneFile(DataDirectory() / name, kept))
            THVFile(kept).SetError(FILE_ERR_WRITE);
    }
    os::SyncToDisk(DataDirectory());
    return losses;
}

void RefuseIfRecoveryFoldersTaken() {
    for (const fs::path& folder : {DebugFolder(), GatheringFolder()})
        if (!os::IsOwnFolder(folder)) RefuseIfTaken(folder);
}

fs::path ConversionBackupPath() {
    return ProgramDirectory() / "$$HVCV$$.HVB";
}

void ConvertDatabase() {
    Convert(kConversion);
}

bool RecoverDatabase(const tTableLosses& losses) {
    const tSettings& settings = Config().settings;
    const bool cutShort =
        settings.databaseState == DBSTATE_RECOVERING && settings.databaseVersion != kVersionBeingConverted;
    RefuseIfRecoveryFoldersTaken();
    // Only the program's own folder there is one that a crash left while the files were gathered.
    if (os::IsOwnFolder(GatheringFolder())) {
        StartAfresh(Afresh::GivenUp);
        return false;
    }
    if (cutShort && !WantsAnotherAttempt()) {
        StartAfresh(Afresh::Chosen);
        return false;
    }

    try {
        if (!HasConversionBackup()) CopyDatabaseToDebug();
        SetDatabaseState(DBSTATE_RECOVERING);
        const std::int64_t lost = Convert(kRecovery);
        const tCheckReport check = CheckDatabaseAndCount();
        SetDatabaseState(DBSTATE_NORMAL);
        ShowMessageText(Msg::RecoverTitle, Verdict(losses, lost, check));
        return true;
    } catch (const THVError& error) {
        if (IsFaultOfSurroundings(error)) {
            if (settings.databaseVersion != kVersionBeingConverted) SetDatabaseState(DBSTATE_REBUILDING);
            throw;
        }
        ReportError(error);
    }
    StartAfresh(Afresh::GivenUp);
    return false;
}

}  // namespace hv
