#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/isam/engine/commit_log.h"
#include "platform/isam/engine/connection.h"
#include "platform/isam/engine/encoding.h"
#include "platform/isam/engine/table_files.h"

namespace hv::isam {

enum class Direction : std::uint8_t { Forward, Backward };

/// Where a walk stands in one key.
struct Position {
    std::string entry;         ///< The index entry last read.
    std::string set;           ///< What the entries of the current set begin with.
    RowId row = 0;             ///< The record last read; 0 when there is no position.
    std::uint64_t ticket = 0;  ///< While a scan bears this ticket, it stands right here.

    /// How many records a physical walk has met, while nothing has come between its steps.
    std::optional<std::int64_t> met = 0;
};

/// One table: the connection to its two files and its prepared statements, shared by all who have it open.
/// Both files carry a stamp that each commit renews; an index with another stamp belongs to other data.
class Table {
public:
    enum class Mode : std::uint8_t { Open, Create, Reindex, Salvage };
    Table(TableFiles files, const FileDefinition& definition, Mode mode);

    const std::string& Name() const { return files_.name; }
    const FileDefinition& Definition() const { return definition_; }
    /// The definition of key 1, 2, ...
    const IndexDefinition& IndexOf(int key) const;
    bool IsSalvaging() const { return salvaging_; }
    /// Why the table could only be opened for reading, if it could.
    std::optional<Failure> WriteRefusal() const { return connection_.WriteRefusal(); }
    /// True when somebody else has removed, replaced or written to the files.
    bool HasChangedOnDisk() const { return files_.TakeFingerprint() != fingerprint_; }
    std::int64_t Count() const { return header_.count; }

    /// The first entry not below `bound` or, backwards, the last one below it.
    std::optional<Record> Seek(int key, Direction direction, const std::string& bound, Position& position);
    /// The entry beside a position.
    std::optional<Record> Advance(int key, Direction direction, Position& position);
    /// The next record of the data file.
    std::optional<Record> AdvancePhysical(Position& position);
    /// The stored record that has the value of `record` in a unique key.
    std::optional<Record> Lookup(int key, Record record);
    void StopScans();

    /// Writes need a transaction. When they do not answer `Ok` they have changed nothing.
    Result Add(std::span<std::byte> record);
    Result Rewrite(int key, Record record);
    Result Delete(int key, Record record);
    Result DeleteAll();

    /// The transaction is level 1, and each further level a savepoint in it.
    std::size_t Depth() const { return levels_.size(); }
    void BeginLevel();
    void ReleaseSavepoint();
    void RollBackSavepoint();
    std::int64_t Stamp();
    /// What the transaction has done. Ask before `PrepareCommit`.
    TableChanges Changes();
    /// The part of a commit that may run out of room. It renews the stamp.
    void PrepareCommit();
    void Flush() { connection_.Flush(); }
    void Commit();
    /// Takes the whole transaction back. Never fails: what cannot be undone now, the journal undoes later.
    void RollBack();
    /// After a commit that failed but went through all the same, takes the table as it is on the disk.
    void TakeCommitted() { ReadHeader(); }
    /// Brings the table, with its index, to what a transaction that had these changes would have made of it,
    /// as one transaction of its own. Nothing happens unless the table is as it was before that one.
    void Redo(const TableChanges& changes);

private:
    struct Header {
        RowId nextRow = 1;
        std::int64_t count = 0;
    };
    struct Scan {
        Statement statement;
        std::uint64_t ticket = 0;
    };
    struct Index {
        Statement insert;
        Statement remove;
        Statement lookup;
        Scan forward;
        Scan backward;
    };
    struct Rows {
        Statement insert;
        Statement update;
        Statement remove;
        Scan scan;
    };
    struct Row {
        RowId id;
        Record record;
    };

    [[noreturn]] void Fail(Result result) const;
    void CreateData();
    void CreateIndex();
    void FillIndex();
    void OpenData();
    void ReadHeader();
    void OpenIndex();
    void PrepareIndexStatements();

    /// Every constructor opens the data file, which prepares these.
    Rows& RowStatements() {
        if (!rows_) Fail(Result::NotOpen);
        return *rows_;
    }
    Scan& ScanOf(int key, Direction direction);
    void Claim(Scan& scan, Position& position);
    std::optional<Record> ReadEntry(int key, Scan& scan, Position& position);
    std::optional<Record> ReadPhysical(RowId from, Position& position);
    std::optional<Record> SoundRecord(std::string_view stored, RowId row) const;
    Row IndexedRow(const IndexDefinition& index, const Statement& statement, std::string_view entry) const;
    std::optional<Row> Find(int key, Record record);
    bool IsTaken(std::size_t index, const std::string& entry);
    void RemoveEntry(std::size_t index, const std::string& entry);

    TableFiles files_;
    const FileDefinition& definition_;
    bool salvaging_;
    Connection connection_;
    std::optional<Rows> rows_;
    std::vector<Index> indexes_;
    Header header_;
    std::vector<Header> levels_;  ///< The header as it was when each level began.
    std::vector<RowId> touched_;  ///< The rows that the transaction has rewritten or deleted.
    RowId replacedFrom_ = 1;      ///< The first row that it added or, after `DeleteAll`, the first of all.
    TableFiles::Fingerprint fingerprint_{};
    std::vector<std::byte> found_;
    std::uint64_t lastTicket_ = 0;
    bool scanning_ = false;
};

}  // namespace hv::isam
