#include "core/services/directories.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "core/services/config.h"
#include "core/services/date_time.h"
#include "core/services/error.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/scoped_value.h"
#include "core/services/startup_notices.h"
#include "core/services/text_utils.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "platform/os/system.h"
#include "platform/os/write_access.h"
#include "texts/services.h"
#include "texts/startup.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgramName = "people";

fs::path programDirectory;
fs::path dataDirectory;
fs::path backupFolder;
std::optional<std::uint64_t> diskSpaceLimit;

std::vector<fs::path> ProgramDirectoryCandidates() {
    std::vector<fs::path> candidates{os::ExecutablePath().parent_path()};
    const std::string path = os::Environment("PATH").value_or("");
    for (std::size_t start = 0, end = 0; start < path.size(); start = end + 1) {
        end = std::min(path.find(':', start), path.size());
        candidates.emplace_back(path.substr(start, end - start));
    }
    return candidates;
}

void DeleteTemporaryFiles() {
    if (const auto kept = DeleteLeftovers(WorkDirectory()))
        throw FatalError("Unable to delete " + os::PathText(*kept) + ".\n");
}

std::string Reason(int systemError) {
    return std::error_code(systemError, std::generic_category()).message();
}

/// Why no data can be kept in the directory, or in the one that would be made there; empty when they can.
/// It makes nothing, so that a start that ends before the database opens leaves nothing behind.
std::string WhyNotUsable(const fs::path& directory) {
    std::error_code error;
    fs::path there = fs::absolute(directory, error);
    bool toBeMade = false;
    while (!fs::exists(there, error) && !error && there.has_relative_path()) {
        // Where a link leads nowhere, as to a drive that is not mounted, nothing can be made.
        if (fs::is_symlink(fs::symlink_status(there, error))) return Reason(ENOENT);
        there = there.parent_path();
        toBeMade = true;
    }
    if (error) return error.message();
    if (!fs::is_directory(there, error)) return Reason(ENOTDIR);
    const fs::directory_iterator entries(there, error);
    if (error) return error.message();
    // As /proc is: a folder that the system makes up, on no disk.
    if (fs::space(there, error).capacity == 0 && !error) return MessageText(Msg::FolderOnNoDisk);
    // Data that may not be changed are still worth looking at, but a folder without them is not.
    const int refusal = os::WriteRefusal(there);
    if (refusal != 0 && (toBeMade || entries == fs::directory_iterator())) return Reason(refusal);
    return {};
}

/// Makes the directory unless it is there. Why it cannot be used; nothing when it can be opened.
std::error_code WhyNotMade(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) return error;
    if (!fs::is_directory(directory, error))
        return error ? error : make_error_code(std::errc::not_a_directory);
    const fs::directory_iterator entries(directory, error);
    return error;
}

}  // namespace

void InitProgramDirectory() {
    for (const fs::path& directory : ProgramDirectoryCandidates())
        if (FileExistsIn(directory, kProgramName)) return SetProgramDirectory(directory);
    throw FatalError("Halvora directory not found in PATH environment variable.\n");
}

void SetProgramDirectory(const fs::path& directory) {
    std::error_code error;
    if (!fs::is_directory(directory, error)) throw FatalError(os::PathText(directory) + " path not found.\n");
    programDirectory = fs::absolute(directory);
    LoadMessageTexts(ProgramFile("strings.dat"));
    DeleteTemporaryFiles();
}

void InitDataDirectory(std::string_view subdirectory) {
    const std::string chosen = os::Environment("HVFILES").value_or("");
    const std::string failure = chosen.empty() ? "" : WhyNotUsable(chosen);
    // Either is made only by `MakeDataDirectory`, once the start goes on.
    if (!chosen.empty() && failure.empty()) {
        dataDirectory = fs::absolute(chosen);
        return;
    }
    dataDirectory = fs::absolute(ProgramFile(subdirectory.empty() ? "HVFILES" : subdirectory));
    if (failure.empty()) return;
    // A drive that is not mounted must not look like a database that has lost all its data.
    std::error_code ignored;
    QueueStartupNotice({Msg::DataFolderTitle,
                        MessageText(Msg::DataFolderUnusable, os::PathText(fs::absolute(chosen, ignored)),
                                    failure, os::PathText(dataDirectory)),
                        StartupChoice::GoOnOrQuit});
}

void SetDataDirectory(const fs::path& directory) {
    dataDirectory = fs::absolute(directory);
    MakeDataDirectory();
}

void MakeDataDirectory() {
    std::error_code ignored;  // Whether it can be used shows when the database opens.
    fs::create_directories(dataDirectory, ignored);
}

std::optional<fs::path> DeleteLeftovers(const fs::path& directory) {
    std::error_code error;
    for (const fs::path& entry : os::FolderEntries(directory, error))
        if (entry.native().ends_with(kTemporaryEnding) && !os::RemoveOwnFile(entry)) return entry;
    return std::nullopt;
}

const fs::path& ProgramDirectory() {
    return programDirectory;
}

const fs::path& DataDirectory() {
    return dataDirectory;
}

const fs::path& WorkDirectory() {
    return programDirectory;
}

fs::path ProgramFile(std::string_view name) {
    return os::FindIgnoringCase(programDirectory, name);
}

fs::path DataFile(std::string_view name) {
    return os::FindIgnoringCase(dataDirectory, name);
}

fs::path FolderOrHome(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) ? folder : os::HomeDirectory();
}

fs::path BackupFolder() {
    const auto real = [](const fs::path& folder) {
        std::error_code error;
        const fs::path path = fs::weakly_canonical(folder, error);
        return path.has_filename() ? path : path.parent_path();
    };
    const fs::path data = real(dataDirectory);
    for (const fs::path& folder : {backupFolder, os::HomeDirectory()}) {
        std::error_code error;
        const fs::path candidate = real(folder);
        if (!folder.empty() && fs::is_directory(candidate, error) &&
            std::ranges::mismatch(data, candidate).in1 != data.end())
            return folder;
    }
    return data.parent_path();
}

void RememberBackupFolder(const fs::path& backup) {
    backupFolder = backup.parent_path();
}

bool FileExistsIn(const fs::path& directory, std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(os::FindIgnoringCase(directory, name), error);
}

fs::path ImportBackupFile() {
    return FolderOrHome(Config().prefs.importPath) / "impbkup.hvb";
}

std::string BackupFileName() {
    const tCalendar today = TDateTime::Now().ToCalendar();
    return "HV" + FormatNumber(today.month, 2) + FormatNumber(today.day, 2) +
           FormatNumber(today.year % 100, 2) + ".HVB";
}

std::uint64_t FreeDiskSpace(const fs::path& directory) {
    // A folder not yet made takes its room from the nearest one above it that is there.
    fs::path there = directory;
    std::error_code error;
    while (!fs::exists(there, error) && there.has_relative_path()) there = there.parent_path();
    const std::uint64_t free = os::FreeSpace(there);
    return std::min(free, diskSpaceLimit.value_or(free));
}

void LimitFreeDiskSpace(std::optional<std::uint64_t> bytes) {
    diskSpaceLimit = bytes;
}

bool CopyDirectory(const fs::path& source, const fs::path& target) {
    std::error_code error;
    if (fs::equivalent(source, target, error)) InternalError();
    const std::vector<fs::path> entries = os::FolderEntries(source, error);
    if (error || WhyNotMade(target) || !os::IsOwnFolder(target)) return false;

    bool complete = true;
    for (const fs::path& entry : entries) {
        const fs::path name = entry.filename();
        // Only plain files of this user's: a named pipe would never end, and a link or another user's file is
        // not one of the program's files.
        if (name.native().starts_with('.') || !os::IsOwnPlainFile(entry)) continue;
        complete = CopyOneFile(entry, target / name) && complete;
    }
    return os::SyncToDisk(target) && complete;
}

void RefuseIfTaken(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return;
    ShowMessageText(Msg::FileErrorTitle,
                    MessageText(Msg::FolderInTheWay, os::PathText(path), DescribeEntry(path)));
    RaiseError(AlreadyShown(FILE_ERR_WRITE));
}

void MakeFolder(const fs::path& folder) {
    if (!os::IsOwnFolder(folder)) RefuseIfTaken(folder);
    if (WhyNotMade(folder)) THVFile(folder).SetError(FILE_ERR_WRITE);
}

void MoveFile(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::rename(source, target, error);
    if (error) THVFile(target).SetError(FILE_ERR_WRITE);
}

bool CopyOneFile(const fs::path& source, const fs::path& target) {
    const os::tOwnFile from = os::OpenOwnFile(source, os::OpenFor::Reading);
    if (!from.stream) return false;
    const ScopeExit closeSource([&] { std::fclose(from.stream); });
    std::error_code error;
    const fs::perms permissions = fs::status(source, error).permissions();
    // Made under a fresh name, and renamed over whatever stands at the target's name: never written through a
    // link, nor into a named pipe, that stood or was put there.
    const os::tNewFile copy =
        os::CreateUniqueFile(target.parent_path(), target.filename().string() + ".", kTemporaryEnding,
                             error ? std::nullopt : std::optional(permissions));
    if (!copy.stream) return false;
    std::array<char, 1 << 16> buffer{};
    bool written = true;
    for (std::size_t count = 0;
         written && (count = std::fread(buffer.data(), 1, buffer.size(), from.stream)) > 0;)
        written = std::fwrite(buffer.data(), 1, count, copy.stream) == count;
    written = written && std::ferror(from.stream) == 0 && os::SyncToDisk(copy.stream);
    written = std::fclose(copy.stream) == 0 && written;
    if (written) fs::rename(copy.path, target, error);
    if (!written || error) {
        fs::remove(copy.path, error);
        return false;
    }
    return os::SyncToDisk(target.parent_path());
}

}  // namespace hv
