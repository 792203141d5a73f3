#include "platform/isam/engine/table_files.h"

#include <sys/stat.h>

#include "platform/isam/engine/failure.h"

namespace hv::isam {
namespace {

/// A link at the name of a table's file stays as it is: the table is then damaged.
void RemoveWithJournal(const std::filesystem::path& file, const std::string& table) {
    for (const std::string& path : {file.native(), file.native() + "-journal"}) {
        std::error_code error;
        if (std::filesystem::is_symlink(path, error))
            throw Failure{.result = Result::Damaged, .table = table};
        std::filesystem::remove(path, error);
        if (error) throw SystemFailure(error.value());
    }
}

}  // namespace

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
