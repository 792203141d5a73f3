#include "core/db/backup/staged_database.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/db/counting_stamp.h"
#include "core/db/database.h"
#include "core/db/tables/table_layer.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "platform/os/write_access.h"
#include "texts/database.h"
#include "texts/services.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

fs::path UnfinishedFolder() {
    return DataDirectory() / "RESTORE.TMP";
}

fs::path CommittedFolder() {
    return DataDirectory() / "RESTORE.NEW";
}

/// Where the files that a committed database replaces wait until all of it is in place.
fs::path SetAsideFolder() {
    return DataDirectory() / "RESTORE.OLD";
}

void RemoveUnfinished() {
    std::error_code ignored;
    fs::remove_all(UnfinishedFolder(), ignored);
}

/// Files set aside by a move that has ended would be taken for those of the next one, and put back by it.
void RemoveSetAside() {
    std::error_code ignored;
    fs::remove_all(SetAsideFolder(), ignored);
}

/// The program directory may be on another disk, or take no files at all, which must not hold up the data.
void InstallPrefs(const fs::path& staged) {
    THVFile source(staged, FileErrors::Quiet);
    THVFile target(ProgramFile(kPrefsFile), FileErrors::Quiet);
    const auto bytes = source.Open(FileMode::Read) ? source.ReadRest() : std::nullopt;
    if (bytes && target.Open(FileMode::Replace) && target.Write(*bytes)) target.Commit();
    source.Delete();
}

fs::path TargetOf(const std::string& name) {
    return name == kSettingsFile ? DataFile(name) : DataDirectory() / name;
}

std::optional<tWriteRefusal> FindRefusalIn(const fs::path& folder) {
    if (const int refusal = os::WriteRefusal(folder)) return tWriteRefusal{folder, refusal};
    return std::nullopt;
}

[[noreturn]] void Refuse(MessageFormat<'s', 's'> text, const tWriteRefusal& refusal) {
    ShowMessageText(Msg::TableErrorTitle,
                    MessageText(text, os::PathText(refusal.file), SystemErrorReason(refusal.systemError)));
    RaiseError(AlreadyShown(FILE_ERR_WRITE));
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw tWriteRefusal{to, error.value()};
}

/// Takes a committed database back, as if it had never been committed.
void Withdraw() {
    std::error_code ignored;
    fs::rename(CommittedFolder(), UnfinishedFolder(), ignored);
    RemoveUnfinished();
    fs::remove(SetAsideFolder(), ignored);
}

/// Moves the new files that are in place back, and the files that they replaced back into their place.
void PutBack(const std::vector<std::string>& moved) {
    for (const std::string& name : moved) Rename(TargetOf(name), CommittedFolder() / name);
    std::error_code error;
    const std::vector<fs::path> replaced{fs::directory_iterator(SetAsideFolder(), error), {}};
    for (const fs::path& file : replaced) Rename(file, TargetOf(file.filename()));
    os::SyncToDisk(DataDirectory());
}

void MoveIn(const std::vector<fs::path>& files) {
    std::vector<std::string> moved;
    try {
        for (const fs::path& file : files) {
            const std::string name = file.filename();
            if (name == kPrefsFile) continue;
            const fs::path target = TargetOf(name);
            // A journal that a crash left to the old file would be played into the new one.
            std::error_code error;
            fs::remove(DataDirectory() / (name + "-journal"), error);
            if (fs::exists(target, error) && !fs::exists(SetAsideFolder() / name, error))
                Rename(target, SetAsideFolder() / name);
            Rename(file, target);
            moved.push_back(name);
        }
    } catch (const tWriteRefusal& refusal) {
        try {
            PutBack(moved);
        } catch (const tWriteRefusal&) {
            Refuse(Msg::ReplaceCutShort, refusal);
        }
        Withdraw();
        Refuse(IsRefusal(refusal.systemError) ? Msg::ReplaceRefusedPutBack : Msg::ReplaceFailedPutBack,
               refusal);
    }
}

/// The files that an earlier move, cut short, set aside and moved the new ones in for.
std::vector<std::string> MovedBefore() {
    std::vector<std::string> moved;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(SetAsideFolder(), error))
        if (const std::string name = entry.path().filename(); fs::exists(TargetOf(name), error))
            moved.push_back(name);
    return moved;
}

/// Whether all the data files of a committed database are in their place.
bool AreAllMovedIn(const std::vector<fs::path>& files) {
    return std::ranges::all_of(files, [](const fs::path& file) { return file.filename() == kPrefsFile; });
}

std::vector<fs::path> FilesToMoveIn(std::error_code& error) {
    return {fs::directory_iterator(CommittedFolder(), error), {}};
}

}  // namespace

TStagedDatabase::TStagedDatabase() : formerConfig_(Config()) {
    if (const auto refusal = FindWriteRefusal()) Refuse(Msg::CannotReplaceData, *refusal);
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
    RemoveSetAside();
    if (fs::exists(SetAsideFolder())) THVFile(SetAsideFolder()).SetError(FILE_ERR_WRITE);
    MoveFile(UnfinishedFolder(), CommittedFolder());
    committed_ = true;
}

bool IsStagedDatabasePending() {
    std::error_code error;
    const std::vector<fs::path> files = FilesToMoveIn(error);
    return !error && !AreAllMovedIn(files);
}

void SettleStagedDatabase() {
    RemoveUnfinished();
    std::error_code error;
    const std::vector<fs::path> files = FilesToMoveIn(error);
    if (error) return RemoveSetAside();
    const bool moveEnded = AreAllMovedIn(files);

    std::optional<tWriteRefusal> refusal = moveEnded ? std::nullopt : FindWriteRefusal();
    if (!refusal && !moveEnded) refusal = FindRefusalIn(CommittedFolder());
    if (refusal) {
        // What an earlier move changed goes back first, or the old files would be left in pieces.
        try {
            PutBack(MovedBefore());
        } catch (const tWriteRefusal&) {
            Refuse(Msg::ReplaceCutShort, *refusal);
        }
        Withdraw();
        Refuse(Msg::CannotReplaceData, *refusal);
    }
    os::SyncToDisk(DataDirectory());
    MakeFolder(SetAsideFolder());
    MoveIn(files);
    if (fs::exists(CommittedFolder() / kPrefsFile, error)) InstallPrefs(CommittedFolder() / kPrefsFile);
    os::SyncToDisk(DataDirectory());
    RemoveSetAside();
    fs::remove(CommittedFolder(), error);
}

}  // namespace hv
