#include "core/db/backup/staged_database.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/db/counting_stamp.h"
#include "core/db/database.h"
#include "core/db/tables/isam_library.h"
#include "core/db/tables/table_definition.h"
#include "core/db/tables/table_layer.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/scoped_value.h"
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

/// Set from the commit that swapped a settled database out, whose preferences wait, until the committed one
/// is settled: till then the settled one stands under the unfinished name, and a move that is given up puts
/// it back.
bool replacedWaits = false;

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

/// Written last into a database in the making, before its folder is named as committed: the names of the
/// files that are to be moved in, one a line, after this first line. A folder without it is not the
/// program's.
constexpr std::string_view kMarkFile = "STAGED.MRK";
constexpr std::string_view kMarkHeading = "Halvora Deluxe staged database";

/// Whether a staged database may have a file of that name to move in: a table's or its journal's, the
/// settings', the preferences', the stamp's, or the marker of a batch. Nothing else is ever moved in.
bool IsStagedName(const std::string& name) {
    const auto isTable = [](std::string_view file) {
        return std::ranges::any_of(kTableKinds, [&](TableKind kind) {
            const std::string table = DefinitionOf(kind).name;
            return file == table + ".DAT" || file == table + ".IDX";
        });
    };
    constexpr std::string_view kJournal = "-journal";
    return isTable(name) ||
           (name.ends_with(kJournal) && isTable(name.substr(0, name.size() - kJournal.size()))) ||
           name == kSettingsFile || name == kPrefsFile || name == kCountingStampFile ||
           name == isam::kCommitMarkerFile;
}

/// Whether the program may have left a file of that name in a staging folder: one of the database's, its
/// mark, or one that it was writing when it was cut short.
bool IsOurs(const std::string& name) {
    return IsStagedName(name) || name == kMarkFile || IsTableFile(name) || name.ends_with(kTemporaryEnding);
}

/// The names that the mark in a folder lists; nothing when there is no sound mark of the program's own.
std::optional<std::vector<std::string>> ReadMark(const fs::path& folder) {
    // Far more than the names of every file of the database.
    constexpr std::uintmax_t kLongestMark = 16384;
    const fs::path path = folder / kMarkFile;
    if (!os::IsOwnFolder(folder) || !os::IsOwnPlainFile(path)) return std::nullopt;
    std::error_code error;
    if (fs::file_size(path, error) > kLongestMark || error) return std::nullopt;
    THVFile file(path, FileErrors::Quiet);
    if (!file.Open(FileMode::Read)) return std::nullopt;
    const auto heading = file.ReadLine();
    if (!heading || *heading != std::string(kMarkHeading) + "\n") return std::nullopt;
    std::vector<std::string> names;
    while (auto line = file.ReadLine()) {
        if (!line->ends_with('\n')) return std::nullopt;
        line->pop_back();
        if (!IsStagedName(*line)) return std::nullopt;
        names.push_back(*line);
    }
    if (file.LastError() != ERR_NONE) return std::nullopt;
    return names;
}

/// Lists the files of the database in the making, and makes it one that a start may move in.
void WriteMark(const fs::path& folder) {
    std::string text = std::string(kMarkHeading) + "\n";
    std::error_code error;
    for (const fs::path& entry : os::FolderEntries(folder, error))
        if (const std::string name = entry.filename(); IsStagedName(name) && os::IsOwnPlainFile(entry))
            text += name + "\n";
    if (error) THVFile(folder).SetError(FILE_ERR_READ);
    THVFile mark(folder / kMarkFile);
    mark.Open(FileMode::Replace);
    mark.Write(text);
    mark.Commit();
}

/// The database's files in a staging folder that its mark lists: plain files of this user's. None unless
/// the folder is a real folder of this user's with a mark.
std::vector<fs::path> StagedFiles(const fs::path& folder, const std::vector<std::string>& names) {
    std::vector<fs::path> files;
    for (const std::string& name : names)
        if (os::IsOwnPlainFile(folder / name)) files.push_back(folder / name);
    return files;
}

/// The database's files that were set aside, of the names that it writes.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!os::IsOwnFolder(folder)) return files;
    for (const fs::path& entry : os::FolderEntries(folder, error))
        if (IsStagedName(entry.filename()) && os::IsOwnPlainFile(entry)) files.push_back(entry);
    return files;
}

/// Removes what the program left in one of its folders, and the folder if that leaves it empty. What it did
/// not make, or what stands at the folder's name that is not a folder of this user's, stays. False when a
/// file of the program's there could not be removed.
bool RemoveStaging(const fs::path& folder) {
    if (!os::IsOwnFolder(folder)) return true;
    std::error_code error;
    for (const fs::path& entry : os::FolderEntries(folder, error)) {
        const std::string name = entry.filename();
        if (name != kMarkFile && IsOurs(name) && !os::RemoveOwnFile(entry)) return false;
    }
    // Without its mark the folder is no longer taken for the program's, so the mark goes last.
    if (os::IsOwnPlainFile(folder / kMarkFile) && !os::RemoveOwnFile(folder / kMarkFile)) return false;
    fs::remove(folder, error);
    return true;
}

void RemoveUnfinished() {
    RemoveStaging(UnfinishedFolder());
}

/// Removes a folder of the program's own that holds nothing: all that an end cut short may leave of one
/// whose files have gone.
void RemoveIfEmpty(const fs::path& folder) {
    std::error_code error;
    if (os::IsOwnFolder(folder) && fs::is_empty(folder, error)) fs::remove(folder, error);
}

/// Files set aside by a move that has ended would be taken for those of the next one, and put back by it.
bool RemoveSetAside() {
    return RemoveStaging(SetAsideFolder());
}

/// A file that the program may have left in a folder of its own, and removes.
bool IsLeftOfOurs(const fs::path& entry) {
    return IsOurs(entry.filename()) && os::IsOwnPlainFile(entry);
}

/// A folder of the program's own is the program's even when what somebody put into it keeps it from being
/// used or removed: then the first entry that may not stay there is named, not the folder. What else than a
/// folder of this user's stands at its name is named as what it is.
void RefuseIfHoldsStranger(const fs::path& folder, bool (*mayStay)(const fs::path&)) {
    if (!os::IsOwnFolder(folder)) return RefuseIfTaken(folder);
    std::error_code error;
    for (const fs::path& entry : os::FolderEntries(folder, error)) {
        if (mayStay(entry)) continue;
        ShowMessageText(Msg::FileErrorTitle, MessageText(Msg::OwnFolderHoldsStranger, os::PathText(folder),
                                                         os::PathText(entry), DescribeEntry(entry)));
        RaiseError(AlreadyShown(FILE_ERR_WRITE));
    }
}

/// Nothing may stay in the folder of files set aside once a move is over.
void RefuseIfSetAsideTaken() {
    RefuseIfHoldsStranger(SetAsideFolder(), [](const fs::path&) { return false; });
}

/// Names what stands in the staging folders, or at their names, that the program did not make; `marked` says
/// whether a committed database with its mark waits.
void NoteStrangers(bool marked) {
    const auto add = NoteUnknownEntry;
    for (const fs::path& folder : {UnfinishedFolder(), CommittedFolder(), SetAsideFolder()}) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(folder, error))) continue;
        // A folder at the committed name that no commit marked is not used as a whole.
        if (!os::IsOwnFolder(folder) || (folder == CommittedFolder() && !marked)) {
            add(folder);
            continue;
        }
        // Nor is one of files set aside with no marked restore beside it: only the move of such a restore
        // sets files aside. The folder is the program's, which a move makes and removes once it is empty, but
        // all that it still holds is named.
        const bool used = folder == UnfinishedFolder() || marked;
        for (const fs::path& entry : os::FolderEntries(folder, error))
            if (!used || !IsOurs(entry.filename()) || !os::IsOwnPlainFile(entry)) add(entry);
    }
}

/// The program directory may be on another disk, or take no files at all, which must not hold up the data.
/// False when the preferences could not be written there: their copy then stays, for the next start.
bool InstallPrefs(const fs::path& staged) {
    THVFile source(staged, FileErrors::Quiet);
    THVFile target(ProgramFile(kPrefsFile), FileErrors::Quiet);
    const auto bytes = source.Open(FileMode::Read) ? source.ReadRest() : std::nullopt;
    if (bytes && !(target.Open(FileMode::Replace) && target.Write(*bytes) && target.Commit())) return false;
    // A copy that cannot be read would never be put in place.
    source.Delete();
    return true;
}

fs::path TargetOf(const std::string& name) {
    return name == kSettingsFile ? DataFile(name) : DataDirectory() / name;
}

/// What stands in the way at the name of a data file that a move would replace, or of its journal: no move
/// can be made past it. The stamp only spares a start a count, and is left out where it cannot go.
std::optional<fs::path> FindInTheWay(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name == kPrefsFile || name == kCountingStampFile) continue;
        for (const fs::path& target : {TargetOf(name), DataDirectory() / (name + "-journal")})
            if (os::IsInTheWay(target)) return target;
    }
    return std::nullopt;
}

/// The names of all the data files that a staged database may move in.
std::vector<std::string> DatabaseNames() {
    std::vector<std::string> names{std::string(kSettingsFile)};
    for (const TableKind kind : kTableKinds)
        for (const char* extension : {".DAT", ".IDX"})
            names.push_back(std::string(DefinitionOf(kind).name) + extension);
    return names;
}

std::optional<tWriteRefusal> FindRefusalIn(const fs::path& folder) {
    if (const int refusal = os::WriteRefusal(folder)) return tWriteRefusal{folder, refusal};
    return std::nullopt;
}

/// Why a file of the data folder could not be replaced, as a box names it.
struct tReplaceFailure {
    fs::path file;
    std::string reason;
};

tReplaceFailure FailureOf(const tWriteRefusal& refusal) {
    return {refusal.file, RefusalReason(refusal)};
}

tReplaceFailure InTheWay(const fs::path& entry) {
    return {entry, DescribeEntry(entry)};
}

/// The words for a file that may not be replaced: what stands in its way is moved away, and a file that may
/// not be written is made writable.
std::pair<MessageFormat<'s', 's'>, tReplaceFailure> CannotReplace(const tWriteRefusal& refusal) {
    if (IsInTheWay(refusal)) return {Msg::ReplaceInTheWay, InTheWay(refusal.file)};
    return {Msg::CannotReplaceData, FailureOf(refusal)};
}

[[noreturn]] void Refuse(MessageFormat<'s', 's'> text, const tReplaceFailure& failure) {
    ShowMessageText(Msg::TableErrorTitle, MessageText(text, os::PathText(failure.file), failure.reason));
    RaiseError(AlreadyShown(FILE_ERR_WRITE));
}

/// A failure is named by `named`: the file of the data folder that the move is about.
void Rename(const fs::path& from, const fs::path& to, const fs::path& named) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw tWriteRefusal{named, error.value()};
}

void SyncFolder(const fs::path& folder) {
    if (!os::SyncToDisk(folder)) throw tWriteRefusal{folder, errno};
}

/// Takes a committed database back, as if it had never been committed. False when it is still there under
/// the committed name, so that the next start would move it in.
[[nodiscard]] bool Withdraw() {
    std::error_code ignored;
    if (std::exchange(replacedWaits, false) && os::ExchangeEntries(UnfinishedFolder(), CommittedFolder())) {
        os::SyncToDisk(DataDirectory());
        RemoveUnfinished();
        RemoveSetAside();
        return true;
    }
    RemoveUnfinished();
    if (!fs::exists(fs::symlink_status(UnfinishedFolder(), ignored)))
        fs::rename(CommittedFolder(), UnfinishedFolder(), ignored);
    if (fs::exists(fs::symlink_status(CommittedFolder(), ignored))) return false;
    os::SyncToDisk(DataDirectory());
    RemoveUnfinished();
    RemoveSetAside();
    return true;
}

/// The files that an earlier move, cut short, set aside and moved the new ones in for.
std::vector<std::string> MovedBefore() {
    std::vector<std::string> moved;
    std::error_code error;
    for (const fs::path& file : SetAsideFiles(SetAsideFolder()))
        if (const std::string name = file.filename(); fs::exists(TargetOf(name), error))
            moved.push_back(name);
    return moved;
}

/// Moves the new files that are in place back, those that this move moved and those that an earlier one set
/// the old ones aside for, and the files that they replaced back into their place.
void PutBack(std::vector<std::string> moved) {
    std::ranges::copy(MovedBefore(), std::back_inserter(moved));
    std::error_code error;
    for (const std::string& name : moved)
        if (!fs::exists(CommittedFolder() / name, error))
            Rename(TargetOf(name), CommittedFolder() / name, TargetOf(name));
    for (const fs::path& file : SetAsideFiles(SetAsideFolder()))
        Rename(file, TargetOf(file.filename()), TargetOf(file.filename()));
    os::SyncToDisk(DataDirectory());
}

/// Puts back what a move changed, and drops the committed database; then tells and raises. What cannot be put
/// back, or a database that cannot be dropped, is told as what the next start does.
[[noreturn]] void GiveUp(const std::vector<std::string>& moved, const tReplaceFailure& failure,
                         MessageFormat<'s', 's'> text) {
    try {
        PutBack(moved);
    } catch (const tWriteRefusal&) {
        Refuse(Msg::ReplaceCutShort, failure);
    }
    if (!Withdraw()) Refuse(Msg::ReplaceNotWithdrawn, failure);
    Refuse(text, failure);
}

void MoveIn(const std::vector<fs::path>& files) {
    std::vector<std::string> moved;
    try {
        // The committed name must be on the disk before any file that it holds is moved.
        SyncFolder(DataDirectory());
        std::error_code error;
        fs::create_directory(SetAsideFolder(), error);
        if (error) throw tWriteRefusal{SetAsideFolder(), error.value()};
        for (const fs::path& file : files) {
            const std::string name = file.filename();
            if (name == kPrefsFile) continue;
            const fs::path target = TargetOf(name);
            if (name == kCountingStampFile && os::IsInTheWay(target)) {
                // Without the stamp the tables are counted anew, as they were while that stood there.
                os::RemoveOwnFile(file);
                NoteUnknownEntry(target);
                continue;
            }
            // A journal that a crash left to the old file would be played into the new one.
            os::RemoveOwnFile(DataDirectory() / (name + "-journal"));
            if (fs::exists(fs::symlink_status(target, error)) && !fs::exists(SetAsideFolder() / name, error))
                Rename(target, SetAsideFolder() / name, target);
            Rename(file, target, target);
            moved.push_back(name);
        }
    } catch (const tWriteRefusal& refusal) {
        GiveUp(moved, FailureOf(refusal),
               IsRefusal(refusal.systemError) ? Msg::ReplaceRefusedPutBack : Msg::ReplaceFailedPutBack);
    }
}

/// Whether all the data files of a committed database are in their place.
bool AreAllMovedIn(const std::vector<fs::path>& files) {
    return std::ranges::all_of(files, [](const fs::path& file) { return file.filename() == kPrefsFile; });
}

/// What a committed database lists, when one waits: a real folder of this user's under the committed name,
/// with the mark that its commit wrote.
std::optional<std::vector<std::string>> StagedNames() {
    return ReadMark(CommittedFolder());
}

std::optional<std::vector<fs::path>> FilesToMoveIn() {
    const auto names = StagedNames();
    if (!names) return std::nullopt;
    return StagedFiles(CommittedFolder(), *names);
}

/// Whether a committed database has all its data in place: at most its preferences wait.
bool IsSettled() {
    const auto files = FilesToMoveIn();
    return files && AreAllMovedIn(*files);
}

/// Whether a folder of the program's holds only what the program may have left there.
bool HoldsOnlyOurs(const fs::path& folder) {
    std::error_code error;
    const std::vector<fs::path> entries = os::FolderEntries(folder, error);
    return !error && std::ranges::all_of(entries, IsLeftOfOurs);
}

/// Whether a commit takes the place of a settled database whose preferences wait.
bool ReplacesSettled() {
    return IsSettled() && HoldsOnlyOurs(CommittedFolder());
}

/// Raises, as shown, what would keep a new database from being staged or from taking the place of the
/// present one: a file that may not be replaced, or what stands in the way of one or of a folder of the
/// staging. It changes nothing.
void RequireReplaceable() {
    if (const auto refusal = FindWriteRefusal()) {
        const auto [text, failure] = CannotReplace(*refusal);
        Refuse(text, failure);
    }
    if (const auto entry = FindInTheWay(DatabaseNames())) Refuse(Msg::ReplaceInTheWay, InTheWay(*entry));
    // What an earlier staging left there of its own is removed.
    RefuseIfHoldsStranger(UnfinishedFolder(), IsLeftOfOurs);
    if (ReplacesSettled()) return;
    // An empty one of the user's is all that an end cut short may leave of a commit's, and is removed; one
    // that holds anything was marked by no commit, and is named whole.
    std::error_code error;
    if (!os::IsOwnFolder(CommittedFolder()) || !fs::is_empty(CommittedFolder(), error))
        RefuseIfTaken(CommittedFolder());
    RefuseIfSetAsideTaken();
}

/// Puts the database in the making in the place of a settled one, whose preferences wait until then. Where
/// the file system cannot swap two names in one step, they are dropped just before the rename.
void ReplaceSettled() {
    if (os::ExchangeEntries(UnfinishedFolder(), CommittedFolder())) {
        replacedWaits = true;
        return;
    }
    if (!os::IsExchangeRefused(errno)) THVFile(CommittedFolder()).SetError(FILE_ERR_WRITE);
    DropWaitingPrefs();
    MoveFile(UnfinishedFolder(), CommittedFolder());
}

}  // namespace

bool RefuseWhileNotRestorable() {
    if (RefuseWhileNotWritable()) return true;
    try {
        RequireReplaceable();
        return false;
    } catch (const THVError& error) {
        if (!error.WasShown()) throw;
        return true;
    }
}

TStagedDatabase::TStagedDatabase() : formerConfig_(Config()) {
    RequireReplaceable();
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
    // The preferences that a settled database left waiting wait until this one takes its place; what it set
    // aside is the program's own to remove only while its mark stands.
    const bool replacesSettled = ReplacesSettled();
    if (replacesSettled) {
        RemoveSetAside();
    } else {
        RemoveIfEmpty(CommittedFolder());
        RefuseIfTaken(CommittedFolder());
    }
    {
        // One sync of the folder below confirms all of its files, and fails the commit if it cannot: a word
        // of each file's own would ask the user to save again what only the restore writes, and what a
        // failure drops.
        HeldNotices held;
        try {
            SavePrefsFile(Config(), UnfinishedFolder());
            SaveSettingsFile(Config(), UnfinishedFolder());
            SaveCountingStamp(UnfinishedFolder());
            WriteMark(UnfinishedFolder());
        } catch (...) {
            held.ReleaseLast();
            throw;
        }
    }
    if (!os::SyncToDisk(UnfinishedFolder())) THVFile(UnfinishedFolder() / kMarkFile).SetError(FILE_ERR_WRITE);
    RemoveIfEmpty(SetAsideFolder());
    RefuseIfSetAsideTaken();
    if (replacesSettled)
        ReplaceSettled();
    else
        MoveFile(UnfinishedFolder(), CommittedFolder());
    committed_ = true;
}

bool IsStagedDatabasePending() {
    const auto files = FilesToMoveIn();
    return files && !AreAllMovedIn(*files);
}

bool IsStagedDatabaseWaiting() {
    const auto files = FilesToMoveIn();
    return files && !files->empty();
}

bool SettleStagedDatabase() {
    const ScopeExit forget([] { replacedWaits = false; });
    if (!replacedWaits) RemoveUnfinished();
    // An end cut short between the removal of the mark and of its folder, or of the files set aside and of
    // their folder, leaves nothing to use or name.
    RemoveIfEmpty(CommittedFolder());
    const auto names = StagedNames();
    if (!names) RemoveIfEmpty(SetAsideFolder());
    NoteStrangers(names.has_value());
    // Files set aside with no marked restore beside them are not the program's own to put back or remove.
    if (!names) return true;
    const std::vector<fs::path> files = StagedFiles(CommittedFolder(), *names);
    if (!AreAllMovedIn(files)) {
        std::optional<tWriteRefusal> refusal = FindWriteRefusal();
        if (!refusal) refusal = FindRefusalIn(CommittedFolder());
        // What an earlier move changed goes back first, or the old files would be left in pieces.
        if (refusal) {
            const auto [text, failure] = CannotReplace(*refusal);
            GiveUp({}, failure, text);
        }
        if (const auto entry = FindInTheWay(*names)) GiveUp({}, InTheWay(*entry), Msg::ReplaceInTheWay);
        if (!os::IsOwnFolder(SetAsideFolder())) RefuseIfTaken(SetAsideFolder());
        MoveIn(files);
    }
    // The data are in place: the preferences of the database that this one replaced wait no longer.
    RemoveUnfinished();
    const bool prefsInstalled =
        !os::IsOwnPlainFile(CommittedFolder() / kPrefsFile) || InstallPrefs(CommittedFolder() / kPrefsFile);
    os::SyncToDisk(DataDirectory());
    // Files set aside are the program's own to remove only while the mark beside them stands: what this could
    // not remove of them is left for the next start, with the mark, as are preferences that wait.
    if (RemoveSetAside() && prefsInstalled) RemoveStaging(CommittedFolder());
    return prefsInstalled;
}

void DropWaitingPrefs() {
    if (IsSettled() && RemoveSetAside()) RemoveStaging(CommittedFolder());
}

}  // namespace hv
