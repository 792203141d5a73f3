#include "core/db/backup/staged_database.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/db/counting_stamp.h"
#include "core/db/database.h"
#include "core/db/tables/isam_library.h"
#include "core/db/tables/table_layer.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/startup_notices.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "platform/os/write_access.h"
#include "texts/database.h"
#include "texts/services.h"
#include "texts/startup.h"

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

/// Whether a staged database may have a file of that name: a table's or its journal's, the settings', the
/// preferences', the stamp's, or the marker of a batch. Nothing else is ever moved in.
bool IsStagedName(const std::string& name) {
    return IsTableFile(name) || name == kSettingsFile || name == kPrefsFile || name == kCountingStampFile ||
           name == isam::kCommitMarkerFile;
}

/// Whether the program may have left a file of that name in a staging folder: one of the database's, or one
/// that it was writing when it was cut short.
bool IsOurs(const std::string& name) {
    return IsStagedName(name) || name.ends_with(kTemporaryEnding);
}

/// The database's files in a staging folder: plain files of this user's, of the names that it writes. None
/// unless the folder is a real folder of this user's.
std::vector<fs::path> StagedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!os::IsOwnFolder(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsStagedName(entry.path().filename()) && os::IsOwnPlainFile(entry.path()))
            files.push_back(entry.path());
    return files;
}

/// Removes what the program left in one of its folders, and the folder if that leaves it empty. What it did
/// not make, or what stands at the folder's name that is not a folder of this user's, stays.
void RemoveStaging(const fs::path& folder) {
    if (!os::IsOwnFolder(folder)) return;
    std::error_code error;
    const std::vector<fs::path> entries{fs::directory_iterator(folder, error), {}};
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename();
        if (IsOurs(name) && !os::RemoveOwnFile(entry)) return;
    }
    fs::remove(folder, error);
}

void RemoveUnfinished() {
    RemoveStaging(UnfinishedFolder());
}

/// Files set aside by a move that has ended would be taken for those of the next one, and put back by it.
void RemoveSetAside() {
    RemoveStaging(SetAsideFolder());
}

/// Names what stands in the staging folders, or at their names, that the program did not make.
void NoteStrangers() {
    const auto add = NoteUnknownEntry;
    for (const fs::path& folder : {UnfinishedFolder(), CommittedFolder(), SetAsideFolder()}) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(folder, error))) continue;
        if (!os::IsOwnFolder(folder)) {
            add(folder);
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename();
            if (!IsOurs(name) || !os::IsOwnPlainFile(entry.path())) add(entry.path());
        }
    }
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
    if (!fs::exists(fs::symlink_status(UnfinishedFolder(), ignored)))
        fs::rename(CommittedFolder(), UnfinishedFolder(), ignored);
    RemoveUnfinished();
    RemoveSetAside();
}

/// Moves the new files that are in place back, and the files that they replaced back into their place.
void PutBack(const std::vector<std::string>& moved) {
    for (const std::string& name : moved) Rename(TargetOf(name), CommittedFolder() / name);
    for (const fs::path& file : StagedFiles(SetAsideFolder())) Rename(file, TargetOf(file.filename()));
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
    for (const fs::path& file : StagedFiles(SetAsideFolder()))
        if (const std::string name = file.filename(); fs::exists(TargetOf(name), error))
            moved.push_back(name);
    return moved;
}

/// Whether all the data files of a committed database are in their place.
bool AreAllMovedIn(const std::vector<fs::path>& files) {
    return std::ranges::all_of(files, [](const fs::path& file) { return file.filename() == kPrefsFile; });
}

/// Nothing when no committed database waits: when there is no real folder of this user's for it.
std::optional<std::vector<fs::path>> FilesToMoveIn() {
    if (!os::IsOwnFolder(CommittedFolder())) return std::nullopt;
    return StagedFiles(CommittedFolder());
}

}  // namespace

TStagedDatabase::TStagedDatabase() : formerConfig_(Config()) {
    if (const auto refusal = FindWriteRefusal()) Refuse(Msg::CannotReplaceData, *refusal);
    EndRecordManager();
    RemoveUnfinished();
    RefuseIfTaken(UnfinishedFolder());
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
    RefuseIfTaken(SetAsideFolder());
    RefuseIfTaken(CommittedFolder());
    MoveFile(UnfinishedFolder(), CommittedFolder());
    committed_ = true;
}

bool IsStagedDatabasePending() {
    const auto files = FilesToMoveIn();
    return files && !AreAllMovedIn(*files);
}

void SettleStagedDatabase() {
    RemoveUnfinished();
    NoteStrangers();
    const auto staged = FilesToMoveIn();
    if (!staged) return RemoveSetAside();
    const std::vector<fs::path>& files = *staged;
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
    if (os::IsOwnPlainFile(CommittedFolder() / kPrefsFile)) InstallPrefs(CommittedFolder() / kPrefsFile);
    os::SyncToDisk(DataDirectory());
    RemoveSetAside();
    RemoveStaging(CommittedFolder());
}

}  // namespace hv
