/*
 * Keeps one table in two SQLite files on one connection: records by row number in the data file,
 * and entries for each key in an attached index file. Reads walk a key or the row order with
 * prepared scans that several positions share, told apart by tickets. Writes happen inside levels
 * opened by BeginLevel; PrepareCommit, which stores the header held in memory, and then Commit end
 * the transaction. Redo can replay what Changes gathered before them.
 */
#include "platform/isam/engine/table.h"

#include <cstring>
#include <limits>
#include <utility>

#include "platform/isam/engine/failure.h"

namespace hv::isam {
namespace {

/// Serial numbers and the suffixes of duplicates hold a row in four bytes.
constexpr RowId kLastRow = std::numeric_limits<std::int32_t>::max();

/// The count of a table that is salvaged although its header cannot be read.
constexpr std::int64_t kUnknownCount = -1;

std::string IndexTable(std::size_t index) {
    return "idx.key" + std::to_string(index + 1);
}

/// The data file to connect to. Connecting would create a file that is missing.
std::filesystem::path ExistingData(const TableFiles& files, Table::Mode mode) {
    std::error_code error;
    if (mode == Table::Mode::Create || std::filesystem::exists(files.data, error)) return files.data;
    throw error ? SystemFailure(error.value()) : Failure{.result = Result::NoSuchFile, .table = files.name};
}

}  // namespace

// The definition is kept by reference, so it must outlive the table. Salvage prepares no index,
// which leaves the physical walk as the way to read.
Table::Table(TableFiles files, const FileDefinition& definition, Mode mode)
    : files_(std::move(files)),
      definition_(definition),
      salvaging_(mode == Mode::Salvage),
      connection_(ExistingData(files_, mode), files_.name) {
    if (mode == Mode::Create) {
        CreateData();
    } else {
        OpenData();
        if (mode == Mode::Open) OpenIndex();
        if (mode == Mode::Reindex) FillIndex();
    }
    fingerprint_ = files_.TakeFingerprint();
}

void Table::Fail(Result result) const {
    throw Failure{.result = result, .table = files_.name};
}

// Checked against the prepared indexes, not the definition, so a table that is salvaged refuses
// every key.
const IndexDefinition& Table::IndexOf(int key) const {
    if (key < 1 || static_cast<std::size_t>(key) > indexes_.size()) Fail(Result::Refused);
    return definition_.indexes[key - 1];
}

// ---- Opening and creating ----

void Table::CreateData() {
    // The transaction that CreateIndex leaves open takes in the data tables too, so one commit
    // covers both files.
    CreateIndex();
    connection_.Execute(
        "CREATE TABLE main.header(stamp INTEGER, nextRow INTEGER, count INTEGER);"
        "CREATE TABLE main.records(id INTEGER PRIMARY KEY, body BLOB);"
        "INSERT INTO main.header VALUES(0, 1, 0)");
    OpenData();
    PrepareIndexStatements();
    PrepareCommit();
    Commit();
}

/// Leaves its transaction open.
void Table::CreateIndex() {
    files_.RemoveIndex();
    connection_.Attach(files_.index, "idx");
    BeginLevel();
    connection_.Execute("CREATE TABLE idx.header(stamp INTEGER); INSERT INTO idx.header VALUES(0)");
    for (std::size_t i = 0; i < definition_.indexes.size(); ++i)
        connection_.Execute("CREATE TABLE " + IndexTable(i) +
                            "(entry BLOB PRIMARY KEY, id INTEGER) WITHOUT ROWID");
}

void Table::FillIndex() {
    CreateIndex();
    PrepareIndexStatements();
    Position position;
    std::int64_t count = 0;
    for (; const auto record = AdvancePhysical(position); ++count)
        for (std::size_t i = 0; i < indexes_.size(); ++i)
            indexes_[i].insert.Run(IndexEntry(definition_.indexes[i], *record, position.row), position.row);
    // A wrong count means records are lost or left over. The last row met must lie below nextRow,
    // or Add would hand out a number already taken.
    if (count != header_.count || position.row >= header_.nextRow) Fail(Result::Damaged);
    PrepareCommit();
    Commit();
}

void Table::OpenData() {
    if (salvaging_) connection_.Execute("PRAGMA writable_schema = ON");
    // A creation that was cut short leaves an empty file.
    if (!Statement(connection_, "SELECT 1 FROM main.sqlite_schema").Step()) Fail(Result::NoSuchFile);
    rows_ = Rows{{connection_, "INSERT INTO records VALUES(?, ?)"},
                 {connection_, "UPDATE records SET body = ?2 WHERE id = ?1"},
                 {connection_, "DELETE FROM records WHERE id = ?"},
                 {{connection_, "SELECT id, body FROM records WHERE id >= ? ORDER BY id"}}};
    // The row statements are ready by now, so a salvage can walk the records without a header.
    // Damage is tolerated for that alone; other failures pass on.
    try {
        ReadHeader();
    } catch (const Failure& failure) {
        if (!salvaging_ || failure.result != Result::Damaged) throw;
        header_.count = kUnknownCount;
    }
}

void Table::ReadHeader() {
    Statement header(connection_, "SELECT nextRow, count FROM main.header");
    if (!header.Step()) Fail(Result::Damaged);
    const Header stored{header.Integer(0), header.Integer(1)};
    // Rows are numbered from 1 to nextRow - 1, so with nextRow 5 a count of 4 can be right and 5
    // is damage.
    if (stored.count < 0 || stored.count >= stored.nextRow) Fail(Result::Damaged);
    header_ = stored;
}

void Table::OpenIndex() {
    if (!std::filesystem::exists(files_.index)) Fail(Result::Damaged);
    connection_.Attach(files_.index, "idx");
    if (!Statement(connection_, "SELECT 1 FROM main.header JOIN idx.header USING(stamp)").Step())
        Fail(Result::Damaged);
    PrepareIndexStatements();
}

// The LEFT JOIN keeps an entry whose record is gone in the result, for IndexedRow to judge; an
// inner join would pass over it in silence. Forward scans include the bound, backward ones leave
// it out.
void Table::PrepareIndexStatements() {
    for (std::size_t i = 0; i < definition_.indexes.size(); ++i) {
        const std::string table = IndexTable(i);
        const std::string select =
            "SELECT k.id, body, entry FROM " + table + " k LEFT JOIN records r ON r.id = k.id WHERE entry ";
        indexes_.push_back({{connection_, "INSERT INTO " + table + " VALUES(?, ?)"},
                            {connection_, "DELETE FROM " + table + " WHERE entry = ?"},
                            {connection_, select + "= ?"},
                            {{connection_, select + ">= ? ORDER BY entry"}},
                            {{connection_, select + "< ? ORDER BY entry DESC"}}});
    }
}

// ---- Reading ----

std::optional<Record> Table::SoundRecord(std::string_view stored, RowId row) const {
    // Answers nothing rather than throws, since a salvage steps over a bad record. With
    // recordLength 100, a fixed record must have 100 bytes, a variable one at least 100.
    const auto record = Unseal(stored, row);
    if (!record || record->size() < definition_.recordLength) return std::nullopt;
    if (!definition_.variableLength && record->size() > definition_.recordLength) return std::nullopt;
    return record;
}

/// SQLite does not notice changed bytes inside an entry or a record, so each is checked against the other.
Table::Row Table::IndexedRow(const IndexDefinition& index, const Statement& statement,
                             std::string_view entry) const {
    const RowId row = statement.Integer(0);
    const auto record = SoundRecord(statement.Blob(1), row);
    if (!record || IndexEntry(index, *record, row) != entry) Fail(Result::Damaged);
    return {row, *record};
}

Table::Scan& Table::ScanOf(int key, Direction direction) {
    IndexOf(key);
    return direction == Direction::Forward ? indexes_[key - 1].forward : indexes_[key - 1].backward;
}

// No ticket is given twice, so a match proves that the scan still stands where this position left
// it. Once another position claims the scan, the older one must start it again.
void Table::Claim(Scan& scan, Position& position) {
    scan.ticket = position.ticket = ++lastTicket_;
    scanning_ = true;
}

std::optional<Record> Table::ReadEntry(int key, Scan& scan, Position& position) {
    // Cleared first, so that an end or a failure leaves no position matching the scan. At the end
    // the position keeps its last entry.
    scan.ticket = 0;
    if (!scan.statement.Step()) return std::nullopt;
    const std::string_view entry = scan.statement.Blob(2);
    const Row row = IndexedRow(IndexOf(key), scan.statement, entry);
    position.entry = entry;
    position.row = row.id;
    Claim(scan, position);
    return row.record;
}

std::optional<Record> Table::Seek(int key, Direction direction, const std::string& bound,
                                  Position& position) {
    Scan& scan = ScanOf(key, direction);
    position = {};
    scan.statement.Start(bound);
    return ReadEntry(key, scan, position);
}

std::optional<Record> Table::Advance(int key, Direction direction, Position& position) {
    Scan& scan = ScanOf(key, direction);
    if (position.row == 0) return std::nullopt;
    const bool forward = direction == Direction::Forward;
    const std::string last = position.entry;
    // Without a matching ticket the scan restarts from the stored entry, which works even if that
    // entry has been deleted. The forward query includes its bound, so a zero byte is added:
    // "AB\0" is the least string above "AB".
    if (scan.ticket != position.ticket) scan.statement.Start(forward ? last + '\0' : last);
    const auto record = ReadEntry(key, scan, position);
    // Each step must move strictly onwards; a damaged index could otherwise send a walk in
    // circles.
    if (record && (forward ? position.entry <= last : position.entry >= last)) Fail(Result::Damaged);
    return record;
}

std::optional<Record> Table::ReadPhysical(RowId from, Position& position) {
    Scan& scan = RowStatements().scan;
    // A fresh position and an idle scan both have ticket 0, so equality alone would not do. A walk
    // restarted midway can no longer vouch for its count, so met is dropped.
    if (scan.ticket == 0 || scan.ticket != position.ticket) {
        if (position.row != 0) position.met.reset();
        scan.statement.Start(from);
    }
    scan.ticket = 0;
    while (scan.statement.Step()) {
        const RowId row = scan.statement.Integer(0);
        const auto record = SoundRecord(scan.statement.Blob(1), row);
        if (record && row >= from) {
            position.row = row;
            if (position.met) ++*position.met;
            Claim(scan, position);
            return record;
        }
        if (!salvaging_) Fail(Result::Damaged);
    }
    // Three records met where the header counts four means one was lost, though each one read was
    // sound.
    if (!salvaging_ && position.met && position.met != header_.count) Fail(Result::Damaged);
    return std::nullopt;
}

std::optional<Record> Table::AdvancePhysical(Position& position) {
    // Past a damaged page, try row after row; the steps grow only in a gap far longer than a page.
    constexpr RowId kSingleSteps = 4096;
    // After row 10 this tries 11, 12 and so on singly up to 4106, where the gap reaches 4096 and
    // the step becomes 2.
    for (RowId from = position.row + 1; from <= kLastRow; from += 1 + (from - position.row) / kSingleSteps) {
        try {
            return ReadPhysical(from, position);
        } catch (const Failure& failure) {
            if (!salvaging_ || failure.result != Result::Damaged) throw;
        }
    }
    return std::nullopt;
}

std::optional<Table::Row> Table::Find(int key, Record record) {
    const IndexDefinition& index = IndexOf(key);
    if (index.duplicates) Fail(Result::Refused);
    const std::string entry = IndexEntry(index, record, 0);
    Statement& lookup = indexes_[key - 1].lookup;
    if (!lookup.Start(entry).Step()) return std::nullopt;
    const Row row = IndexedRow(index, lookup, entry);
    // The record lies in the statement's memory, which Stop gives up. The copy lasts until the
    // next Find, so Rewrite and Delete can still use the old record.
    found_.assign(row.record.begin(), row.record.end());
    lookup.Stop();
    return Row{row.id, found_};
}

std::optional<Record> Table::Lookup(int key, Record record) {
    const auto row = Find(key, record);
    return row ? std::optional(row->record) : std::nullopt;
}

// Resets running SELECTs, which would otherwise hold their read locks past a commit. Positions
// stay usable: with the tickets at 0, their next step starts the scan again.
void Table::StopScans() {
    if (!std::exchange(scanning_, false)) return;
    const auto stop = [](Scan& scan) {
        scan.statement.Stop();
        scan.ticket = 0;
    };
    stop(RowStatements().scan);
    for (Index& index : indexes_) {
        stop(index.forward);
        stop(index.backward);
    }
}

// ---- Writing ----

bool Table::IsTaken(std::size_t index, const std::string& entry) {
    const IndexDefinition& definition = definition_.indexes[index];
    // Entries with duplicates end in the row, and a leading serial is the row itself, so a new row
    // cannot clash.
    if (definition.duplicates || definition.segments.front().mode == SegmentMode::Serial) return false;
    Statement& lookup = indexes_[index].lookup;
    const bool taken = lookup.Start(entry).Step();
    lookup.Stop();
    return taken;
}

void Table::RemoveEntry(std::size_t index, const std::string& entry) {
    indexes_[index].remove.Run(entry);
    if (connection_.Changes() != 1) Fail(Result::Damaged);
}

Result Table::Add(std::span<std::byte> record) {
    const RowId row = header_.nextRow;
    if (row > kLastRow) Fail(Result::DiskFull);
    // The number goes into the caller's record before the entries are built from it, and stays
    // there even when the answer is Duplicate.
    for (const IndexDefinition& index : definition_.indexes)
        for (const Segment& segment : index.segments)
            if (segment.mode == SegmentMode::Serial)
                std::memcpy(&record[segment.offset], &row, segment.length);

    // All entries are checked before the first write, so Duplicate leaves the table untouched.
    std::vector<std::string> entries;
    entries.reserve(indexes_.size());
    for (std::size_t i = 0; i < indexes_.size(); ++i)
        if (IsTaken(i, entries.emplace_back(IndexEntry(definition_.indexes[i], record, row))))
            return Result::Duplicate;

    RowStatements().insert.Run(row, Seal(record, row));
    for (std::size_t i = 0; i < indexes_.size(); ++i) indexes_[i].insert.Run(entries[i], row);
    header_ = {row + 1, header_.count + 1};
    return Result::Ok;
}

Result Table::Rewrite(int key, Record record) {
    const auto row = Find(key, record);
    if (!row) return Result::NotFound;

    struct Move {
        std::size_t index;
        std::string from;
        std::string to;
    };
    std::vector<Move> moves;
    for (std::size_t i = 0; i < indexes_.size(); ++i) {
        const IndexDefinition& index = definition_.indexes[i];
        Move move{i, IndexEntry(index, row->record, row->id), IndexEntry(index, record, row->id)};
        // Skipped before IsTaken, which would find the record's own entry and report a duplicate.
        if (move.from == move.to) continue;
        if (index.segments.front().mode == SegmentMode::Serial) return Result::Refused;
        if (IsTaken(i, move.to)) return Result::Duplicate;
        moves.push_back(std::move(move));
    }

    touched_.push_back(row->id);
    RowStatements().update.Run(row->id, Seal(record, row->id));
    for (const Move& move : moves) {
        RemoveEntry(move.index, move.from);
        indexes_[move.index].insert.Run(move.to, row->id);
    }
    return Result::Ok;
}

Result Table::Delete(int key, Record record) {
    const auto row = Find(key, record);
    if (!row) return Result::NotFound;
    touched_.push_back(row->id);
    RowStatements().remove.Run(row->id);
    for (std::size_t i = 0; i < indexes_.size(); ++i)
        RemoveEntry(i, IndexEntry(definition_.indexes[i], row->record, row->id));
    --header_.count;
    return Result::Ok;
}

Result Table::DeleteAll() {
    replacedFrom_ = 1;
    connection_.Execute("DELETE FROM records");
    for (std::size_t i = 0; i < indexes_.size(); ++i) connection_.Execute("DELETE FROM " + IndexTable(i));
    header_.count = 0;
    return Result::Ok;
}

// ---- Transactions ----

void Table::BeginLevel() {
    if (levels_.empty()) {
        touched_.clear();
        replacedFrom_ = header_.nextRow;
    }
    connection_.Execute(levels_.empty() ? "BEGIN" : "SAVEPOINT level");
    levels_.push_back(header_);
}

void Table::ReleaseSavepoint() {
    // Savepoints share one name, and SQLite takes the innermost. Level 1 is no savepoint, so this
    // needs a depth of at least 2.
    connection_.Execute("RELEASE level");
    levels_.pop_back();
}

void Table::RollBackSavepoint() {
    StopScans();
    // ROLLBACK TO keeps the savepoint itself, hence the release after it.
    connection_.Execute("ROLLBACK TO level");
    header_ = levels_.back();
    ReleaseSavepoint();
}

std::int64_t Table::Stamp() {
    Statement header(connection_, "SELECT stamp FROM main.header");
    if (!header.Step()) Fail(Result::Damaged);
    return header.Integer(0);
}

// The rows are read as they are now, so that what a savepoint took back counts for nothing.
TableChanges Table::Changes() {
    // PrepareCommit renews the stamp, and Redo needs the old one.
    TableChanges changes{files_.name, Stamp(), header_.nextRow, header_.count, replacedFrom_};
    Statement rows(connection_, "SELECT id, body FROM records WHERE id BETWEEN ? AND ?");
    const auto read = [&](RowId first, RowId last) {
        for (rows.Start(first, last); rows.Step();) changes.rows[rows.Integer(0)] = rows.Blob(1);
    };
    // With replacedFrom_ 10 and touched rows 4, 4 and 12, row 4 is read once and 12 comes with the
    // range from 10. A deleted row keeps an empty body.
    for (const RowId row : touched_)
        if (row < replacedFrom_ && changes.rows.try_emplace(row).second) read(row, row);
    read(replacedFrom_, kLastRow);
    return changes;
}

void Table::PrepareCommit() {
    StopScans();
    // The index copies the stamp just written, and OpenIndex accepts it only when the two are
    // equal.
    Statement(connection_, "UPDATE main.header SET stamp = random(), nextRow = ?, count = ?")
        .Run(header_.nextRow, header_.count);
    connection_.Execute("UPDATE idx.header SET stamp = (SELECT stamp FROM main.header)");
}

void Table::Commit() {
    // The levels are cleared only after COMMIT succeeds, so that RollBack still has the header to
    // restore.
    connection_.Execute("COMMIT");
    levels_.clear();
    fingerprint_ = files_.TakeFingerprint();
}

void Table::Redo(const TableChanges& changes) {
    StopScans();
    if (Stamp() != changes.stamp) return ReadHeader();  // Its own commit went through after all.
    BeginLevel();
    Statement later(connection_, "SELECT id, body FROM records WHERE id >= ?");
    Statement one(connection_, "SELECT id, body FROM records WHERE id = ?");
    const auto drop = [&](Statement& stored) {
        for (; stored.Step();) {
            const RowId row = stored.Integer(0);
            if (const auto record = SoundRecord(stored.Blob(1), row))
                for (std::size_t i = 0; i < indexes_.size(); ++i)
                    indexes_[i].remove.Run(IndexEntry(definition_.indexes[i], *record, row));
        }
    };
    // Old entries are built from the old bodies, so they go before the records do. All go before
    // the first insert: if row 3 took a unique value from row 5, inserting 3 would clash with 5's
    // old entry.
    drop(later.Start(changes.replacedFrom));
    for (const auto& [row, stored] : changes.rows)
        if (row < changes.replacedFrom) drop(one.Start(row));
    later.Stop();
    one.Stop();
    Statement(connection_, "DELETE FROM records WHERE id >= ?").Run(changes.replacedFrom);
    for (const auto& [row, stored] : changes.rows) {
        RowStatements().remove.Run(row);
        const auto record = SoundRecord(stored, row);
        if (!record) continue;
        RowStatements().insert.Run(row, stored);
        for (std::size_t i = 0; i < indexes_.size(); ++i)
            indexes_[i].insert.Run(IndexEntry(definition_.indexes[i], *record, row), row);
    }
    header_ = {changes.nextRow, changes.count};
    PrepareCommit();
    Commit();
}

void Table::RollBack() {
    if (levels_.empty()) return;
    StopScans();
    // The memory is set back first, so it holds the old header even when ROLLBACK fails.
    header_ = levels_.front();
    levels_.clear();
    try {
        // After some errors, such as a full disk, SQLite may have rolled back by itself, and
        // another ROLLBACK would be an error.
        if (connection_.InTransaction()) connection_.Execute("ROLLBACK");
        fingerprint_ = files_.TakeFingerprint();
    } catch (const Failure&) {
        fingerprint_ = {};  // Has the next open connect anew, which plays the journal back.
    }
}

}  // namespace hv::isam
