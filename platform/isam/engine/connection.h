#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/isam/engine/failure.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hv::isam {

/// A connection to a SQLite file. Every error of it and of its statements is thrown as a `Failure`.
class Connection {
public:
    /// Opens a file, or creates an empty one. `table` names it in failures.
    Connection(const std::filesystem::path& file, std::string table);

    void Attach(const std::filesystem::path& file, const std::string& schema);
    void Execute(const std::string& sql);
    /// Writes out the changed pages of the open transaction, so that its commit needs next to no more room.
    void Flush();
    bool InTransaction() const;
    /// The number of rows that the last statement changed.
    int Changes() const;
    /// Why a file of it could only be opened for reading, if one could: `Denied` when the system refused to
    /// let it be written, else the failure of the disk. `systemError` is 0 when the system gave no reason.
    std::optional<Failure> WriteRefusal() const;

private:
    friend class Statement;
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    void Configure(const std::string& schema);
    void Check(int code) const;
    void NoteReadOnly(const std::filesystem::path& file, const std::string& schema, int systemError);

    std::unique_ptr<sqlite3, Closer> handle_;
    std::string table_;
    std::vector<std::filesystem::path> files_;  ///< The main file, and the one attached.
    /// Why a file could only be opened for reading.
    std::optional<std::pair<std::filesystem::path, int>> readOnly_;
};

/// A prepared statement.
class Statement {
public:
    Statement(Connection& connection, const std::string& sql);

    /// Starts the statement over with these parameters: integers and blobs.
    template <class... Values>
    Statement& Start(const Values&... values) {
        Stop();
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }
    /// Goes to the next row; false at the end.
    bool Step();
    void Stop();
    /// Runs a statement that gives no rows.
    template <class... Values>
    void Run(const Values&... values) {
        Start(values...).Step();
    }

    std::int64_t Integer(int column) const;
    /// Valid until the statement moves.
    std::string_view Blob(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* handle) const;
    };

    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view blob);

    Connection* connection_;
    std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

}  // namespace hv::isam
