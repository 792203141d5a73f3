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

/// The file that makes a commit of several tables all or nothing. The first table's own commit decides. The
/// log is on the disk before that, and holds what the other tables must then be brought to.
class CommitLog {
public:
    explicit CommitLog(std::filesystem::path directory);

    bool Exists() const;
    /// `stamp` is the one that the first table has once it is committed. `description` says what the change
    /// is, in words for the user, and may be empty.
    void Write(const std::string& first, std::int64_t stamp, const std::vector<TableChanges>& others,
               const std::string& description) const;
    /// Completes the data files that a break left behind. Their indexes then no longer match them, and are
    /// rebuilt like any that do not. It may itself be cut short and repeated. When the commit had been
    /// decided, so that it is now whole, it answers the description that the change was written with.
    std::optional<std::string> Replay() const;
    void Remove() const;

private:
    bool HasStamp(const std::string& table, std::int64_t stamp) const;
    void Apply(const TableChanges& changes) const;

    std::filesystem::path directory_;
    std::filesystem::path path_;
};

}  // namespace hv::isam
