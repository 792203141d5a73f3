#include "platform/isam/engine/table_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/isam/engine/failure.h"

namespace hv::isam {
namespace {

/// Only a plain file of this user's is removed: what else stands at the name of a table's file stays as it
/// is, and the table is then damaged.
void RemoveWithJournal(const std::filesystem::path& file, const std::string& table) {
    for (const std::string& path : {file.native(), file.native() + "-journal"}) {
        if (StandsInTheWay(path)) throw Failure{.result = Result::Damaged, .table = table};
        if (unlink(path.c_str()) != 0 && errno != ENOENT) throw SystemFailure(errno);
    }
}

}  // namespace

bool StandsInTheWay(const std::filesystem::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && (!S_ISREG(status.st_mode) || status.st_uid != geteuid());
}

void RemoveEmptyJournals(const std::filesystem::path& directory) {
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator entry(directory, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        entries.push_back(entry->path());
    // By name, so that a failing disk meets the same file first on every file system.
    std::ranges::sort(entries);
    for (const std::filesystem::path& path : entries) {
        const std::string& name = path.native();
        struct stat status {};
        if ((name.ends_with(".DAT-journal") || name.ends_with(".IDX-journal")) &&
            lstat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            status.st_size == 0)
            unlink(name.c_str());  // What cannot be removed now is harmless, and tried again next time.
    }
}

TableFiles::TableFiles(const std::filesystem::path& directory, const std::string& tableName)
    : name(tableName), data(directory / (name + ".DAT")), index(directory / (name + ".IDX")) {}

TableFiles::Fingerprint TableFiles::TakeFingerprint() const {
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    Fingerprint fingerprint{};
    std::size_t next = 0;
    for (const auto* file : {&data, &index}) {
        struct stat status {};
        if (stat(file->c_str(), &status) != 0) return {};
        fingerprint[next++] = static_cast<std::int64_t>(status.st_ino);
        fingerprint[next++] = status.st_size;
        fingerprint[next++] = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec;
    }
    return fingerprint;
}

void TableFiles::RemoveIndex() const {
    RemoveWithJournal(index, name);
}

void TableFiles::RemoveAll() const {
    RemoveWithJournal(data, name);
    RemoveIndex();
}

}  // namespace hv::isam
