#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/isam/engine/encoding.h"

namespace hv::isam {

/// What a transaction makes of a data file.
struct TableChanges {
    std::string table;
    std::int64_t stamp = 0;  ///< That of the file which they fit.
    RowId nextRow = 1;
    std::int64_t count = 0;
    RowId replacedFrom = 1;               ///< From this row on, only those in `rows` exist.
    std::map<RowId, std::string> rows{};  ///< As they are stored; empty for one that was deleted.
};

/// In words for the user, what a start did with a change that was cut short: each may be empty.
struct ChangeWords {
    std::string completed;  ///< It was decided, and the start completed it.
    std::string withdrawn;  ///< None of it was made, and the data are as they were before it.
};

/// What a start made of a commit that was cut short.
struct Settlement {
    enum class Outcome : std::uint8_t { Unknown, Completed, Withdrawn };
    Outcome outcome = Outcome::Unknown;
    ChangeWords words{};
};

/// The file that makes a commit of several tables all or nothing. The first table's own commit decides. The
/// log is on the disk before that, and holds what the other tables must then be brought to.
class CommitLog {
public:
    explicit CommitLog(std::filesystem::path directory);

    /// Only a plain file at its name is the log.
    bool Exists() const;
    /// `before` is the stamp that the first table has until it is committed, and `stamp` the one that it has
    /// once it is.
    void Write(const std::string& first, std::int64_t before, std::int64_t stamp,
               const std::vector<TableChanges>& others, const ChangeWords& words) const;
    /// Completes the data files that a break left behind. Their indexes then no longer match them, and are
    /// rebuilt like any that do not. It may itself be cut short and repeated. It answers whether the commit
    /// had been decided, so that it is now whole, or had not, so that none of it was made; `Unknown` when
    /// the first table cannot tell, or has been committed again since, with the log left behind.
    Settlement Replay() const;
    /// Leaves what is no plain file as it is.
    void Remove() const;

private:
    bool HasStamp(const std::string& table, std::int64_t stamp) const;
    void Apply(const TableChanges& changes) const;

    std::filesystem::path directory_;
    std::filesystem::path path_;
};

}  // namespace hv::isam
