/*
 * Creates, opens, reads, removes and swaps files through POSIX calls, judging what stands at a
 * path by its type and its owner. Opening judges the open descriptor with fstat, so the file that
 * is checked is the file that is used; the questions that take a path look with lstat and hold for
 * that moment. Making a unique name and recognising one later share the same letters, length and
 * cut of the stem, so these have to change together. Where a caller is to read errno, it is kept
 * across the clean-up.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <string>

namespace hv::os {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kUniquePartLength = 10;
constexpr std::size_t kLongestName = 255;
constexpr int kCreateAttempts = 100;

// Cuts the stem so that it fits into 255 bytes with the ten letters and the ending: with ".tmp",
// 255 - 14 leaves 241. The inner min keeps the unsigned subtraction from wrapping: an ending of
// 250 bytes gives 255 - 255, so an empty stem.
std::string_view FittingStem(std::string_view stem, std::string_view ending) {
    return stem.substr(0, kLongestName - std::min(kLongestName, kUniquePartLength + ending.size()));
}

fs::file_type TypeOf(mode_t mode) {
    if (S_ISREG(mode)) return fs::file_type::regular;
    if (S_ISLNK(mode)) return fs::file_type::symlink;
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    return fs::file_type::unknown;
}

/// Looked at without following a link.
bool IsOwn(const fs::path& path, fs::file_type type) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && TypeOf(status.st_mode) == type && status.st_uid == geteuid();
}

// Draws from the random device itself, with no seeded generator between. Ten of 62 letters make
// about 8.4e17 names, so a clash is rare.
std::string UniquePart() {
    static std::random_device source;
    std::uniform_int_distribution<std::size_t> letter(0, kNameLetters.size() - 1);
    std::string part(kUniquePartLength, ' ');
    for (char& each : part) each = kNameLetters[letter(source)];
    return part;
}

}  // namespace

std::vector<fs::path> FolderEntries(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> entries;
    fs::directory_iterator entry(folder, error);
    // The increment that takes an error code does not throw; a failure ends the loop and keeps the
    // entries read so far.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error))
        entries.push_back(entry->path());
    std::ranges::sort(entries);
    return entries;
}

// The exact name wins. Otherwise the first match in sorted order is taken: with "DATA.TXT" and
// "Data.txt" in the folder, "data.txt" finds "DATA.TXT", since capitals sort first.
fs::path FindIgnoringCase(const fs::path& directory, std::string_view name) {
    fs::path exact = directory / name;
    std::error_code error;
    if (fs::exists(exact, error)) return exact;
    for (const fs::path& entry : FolderEntries(directory, error))
        if (strcasecmp(entry.filename().c_str(), exact.filename().c_str()) == 0) return entry;
    return exact;
}

std::uint64_t FreeSpace(const fs::path& directory) {
    std::error_code error;
    const fs::space_info space = fs::space(directory, error);
    // What is available leaves out the blocks that the file system reserves for the superuser,
    // which the free count includes.
    return error ? 0 : space.available;
}

bool SyncToDisk(const fs::path& path) {
    // An empty path, as the parent of a bare file name is, means the current folder. Reading is
    // enough for fsync, and a folder can be opened in no other way.
    const int file = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    // Some file systems have nothing to sync for a directory and say so with EINVAL.
    const bool synced = fsync(file) == 0 || errno == EINVAL;
    close(file);
    return synced;
}

bool SyncToDisk(std::FILE* stream) {
    // The stream's own buffer has to reach the kernel first, since fsync knows nothing of it.
    return std::fflush(stream) == 0 && (fsync(fileno(stream)) == 0 || errno == EINVAL);
}

tNewFile CreateUniqueFile(const fs::path& directory, std::string_view stem, std::string_view ending,
                          std::optional<fs::perms> permissions) {
    // O_EXCL makes the check and the creation one step: anything at the name, even a link that
    // leads nowhere, fails with EEXIST.
    constexpr int kFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    // The mask drops the set-user-ID, set-group-ID and sticky bits: 04755 becomes 0755.
    const mode_t mode = permissions ? static_cast<mode_t>(*permissions & fs::perms::all) : 0666;
    stem = FittingStem(stem, ending);
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        fs::path path = directory / (std::string(stem) + UniquePart() + std::string(ending));
        const int file = open(path.c_str(), kFlags, mode);
        // Another name helps only against a name that is taken; other errors, such as a missing
        // folder, end the attempts.
        if (file < 0 && errno == EEXIST) continue;
        if (file < 0) return {};
        // The umask must not take from the permissions of the file that this one replaces. Some file systems,
        // as on a memory stick, have none to set.
        if (permissions) static_cast<void>(fchmod(file, mode));
        // From here the stream owns the descriptor, and the caller has to close the stream.
        if (std::FILE* stream = fdopen(file, "w+b")) return {stream, std::move(path)};
        // Both close and unlink may change errno, which the caller reads.
        const int reason = errno;
        close(file);
        unlink(path.c_str());
        errno = reason;
        return {};
    }
    return {};
}

// Opens first, judges the descriptor next, and empties the file and wraps it in a stream last.
// O_NONBLOCK keeps the opening from waiting on a pipe and is taken off before the stream is used.
// Both arrays are indexed by OpenFor, so their entries have to follow its order.
tOwnFile OpenOwnFile(const fs::path& path, OpenFor mode) {
    // A file is emptied only once it is known to be ours.
    constexpr std::array kFlags{O_RDONLY | O_NOFOLLOW, O_RDWR | O_NOFOLLOW, O_RDWR | O_CREAT | O_NOFOLLOW,
                                O_RDONLY};
    // With fdopen, "w+b" does not empty the file; the ftruncate below does.
    constexpr std::array kStreamModes{"rb", "r+b", "w+b", "rb"};
    const auto how = static_cast<std::size_t>(mode);
    const int file = open(path.c_str(), kFlags.at(how) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0) {
        // Kept because the look below sets errno anew. A missing file thus reports ENOENT, while a
        // link that O_NOFOLLOW refused is reported by its type.
        const int reason = errno;
        // A folder cannot be opened for writing at all, and a link is not followed.
        struct stat status {};
        const int looked =
            mode == OpenFor::ReadingThroughLink ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
        const bool another = mode != OpenFor::ReadingThroughLink && status.st_uid != geteuid();
        if (looked == 0 && (!S_ISREG(status.st_mode) || another)) return {.found = TypeOf(status.st_mode)};
        return {.systemError = reason};
    }
    struct stat status {};
    // Only what the program ships or the user chose may be another user's.
    const bool plain = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                       (mode == OpenFor::ReadingThroughLink || status.st_uid == geteuid());
    std::FILE* stream = nullptr;
    if (plain && fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK) == 0 &&
        (mode != OpenFor::Creating || ftruncate(file, 0) == 0))
        stream = fdopen(file, kStreamModes.at(how));
    if (stream) return {.stream = stream};
    const int reason = errno;
    close(file);
    if (!plain) return {.found = TypeOf(status.st_mode)};
    return {.systemError = reason};
}

std::optional<std::string> ReadOwnFile(const fs::path& path) {
    const tOwnFile file = OpenOwnFile(path, OpenFor::ReadingThroughLink);
    if (!file.stream) return std::nullopt;
    std::string content;
    std::array<char, 65536> piece{};
    for (std::size_t count = 0; (count = std::fread(piece.data(), 1, piece.size(), file.stream)) > 0;)
        content.append(piece.data(), count);
    // A count of 0 means the end or an error, so without this question a file read in part would
    // pass as whole.
    const bool failed = std::ferror(file.stream) != 0;
    std::fclose(file.stream);
    if (failed) return std::nullopt;
    return content;
}

bool IsOwnFolder(const fs::path& path) {
    return IsOwn(path, fs::file_type::directory);
}

bool IsOwnPlainFile(const fs::path& path) {
    return IsOwn(path, fs::file_type::regular);
}

bool IsInTheWay(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && !IsOwnPlainFile(path);
}

// Accepts "saveAb3dE6gH9k.tmp" for "save" and ".tmp": 4 + 10 + 4 = 18 bytes. The length is checked
// first, so that stem and ending cannot overlap and the middle is exactly the ten letters.
bool IsUniqueName(std::string_view name, std::string_view stem, std::string_view ending) {
    stem = FittingStem(stem, ending);
    if (name.size() != stem.size() + kUniquePartLength + ending.size()) return false;
    if (!name.starts_with(stem) || !name.ends_with(ending)) return false;
    return std::ranges::all_of(name.substr(stem.size(), kUniquePartLength),
                               [](char each) { return kNameLetters.find(each) != std::string_view::npos; });
}

bool RemoveOwnFile(const fs::path& path) {
    struct stat status {};
    // A file that is already gone counts as removed.
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid()) return true;
    // Should the name have become a link or a folder since, unlink removes the link and refuses the folder.
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Both entries have to exist; the kernel refuses the swap with ENOENT when either is missing.
bool ExchangeEntries(const fs::path& first, const fs::path& second) {
    return renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
}

bool IsExchangeRefused(int systemError) {
    return systemError == EINVAL || systemError == ENOSYS || systemError == ENOTSUP;
}

}  // namespace hv::os
