#include "platform/isam/engine/commit_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/isam/engine/connection.h"
#include "platform/isam/engine/failure.h"
#include "platform/isam/engine/table_files.h"

namespace hv::isam {
namespace {

[[noreturn]] void FailOn(const std::filesystem::path& path, int systemError) {
    Failure failure = SystemFailure(systemError);
    failure.table = path.filename();
    // The marker or the folder itself, which no table's name would lead to.
    failure.file = path;
    throw failure;
}

void WriteAndSync(const std::filesystem::path& path, int flags, std::string_view bytes = {}) {
    // Never waits on a named pipe that somebody put at the name.
    const int file = open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (file < 0) FailOn(path, errno);
    for (ssize_t count = 0; !bytes.empty() && (count = write(file, bytes.data(), bytes.size())) >= 0;)
        bytes.remove_prefix(count);
    const int error = bytes.empty() && fsync(file) == 0 ? 0 : errno;
    close(file);
    if (error != 0 && error != EINVAL) FailOn(path, error);  // Not every file system syncs directories.
}

void Put(std::string& log, std::int64_t number) {
    log.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void Put(std::string& log, const std::string& text) {
    Put(log, std::ssize(text));
    log += text;
}

std::string_view TakeBytes(std::string_view& log, std::size_t count) {
    if (count > log.size()) throw Failure{.result = Result::Damaged};
    const std::string_view bytes = log.substr(0, count);
    log.remove_prefix(count);
    return bytes;
}

std::int64_t TakeNumber(std::string_view& log) {
    std::int64_t number = 0;
    std::memcpy(&number, TakeBytes(log, sizeof number).data(), sizeof number);
    return number;
}

std::string TakeText(std::string_view& log) {
    return std::string(TakeBytes(log, TakeNumber(log)));
}

void Put(std::string& log, const TableChanges& changes) {
    Put(log, changes.table);
    for (const std::int64_t number :
         {changes.stamp, changes.nextRow, changes.count, changes.replacedFrom, std::ssize(changes.rows)})
        Put(log, number);
    for (const auto& [row, stored] : changes.rows) {
        Put(log, row);
        Put(log, stored);
    }
}

TableChanges TakeChanges(std::string_view& log) {
    TableChanges changes{TakeText(log), TakeNumber(log), TakeNumber(log), TakeNumber(log), TakeNumber(log)};
    for (std::int64_t count = TakeNumber(log); count > 0; --count) {
        const RowId row = TakeNumber(log);
        changes.rows[row] = TakeText(log);
    }
    return changes;
}

/// The words, and the first table's stamp before the commit, ride in the log as the changes of tables that no
/// data file can have, which a table's name with a slash cannot. So a log without them is read as before.
constexpr std::string_view kDescriptionEntry = "/description";
constexpr std::string_view kBeforeEntry = "/before";

enum WordsRow : RowId { kCompletedRow = 1, kWithdrawnRow = 2 };

std::string RowOf(const TableChanges& changes, RowId row) {
    const auto found = changes.rows.find(row);
    return found == changes.rows.end() ? std::string() : found->second;
}

/// Damage is no reason not to start: it is met again, and dealt with, when the table is opened.
template <class Action>
void UnlessDamaged(Action action) {
    try {
        action();
    } catch (const Failure& failure) {
        if (failure.result != Result::Damaged) throw;
    }
}

}  // namespace

CommitLog::CommitLog(std::filesystem::path directory)
    : directory_(std::move(directory)), path_(directory_ / kCommitMarkerFile) {}

// What else than a plain file of this user's stands at its name was not written by a commit: it is neither
// read nor removed. Commits of several tables then fail, as the log cannot be written there.
bool CommitLog::Exists() const {
    struct stat status {};
    return lstat(path_.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

void CommitLog::Write(const std::string& first, std::int64_t before, std::int64_t stamp,
                      const std::vector<TableChanges>& others, const ChangeWords& words) const {
    std::string log;
    Put(log, first);
    Put(log, stamp);
    Put(log, TableChanges{.table = std::string(kBeforeEntry), .stamp = before});
    TableChanges described{.table = std::string(kDescriptionEntry)};
    if (!words.completed.empty()) described.rows[kCompletedRow] = words.completed;
    if (!words.withdrawn.empty()) described.rows[kWithdrawnRow] = words.withdrawn;
    if (!described.rows.empty()) Put(log, described);
    for (const TableChanges& changes : others) Put(log, changes);
    WriteAndSync(path_, O_WRONLY | O_CREAT | O_TRUNC, log);
    WriteAndSync(directory_, O_RDONLY | O_DIRECTORY);
}

// A log that was cut short needs no checksum to tell so: its first table cannot have been committed.
Settlement CommitLog::Replay() const {
    std::string bytes(std::filesystem::file_size(path_), '\0');
    if (!std::ifstream(path_, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw SystemFailure(errno);
    std::string first;
    std::optional<std::int64_t> stamp;
    std::optional<std::int64_t> before;
    Settlement settlement;
    std::vector<TableChanges> others;
    bool whole = true;
    try {
        std::string_view log(bytes);
        first = TakeText(log);
        stamp = TakeNumber(log);
        while (!log.empty()) {
            TableChanges changes = TakeChanges(log);
            if (changes.table == kBeforeEntry) {
                before = changes.stamp;
            } else if (changes.table == kDescriptionEntry) {
                settlement.words = {RowOf(changes, kCompletedRow), RowOf(changes, kWithdrawnRow)};
            } else {
                others.push_back(std::move(changes));
            }
        }
    } catch (const Failure& failure) {
        if (failure.result != Result::Damaged) throw;
        whole = false;
    }
    UnlessDamaged([&] {
        if (stamp && HasStamp(first, *stamp)) {
            settlement.outcome = Settlement::Outcome::Completed;
            for (const TableChanges& changes : others)
                UnlessDamaged([&] {
                    if (HasStamp(changes.table, changes.stamp)) Apply(changes);
                });
        } else if (!whole || (before && HasStamp(first, *before))) {
            settlement.outcome = Settlement::Outcome::Withdrawn;
        }
    });
    return settlement;
}

void CommitLog::Remove() const {
    if (Exists()) unlink(path_.c_str());
}

bool CommitLog::HasStamp(const std::string& table, std::int64_t stamp) const {
    const TableFiles files(directory_, table);
    if (table.find('/') != std::string::npos || !std::filesystem::exists(files.data)) return false;
    Connection data(files.data, table);
    return Statement(data, "SELECT 1 FROM header WHERE stamp = ?").Start(stamp).Step();
}

void CommitLog::Apply(const TableChanges& changes) const {
    Connection data(TableFiles(directory_, changes.table).data, changes.table);
    Statement put(data, "REPLACE INTO records VALUES(?, ?)");
    Statement remove(data, "DELETE FROM records WHERE id BETWEEN ? AND ?");
    data.Execute("BEGIN");
    remove.Run(changes.replacedFrom, changes.nextRow);
    for (const auto& [row, stored] : changes.rows)
        stored.empty() ? remove.Run(row, row) : put.Run(row, stored);
    Statement(data, "UPDATE header SET stamp = random(), nextRow = ?, count = ?")
        .Run(changes.nextRow, changes.count);
    data.Execute("COMMIT");
}

}  // namespace hv::isam
