#include "core/db/database.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "platform/os/directory_lock.h"
#include "platform/os/encoding.h"
#include "platform/os/write_access.h"
#include "texts/database.h"
#include "texts/services.h"

namespace hv {
namespace {

std::optional<os::DirectoryLock> claim;

void ClaimDataDirectory() {
    if (claim && claim->Directory() == DataDirectory()) return;
    if (!claim.emplace(DataDirectory()).HeldByAnother()) return;
    claim.reset();
    throw FatalError(MessageText(Msg::DataDirectoryInUse, os::PathText(DataDirectory())));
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

}  // namespace

void LoadConfiguration() {
    ClaimDataDirectory();
    try {
        SettleStagedDatabase();
    } catch (const THVError& error) {
        if (!error.WasShown()) throw;  // The files are as they were, and the user knows why.
    }
    LoadPrefsFile(Config());
    LoadSettingsFile(Config());
}

std::optional<tWriteRefusal> FindWriteRefusal() {
    std::vector<std::filesystem::path> files{DataDirectory()};
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(DataDirectory(), error))
        if (IsDatabaseFile(entry.path())) files.push_back(entry.path());
    for (const std::filesystem::path& file : files)
        if (const int refusal = os::WriteRefusal(file)) return tWriteRefusal{file, refusal};
    return std::nullopt;
}

void StartDatabase() {
    ClaimDataDirectory();
    const tSettings& settings = Config().settings;
    if (settings.databaseVersion > DB_CURRENT_VERSION) {
        ShowMessage(Msg::TableErrorTitle, Msg::DatabaseTooNew);
        RaiseError(AlreadyShown(ISAM_ERR_OPEN));
    }
    if (const auto refusal = FindWriteRefusal()) {
        // A conversion or a recovery replaces every file: rather than begin one that cannot end, say so.
        const bool replacing =
            settings.databaseVersion != DB_CURRENT_VERSION || settings.databaseState != DBSTATE_NORMAL;
        ShowMessageText(Msg::TableErrorTitle,
                        MessageText(replacing ? Msg::RepairNeedsWriting : Msg::DataReadOnly,
                                    os::PathText(refusal->file), SystemErrorReason(refusal->systemError)));
        if (replacing) RaiseError(AlreadyShown(FILE_ERR_WRITE));
    }
    const bool wasRecovering = settings.databaseState == DBSTATE_RECOVERING;
    if (settings.databaseVersion != DB_CURRENT_VERSION && !wasRecovering)
        ConvertDatabase();
    else if (settings.databaseState != DBSTATE_NORMAL)
        RecoverDatabase();
    else
        OpenDatabase();
}

void OpenDatabase() {
    ClaimDataDirectory();
    StartRecordManager(DataDirectory());
    TableLayer().tableRebuilt = false;
    for (const TableKind kind : kTableKinds) CreateTable(kind)->Open();
    Store().Load();

    // Each rebuild is one batch, so a crash in it leaves its table, and the reason to doubt it, as they were.
    const bool countedOtherwise = !IsCountingStampCurrent();
    if (countedOtherwise) TDPersHrs().RebuildAll();
    if (HoursAreInDoubt(countedOtherwise)) UnderWaitMessage([] { TDHours().RebuildFromShifts(); });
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
    const auto named = [&](std::string_view other) { return EqualIgnoringCase(name, other); };
    if (IsInFolder(file, ProgramDirectory()) && named(kPrefsFile)) return true;
    return IsInFolder(file, DataDirectory()) && (IsTableFile(name) || named(kSettingsFile) ||
                                                 named(kCountingStampFile) || named(isam::kCommitMarkerFile));
}

void RebuildAllTables() {
    UnderWaitMessage([] {
        for (const TableKind kind : kTableKinds) CreateTable(kind)->Rebuild();
    });
}

}  // namespace hv
