#include "platform/isam/engine/connection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/isam/engine/failure.h"
#include "platform/isam/engine/table_files.h"

namespace hv::isam {
namespace {

constexpr int kPrimaryCodeMask = 0xFF;

/// Per file, and taken only as pages are used.
constexpr int kCacheKilobytes = 64 * 1024;

Result ResultOf(int code, int systemError) {
    switch (code & kPrimaryCodeMask) {
        case SQLITE_FULL: return Result::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Result::Locked;
        // Our statements are fixed and our keys are checked beforehand, so the last two mean bad bytes as
        // well.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT: return Result::Damaged;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return Result::Denied;
        default: return ResultOfSystemError(systemError);
    }
}

/// SQLite would wait on a named pipe, write to a device and write through a link: only a plain file of this
/// user's, or none, is a table's file or its journal.
void RefuseUnlessPlain(const std::filesystem::path& file, const std::string& table) {
    if (StandsInTheWay(file)) throw Failure{.result = Result::Damaged, .table = table};
}

/// The last opening of a file for writing that failed. SQLite tries again to open such a file for reading,
/// and keeps only the error of that, which is not the one that kept the file from being written.
struct FailedOpening {
    int systemError = 0;
    std::filesystem::path file;
};
FailedOpening lastFailedOpening;

using SystemOpen = int (*)(const char*, int, int);
SystemOpen systemOpen = nullptr;

/// Every file of a table, its journals among them, is opened as what stands at its name, never through a
/// link. The folder is given without links on its way, so SQLite opens it alike to sync it.
int OpenNotingFailure(const char* path, int flags, int mode) {
    const int handle = systemOpen(path, flags | O_NOFOLLOW, mode);
    if (handle < 0 && (flags & O_ACCMODE) != O_RDONLY) {
        const int error = errno;
        lastFailedOpening = {error, path};
        errno = error;
    }
    return handle;
}

/// Before a call to SQLite.
void ForgetErrors() {
    static const bool watching = [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        systemOpen = reinterpret_cast<SystemOpen>(system->xGetSystemCall(system, "open"));
        return systemOpen &&
               system->xSetSystemCall(system, "open",
                                      reinterpret_cast<sqlite3_syscall_ptr>(&OpenNotingFailure)) == SQLITE_OK;
    }();
    static_cast<void>(watching);
    lastFailedOpening = {};
    errno = 0;
}

}  // namespace

void Connection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

Connection::Connection(const std::filesystem::path& file, std::string table)
    : table_(std::move(table)), files_{file} {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                           SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW;
    RefuseUnlessPlain(file, table_);
    RefuseUnlessPlain(file.native() + "-journal", table_);
    sqlite3* handle = nullptr;
    ForgetErrors();
    const int code = sqlite3_open_v2(file.c_str(), &handle, kFlags, nullptr);
    handle_.reset(handle);
    Check(code);
    NoteReadOnly(file, "main", errno);
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA temp_store = MEMORY; PRAGMA cell_size_check = ON");
    // Without this, a file that has lost its end could not be opened to read the rest.
    Execute("PRAGMA writable_schema = ON");
    Configure("main");
    Execute("PRAGMA writable_schema = OFF");
}

void Connection::Attach(const std::filesystem::path& file, const std::string& schema) {
    RefuseUnlessPlain(file, table_);
    RefuseUnlessPlain(file.native() + "-journal", table_);
    files_.push_back(file);
    ForgetErrors();
    Statement(*this, "ATTACH CAST(? AS TEXT) AS " + schema).Run(std::string_view(file.native()));
    NoteReadOnly(file, schema, errno);
    Configure(schema);
}

void Connection::Configure(const std::string& schema) {
    Execute("PRAGMA " + schema + ".synchronous = FULL");
    Execute("PRAGMA " + schema + ".cache_size = -" + std::to_string(kCacheKilobytes));
}

void Connection::Execute(const std::string& sql) {
    ForgetErrors();
    Check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Connection::Flush() {
    ForgetErrors();
    Check(sqlite3_db_cacheflush(handle_.get()));
}

bool Connection::InTransaction() const {
    return sqlite3_get_autocommit(handle_.get()) == 0;
}

int Connection::Changes() const {
    return sqlite3_changes(handle_.get());
}

// SQLite opens a file that it cannot open for writing for reading only, whatever the reason, and says so
// only at the first write. The reason is the error of that first attempt.
void Connection::NoteReadOnly(const std::filesystem::path& file, const std::string& schema, int systemError) {
    if (readOnly_ || sqlite3_db_readonly(handle_.get(), schema.c_str()) != 1) return;
    if (lastFailedOpening.file == file) systemError = lastFailedOpening.systemError;
    if (const std::optional<Failure> refusal = FindRefusal({file})) systemError = refusal->systemError;
    readOnly_.emplace(file, systemError);
}

std::optional<Failure> Connection::WriteRefusal() const {
    if (!readOnly_) return std::nullopt;
    const auto& [file, systemError] = *readOnly_;
    const Result result = systemError == 0 ? Result::IoError : ResultOfSystemError(systemError);
    return Failure{.result = result, .systemError = systemError, .table = table_, .file = file};
}

void Connection::Check(int code) const {
    if (code == SQLITE_OK) return;
    Failure failure{ResultOf(code, errno), code, errno, table_};
    const bool cannotOpen = (code & kPrimaryCodeMask) == SQLITE_CANTOPEN;
    if (cannotOpen || failure.result == Result::Denied) {
        // Nothing was written. The reason is what the system said: now, or when it refused to open a file for
        // writing, in this call or when the table was opened.
        std::optional<Failure> refusal = FindRefusal(files_);
        if (!refusal && lastFailedOpening.systemError != 0)
            refusal = Failure{.systemError = lastFailedOpening.systemError, .file = lastFailedOpening.file};
        if (!refusal && !cannotOpen) refusal = WriteRefusal();
        if (refusal) {
            failure.systemError = refusal->systemError;
            failure.file = refusal->file;
            if (cannotOpen) failure.result = ResultOfSystemError(refusal->systemError);
        }
    }
    throw failure;
}

void Statement::Finalizer::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

Statement::Statement(Connection& connection, const std::string& sql) : connection_(&connection) {
    sqlite3_stmt* handle = nullptr;
    connection.Check(sqlite3_prepare_v2(connection.handle_.get(), sql.c_str(), -1, &handle, nullptr));
    handle_.reset(handle);
}

bool Statement::Step() {
    ForgetErrors();
    const int code = sqlite3_step(handle_.get());
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) connection_->Check(code);
    return false;
}

void Statement::Stop() {
    sqlite3_reset(handle_.get());
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(handle_.get(), column);
}

std::string_view Statement::Blob(int column) const {
    sqlite3_value* value = sqlite3_column_value(handle_.get(), column);
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

void Statement::Bind(int index, std::int64_t value) {
    connection_->Check(sqlite3_bind_int64(handle_.get(), index, value));
}

void Statement::Bind(int index, std::string_view blob) {
    const char* bytes = blob.empty() ? "" : blob.data();  // A null pointer would bind NULL.
    connection_->Check(sqlite3_bind_blob64(handle_.get(), index, bytes, blob.size(), SQLITE_TRANSIENT));
}

}  // namespace hv::isam
