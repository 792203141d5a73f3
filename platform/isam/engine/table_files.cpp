#include "platform/isam/engine/table_files.h"

#include <sys/stat.h>

#include "platform/isam/engine/failure.h"

namespace hv::isam {
namespace {

void RemoveWithJournal(const std::filesystem::path& file) {
    for (const std::string& path : {file.native(), file.native() + "-journal"}) {
        std::error_code error;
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
    RemoveWithJournal(index);
}

void TableFiles::RemoveAll() const {
    RemoveWithJournal(data);
    RemoveIndex();
}

}  // namespace hv::isam
