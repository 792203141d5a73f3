#include "core/db/database.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <vector>

#include "core/db/backup/backup_file.h"
#include "core/db/backup/restore.h"
#include "core/db/backup/staged_database.h"
#include "core/db/counting_stamp.h"
#include "core/db/recovery.h"
#include "core/db/store.h"
#include "core/db/tables/hours_table.h"
#include "core/db/tables/isam_library.h"
#include "core/db/tables/pers_hrs_table.h"
#include "core/db/tables/table_definition.h"
#include "core/db/tables/table_layer.h"
#include "core/services/directories.h"
#include "core/services/error_log.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "core/services/prompts.h"
#include "core/services/startup_notices.h"
#include "core/services/text_utils.h"
#include "platform/os/directory_lock.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "platform/os/write_access.h"
#include "texts/backup.h"
#include "texts/database.h"
#include "texts/date_time.h"
#include "texts/services.h"
#include "texts/startup.h"

namespace hv {
namespace {

std::optional<os::DirectoryLock> claim;

/// What the start has finished of the work that the last run left undone, or found not begun, a line each for
/// one box at its end.
std::vector<std::string> completedAtStart;
bool withdrawnAtStart = false;

void NoteCompleted(const std::string& what) {
    if (std::ranges::find(completedAtStart, what) == completedAtStart.end()) completedAtStart.push_back(what);
}

void NoteWithdrawn(const std::string& what) {
    NoteCompleted(what);
    withdrawnAtStart = true;
}

void ShowCompletedAtStart() {
    std::string lines;
    for (const std::string& what : std::exchange(completedAtStart, {}))
        lines += (lines.empty() ? "" : "\n") + what;
    const bool withdrawn = std::exchange(withdrawnAtStart, false);
    if (!lines.empty())
        ShowMessageText(withdrawn ? Msg::StartWithdrawnTitle : Msg::StartCompletedTitle, lines);
}

void ClaimDataDirectory() {
    if (claim && claim->Directory() == DataDirectory()) return;
    // One that the user has still to choose at start is made and claimed when the database starts.
    std::error_code error;
    if (!std::filesystem::is_directory(DataDirectory(), error)) return;
    if (claim.emplace(DataDirectory()).HeldByAnother()) {
        claim.reset();
        throw FatalError(MessageText(Msg::DataDirectoryInUse, os::PathText(DataDirectory())));
    }
    // Only the holder of the directory may take away what an earlier run left in it.
    DeleteLeftovers(DataDirectory());
}

template <class Work>
void UnderWaitMessage(Work work) {
    ShowWaitMessage(Msg::RebuildingTables);
    const ScopeExit hide(HideWaitMessage);
    work();
}

bool IsInFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::equivalent(file.parent_path(), folder, error);
}

bool HoursAreInDoubt(bool countedOtherwise) {
    const bool hasHours = CountTableRecords(DB_HOURS) > 0;
    if (hasHours != (CountTableRecords(DB_SHIFT) > 0)) return true;
    return hasHours && (countedOtherwise || TableLayer().tableRebuilt || Isam().was_commit_interrupted());
}

enum TableFaultChoice : std::uint8_t {
    kRestoreBackup = MBR_PROCEED,
    kQuit = MBR_CANCEL,
    kGoOn = MBR_ALTERNATE
};

TableFaultChoice AskAboutTableFaults(const std::vector<tTableFault>& faults) {
    const bool missing =
        std::ranges::all_of(faults, [](const tTableFault& f) { return f.fault == TableFault::Missing; });
    const bool wholly = std::ranges::all_of(faults, IsWhollyLost);
    const MessageId goOn = wholly ? Msg::ButtonGoOnEmpty : Msg::ButtonGoOn;
    const int answer = ShowMessageBox(
        {.title = missing ? Msg::LostTablesTitle : Msg::DamagedTablesTitle,
         .body =
             MessageText(Msg::LostTables, os::PathText(DataDirectory()), LayoutText{TableFaultLines(faults)},
                         MessageText(faults.size() == 1 ? Msg::ThatFile : Msg::ThoseFiles), MessageText(goOn),
                         MessageText(wholly ? Msg::WithoutThoseRecords : Msg::WithWhatCouldBeRead)),
         .buttons = {{Msg::ButtonRestoreBackup, kRestoreBackup}, {Msg::ButtonQuit, kQuit}, {goOn, kGoOn}},
         .defaultButton = 0,
         .cancelButton = 1});
    return answer == kRestoreBackup || answer == kGoOn ? static_cast<TableFaultChoice>(answer) : kQuit;
}

/// False, with the user told why when there is a reason, when no backup was restored.
bool RestoreChosenBackup(const BackupChooser& chooseBackup) {
    const auto path = chooseBackup ? chooseBackup() : std::nullopt;
    if (!path) return false;
    const auto backup = TBackupFile::Load(*path);
    if (!backup || !backup->IsSpaceForRestore()) return false;
    TProgressDialog progress(Msg::RestoreTitle, MessageText(Msg::RestoreProgress, os::PathText(*path)),
                             Cancellable::No);
    return RestoreDatabase(*backup, progress);
}

/// Keeps the damaged files, and makes the tables that can give nothing anew, empty. The recovery that
/// follows salvages the rest and repairs what referred to the lost records, and a start after a crash before
/// it ends runs it again.
tTableLosses GoOnWith(const std::vector<tTableFault>& faults) {
    RefuseIfRecoveryFoldersTaken();
    if (Config().settings.databaseState == DBSTATE_NORMAL) SetDatabaseState(DBSTATE_REBUILDING);
    tTableLosses losses = KeepDamagedFiles(faults);
    StartRecordManager(DataDirectory());
    const ScopeExit endRecordManager(EndRecordManager);
    const ScopedValue creates(TableLayer().createsMissing, true);
    for (const tTableFault& fault : faults)
        if (fault.fault != TableFault::LostRecords) CreateTable(fault.kind)->Open();
    return losses;
}

/// Has the user choose what happens to a database of which a table cannot be read, or before a recovery
/// only in part, before anything that refers to its records is touched. Answers what the user chose to go
/// on without; nothing when a backup has been restored in place of the database, and is open.
std::optional<tTableLosses> SettleTableFaults(const BackupChooser& chooseBackup) {
    const tSettings& settings = Config().settings;
    const bool recovering =
        settings.databaseVersion == DB_CURRENT_VERSION && settings.databaseState == DBSTATE_REBUILDING;
    StartRecordManager(DataDirectory());
    const std::vector<tTableFault> faults = FindTableFaults(recovering ? Probe::Thorough : Probe::Quick);
    EndRecordManager();
    RefuseTablesInTheWay(faults);
    if (faults.empty()) return tTableLosses{};
    for (;;) {
        switch (AskAboutTableFaults(faults)) {
            case kRestoreBackup:
                if (RestoreChosenBackup(chooseBackup)) return std::nullopt;
                break;
            case kGoOn: return GoOnWith(faults);
            case kQuit: RaiseError(AlreadyShown(ISAM_ERR_OPEN));
        }
    }
}

/// Whether the data directory holds a database that has records: one that is not new.
bool DataDirectoryHoldsRecords() {
    std::error_code error;
    if (!std::filesystem::is_directory(DataDirectory(), error)) return false;
    StartRecordManager(DataDirectory());
    const ScopeExit endRecordManager(EndRecordManager);
    return TablesHoldRecords();
}

/// Each file of the program's own is opened only as what stands at its name, and only as a plain file of this
/// user's. Whatever else stands at such a name is named, so that the user learns why the file cannot be used,
/// once: what stands at a table's file is named by the start's box about the tables, at the commit marker's
/// by the box that says the data cannot be changed, and at a configuration file's by the box that tells of
/// its defaults.
void NoteEntriesInTheWay() {
    const auto note = [](const std::filesystem::path& folder, auto isOwn) {
        std::error_code error;
        for (const std::filesystem::path& entry : os::FolderEntries(folder, error))
            if (isOwn(entry.filename().string()) && os::IsInTheWay(entry)) NoteUnknownEntry(entry);
    };
    note(DataDirectory(), [](std::string_view name) { return EqualIgnoringCase(name, kCountingStampFile); });
    note(ProgramDirectory(), [](std::string_view name) { return EqualIgnoringCase(name, kErrorLogFile); });
}

void LoadFiles() {
    LoadPrefsFile(Config());
    if (!LoadSettingsFile(Config()) && DataDirectoryHoldsRecords()) {
        // The defaults would count the weeks of every total and limit otherwise than the user chose.
        std::string notice = MessageText(Msg::SettingsMissing, os::PathText(DataFile(kSettingsFile)),
                                         MessageText(Msg::Sunday + Config().settings.weekStartDay));
        if (os::WriteRefusal(DataDirectory()) == 0) notice += "\n" + MessageText(Msg::SettingsMissingSaved);
        QueueStartupNotice({Msg::SettingsMissingTitle, notice});
    }
}

}  // namespace

void LoadConfiguration() {
    ClaimDataDirectory();
    NoteEntriesInTheWay();
    const bool underWay = IsStagedDatabaseWaiting();
    bool prefsInstalled = true;
    try {
        prefsInstalled = SettleStagedDatabase();
    } catch (const THVError& error) {
        // The files are as they were, and the user knows why; half of a move leaves nothing to work on.
        if (!error.WasShown() || IsStagedDatabasePending()) throw;
        return LoadFiles();
    }
    LoadFiles();
    // A restore is completed once its preferences are in place too. A recovery that was moved in runs its
    // check again, and says so itself.
    if (!prefsInstalled)
        QueueStartupNotice({Msg::RestoreTitle,
                            MessageText(Msg::PrefsStillNotWritten, os::PathText(ProgramFile(kPrefsFile)))});
    else if (underWay && Config().settings.databaseState == DBSTATE_NORMAL)
        NoteCompleted(MessageText(Msg::RestoreCompleted));
}

std::optional<tWriteRefusal> FindWriteRefusal() {
    // No change can be written past it: a table's file is written only as a plain file of its own, and so is
    // the marker of a commit of several tables.
    if (const auto entries = TableEntriesInTheWay(DataDirectory()); !entries.empty())
        return tWriteRefusal{entries.front().entry, EEXIST};
    if (const std::filesystem::path marker = DataDirectory() / isam::kCommitMarkerFile;
        os::IsInTheWay(marker))
        return tWriteRefusal{marker, EEXIST};
    std::vector<std::filesystem::path> files{DataDirectory()};
    std::error_code error;
    for (const std::filesystem::path& entry : os::FolderEntries(DataDirectory(), error))
        if (IsDatabaseFile(entry)) files.push_back(entry);
    for (const std::filesystem::path& file : files)
        if (const int refusal = os::WriteRefusal(file)) return tWriteRefusal{file, refusal};
    return std::nullopt;
}

bool IsInTheWay(const tWriteRefusal& refusal) {
    return refusal.systemError == EEXIST && os::IsInTheWay(refusal.file);
}

std::string RefusalReason(const tWriteRefusal& refusal) {
    return IsInTheWay(refusal) ? EntryInTheWayReason(refusal.file) : SystemErrorReason(refusal.systemError);
}

std::optional<tWriteRefusal> FindTableOpenedForReading(bool reopen) {
    const tTableLayer& layer = TableLayer();
    if (layer.directory.empty()) return std::nullopt;
    const isam::Result result = Isam().check_writable(reopen);
    if (result == isam::Result::Ok) return std::nullopt;
    if (result != isam::Result::Denied && result != isam::Result::IoError && result != isam::Result::DiskFull)
        ReportTableError(ISAM_ERR_OPEN);
    std::filesystem::path file = Isam().get_failed_file();
    if (file.empty()) file = layer.directory / (std::string(Isam().get_failed_table()) + ".DAT");
    return tWriteRefusal{file, Isam().get_sysiocod()};
}

bool RefuseWhileNotWritable() {
    if (RefuseWhileUnfinished()) return true;
    std::optional<tWriteRefusal> refusal = FindWriteRefusal();
    if (!refusal) refusal = FindTableOpenedForReading(true);
    if (!refusal) return false;
    ShowMessageText(Msg::TableErrorTitle, MessageText(WriteFailureText(refusal->systemError, refusal->file),
                                                      os::PathText(refusal->file), RefusalReason(*refusal)));
    return true;
}

MessageId OpenedForReadingConsequence(int systemError) {
    return IsRefusal(systemError) ? Msg::OpenedForReadingRefused : Msg::OpenedForReadingDiskError;
}

void TellTablesOpenedForReading() {
    const auto refusal = FindTableOpenedForReading(false);
    if (!refusal) return;
    ShowMessageText(Msg::TableErrorTitle,
                    MessageText(Msg::TableOpenedForReading, os::PathText(refusal->file),
                                SystemErrorReason(refusal->systemError),
                                MessageText(OpenedForReadingConsequence(refusal->systemError))));
}

namespace {

/// Brings the database into use, by the first of these ways that applies.
void StartDatabaseSteps(const BackupChooser& chooseBackup) {
    const tSettings& settings = Config().settings;
    // Before a word of what else is wrong: no step of the start can go on past it.
    RefuseTablesInTheWay(TableEntriesInTheWay(DataDirectory()));
    const auto refusal = FindWriteRefusal();
    if (refusal) {
        // A conversion or a recovery replaces every file: rather than begin one that cannot end, say so.
        const bool replacing =
            settings.databaseVersion != DB_CURRENT_VERSION || settings.databaseState != DBSTATE_NORMAL;
        // What stands at a file's name is moved away, not made writable.
        const bool inTheWay = IsInTheWay(*refusal);
        const auto text = replacing ? (inTheWay ? Msg::RepairInTheWay : Msg::RepairNeedsWriting)
                                    : (inTheWay ? Msg::DataInTheWay : Msg::DataReadOnly);
        ShowMessageText(Msg::TableErrorTitle,
                        MessageText(text, os::PathText(refusal->file), RefusalReason(*refusal)));
        if (replacing) RaiseError(AlreadyShown(FILE_ERR_WRITE));
    }
    const auto faults = SettleTableFaults(chooseBackup);
    if (!faults) return;
    const bool wasRecovering = settings.databaseState == DBSTATE_RECOVERING;
    if (settings.databaseVersion != DB_CURRENT_VERSION && !wasRecovering)
        ConvertDatabase();
    else if (settings.databaseState != DBSTATE_NORMAL)
        RecoverDatabase(*faults);
    else
        OpenDatabase();
    if (!refusal) TellTablesOpenedForReading();
}

}  // namespace

void StartDatabase(const BackupChooser& chooseBackup) {
    MakeDataDirectory();
    ClaimDataDirectory();
    StartDatabaseSteps(chooseBackup);
    ShowCompletedAtStart();
}

void OpenDatabase() {
    ClaimDataDirectory();
    StartRecordManager(DataDirectory());
    TableLayer().tableRebuilt = false;
    {
        // All that are missing, when none is lost: a new database gets its tables in one go. Each is made
        // before any gets its first records, so a start cut short leaves only empty tables, which the next
        // start takes for a new database again, and not for one that has lost some. Its settings file comes
        // first, so that no start takes its records for ones whose settings are lost.
        const ScopedValue creates(TableLayer().createsMissing, FindTableFaults(Probe::Quick).empty());
        if (TableLayer().createsMissing && !std::ranges::all_of(kTableKinds, HasDataFile)) {
            std::error_code error;
            if (!std::filesystem::exists(DataFile(kSettingsFile), error) && !TablesHoldRecords())
                SaveSettingsFile(Config());
            for (const TableKind kind : kTableKinds) CreateTable(kind)->MakeIfMissing();
        }
        for (const TableKind kind : kTableKinds) CreateTable(kind)->Open();
    }
    Store().Load();

    // Each rebuild is one batch, so a crash in it leaves its table, and the reason to doubt it, as they were.
    const bool countedOtherwise = !IsCountingStampCurrent();
    if (countedOtherwise) TDPersHrs().RebuildAll();
    if (HoursAreInDoubt(countedOtherwise)) UnderWaitMessage([] { TDHours().RebuildFromShifts(); });
    // A commit that was cut short is said to have been completed, or not made at all, in one line.
    const std::string described = Isam().get_settled_description();
    if (Isam().was_commit_completed())
        NoteCompleted(described.empty() ? MessageText(Msg::ChangeCompleted) : described);
    else if (Isam().was_commit_withdrawn())
        NoteWithdrawn(described.empty() ? MessageText(Msg::ChangeWithdrawn) : described);
    Isam().clear_interrupted_commit();
    if (countedOtherwise) SaveCountingStamp(DataDirectory());
}

void CloseDatabase() {
    EndRecordManager();
    claim.reset();
}

void DeleteDatabase() {
    StartRecordManager(DataDirectory());
    for (const TableKind kind : kTableKinds) CreateTable(kind)->RemoveFiles();
    Isam().clear_interrupted_commit();
    EndRecordManager();
    DeletePrefsFile();
    DeleteSettingsFile();
    Config().DefaultPrefs();
    Config().DefaultState();
    Config().DefaultSettings();
}

bool IsTableFile(std::string_view name) {
    return std::ranges::any_of(kTableKinds, [&](TableKind kind) {
        const std::string table = DefinitionOf(kind).name;
        return std::ranges::any_of(std::array{".DAT", ".IDX"}, [&](std::string_view extension) {
            const std::string file = table + std::string(extension);
            return name.size() >= file.size() && EqualIgnoringCase(name.substr(0, file.size()), file);
        });
    });
}

bool IsDatabaseFile(const std::filesystem::path& path) {
    // What a link leads to is what would be written over.
    std::error_code error;
    std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error) file = std::filesystem::absolute(path, error);
    const std::string name = file.filename().string();
    if (IsInFolder(file, ProgramDirectory()) && EqualIgnoringCase(name, kPrefsFile)) return true;
    return IsInFolder(file, DataDirectory()) && IsOwnDataFileName(name);
}

bool IsOwnDataFileName(std::string_view name) {
    const auto named = [&](std::string_view other) { return EqualIgnoringCase(name, other); };
    return IsTableFile(name) || named(kSettingsFile) || named(kCountingStampFile) ||
           named(isam::kCommitMarkerFile);
}

void RebuildAllTables() {
    UnderWaitMessage([] {
        for (const TableKind kind : kTableKinds) CreateTable(kind)->Rebuild();
    });
}

}  // namespace hv
