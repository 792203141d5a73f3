#include "core/db/backup/staged_database.h"

#include <vector>

#include "core/db/counting_stamp.h"
#include "core/db/tables/table_layer.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "platform/os/files.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

fs::path UnfinishedFolder() {
    return DataDirectory() / "RESTORE.TMP";
}

fs::path CommittedFolder() {
    return DataDirectory() / "RESTORE.NEW";
}

void RemoveUnfinished() {
    std::error_code ignored;
    fs::remove_all(UnfinishedFolder(), ignored);
}

/// The program directory may be on another disk, or take no files at all, which must not hold up the data.
void InstallPrefs(const fs::path& staged) {
    THVFile source(staged, FileErrors::Quiet);
    THVFile target(ProgramFile(kPrefsFile), FileErrors::Quiet);
    const auto bytes = source.Open(FileMode::Read) ? source.ReadRest() : std::nullopt;
    if (bytes && target.Open(FileMode::Replace) && target.Write(*bytes)) target.Commit();
    source.Delete();
}

}  // namespace

TStagedDatabase::TStagedDatabase() : formerConfig_(Config()) {
    EndRecordManager();
    RemoveUnfinished();
    MakeFolder(UnfinishedFolder());
    StartRecordManager(UnfinishedFolder());
    TableLayer().staging = true;
}

TStagedDatabase::~TStagedDatabase() {
    EndRecordManager();
    TableLayer().staging = false;
    if (committed_) return;
    RemoveUnfinished();
    Config() = formerConfig_;
    SetWeekStartDay(Config().settings.weekStartDay);
}

void TStagedDatabase::Commit() {
    EndRecordManager();
    SavePrefsFile(Config(), UnfinishedFolder());
    SaveSettingsFile(Config(), UnfinishedFolder());
    SaveCountingStamp(UnfinishedFolder());
    MoveFile(UnfinishedFolder(), CommittedFolder());
    committed_ = true;
}

void SettleStagedDatabase() {
    RemoveUnfinished();
    std::error_code error;
    const std::vector<fs::path> files{fs::directory_iterator(CommittedFolder(), error), {}};
    if (error) return;

    os::SyncToDisk(DataDirectory());
    for (const fs::path& file : files) {
        const std::string name = file.filename();
        if (name == kPrefsFile) {
            InstallPrefs(file);
            continue;
        }
        // A journal that a crash left to the old file would be played into the new one.
        fs::remove(DataDirectory() / (name + "-journal"), error);
        MoveFile(file, name == kSettingsFile ? DataFile(name) : DataDirectory() / name);
    }
    os::SyncToDisk(DataDirectory());
    fs::remove(CommittedFolder(), error);
}

}  // namespace hv
