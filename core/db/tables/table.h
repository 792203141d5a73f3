#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/db/tables/table_definition.h"

namespace hv {

class tByteReader;
class tByteWriter;
struct tBackupFormat;
struct tRecord;

/// What is wrong with the files or the disk is no result: it is shown, and raised as a `THVError`.
enum TableResult : std::uint8_t {
    TBL_OK = 0,
    TBL_NOT_FOUND = 1,
    TBL_CONFLICT = 3,  ///< The record exists already, or was changed since it was read. Nothing was written.
    TBL_ERROR = 6,     ///< The table cannot take the record. Nothing was written.
};

/// The values of the first fields of a key. Only fields that are numbers can be given; a time is two, its day
/// and its minute.
using KeyValues = std::initializer_list<int>;

/// The base of all tables. A table object is made where it is needed and holds one record, which the
/// operations below read into and write from. Making, opening and closing one is cheap, and any number of
/// them may be open on one table. `TRecordTable` adds the typed record, the named keys and the range walks.
class TTable {
public:
    virtual ~TTable() { Close(); }
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    const tTableDefinition& Definition() const { return definition_; }

    /// Creates a table that is missing and rebuilds a damaged index. Opening it twice is an internal error.
    void Open();
    void Close();
    bool IsOpen() const { return file_.has_value(); }
    /// Creates the table unless it `HasDataFile`, and leaves it closed, without its defaults.
    void MakeIfMissing();

    /// These two want the table closed, by everybody.
    void Rebuild();
    void RemoveFiles();

    int RecordCount() const;

    /// The searches look for the record's value in the current key. The record changes only with `TBL_OK`.
    /// Each key has its own position, and writing, even the record just read, does not disturb it.
    TableResult Find();
    TableResult FindGE();
    TableResult FindLE();
    TableResult First();
    TableResult Next();
    TableResult Prev();
    TableResult Last();

    /// The records that agree with this one in the first `fields` fields of the current key.
    TableResult FirstInSet(std::size_t fields);
    TableResult NextInSet();

    /// The records in the order in which they were added.
    TableResult FirstPhysical();
    TableResult NextPhysical();

    /// Sets the change counter to 0, and gives the record its id where the table assigns one.
    TableResult Add() { return AddRecord(); }

    /// These find the stored record by its id, whatever the current key, and answer `TBL_CONFLICT` when its
    /// change counter is not the record's. Rewriting counts the counter up. What is not there counts as
    /// deleted.
    TableResult Rewrite() { return RewriteRecord(); }
    TableResult Delete() { return DeleteRecord(); }

    /// The same, whatever the change counter.
    TableResult ForceRewrite();
    TableResult ForceDelete();

    void DeleteAll();

    /// The bytes that `count` more records are reckoned to take.
    virtual std::uint64_t SpaceNeeded(std::int64_t count) const;
    bool HasSpaceFor(std::int64_t count) const;

    /// Whether there is room for `count` more records, with a margin. If so the table is open afterwards; if
    /// not it is closed, and the user has been told.
    bool CheckSpace(std::int64_t count);

    /// The same for one record and without the margin. It neither opens nor closes the table.
    bool CheckSpaceForRecord() const;

    /// Appends the record as a backup holds it. False for one that backups leave out.
    virtual bool PackRecord(tByteWriter& block) const = 0;

    /// Adds what the next record of a backup holds. False when it is no sound record, or a duplicate.
    virtual bool RestoreRecord(tByteReader& block, const tBackupFormat& format) = 0;

protected:
    using Image = std::vector<std::byte>;

    explicit TTable(TableKind kind) : definition_(DefinitionOf(kind)) {}

    virtual void Opened() {}
    virtual TableResult AddRecord();
    virtual TableResult RewriteRecord();
    virtual TableResult DeleteRecord();

    /// Whether this table is empty and should get its default record.
    bool WantsDefault() const;

    /// The stored version of the record, valid until the next table operation.
    std::optional<isam::Record> StoredImage();

    int key_ = 1;

private:
    friend class TTableCursor;

    virtual tRecord& Base() = 0;
    virtual void WriteRecord(Image& image) const = 0;
    virtual void ReadRecord(isam::Record image) = 0;

    isam::FileNumber File() const;
    isam::FileNumber OpenFile() const;
    void RebuildDamaged() const;
    std::span<std::byte> CurrentImage();
    isam::Search WholeKey();
    TableResult Took(isam::Result result, const isam::Record& found);
    TableResult CheckVersion();
    void AdoptStoredVersion();

    const tTableDefinition& definition_;
    std::optional<isam::FileNumber> file_;
    Image image_;
};

/// Keeps a table open for a scope, and leaves it as it found it.
class TOpenTable {
public:
    explicit TOpenTable(TTable& table) : table_(table), wasOpen_(table.IsOpen()) {
        if (!wasOpen_) table_.Open();
    }
    ~TOpenTable() {
        if (!wasOpen_) table_.Close();
    }
    TOpenTable(const TOpenTable&) = delete;
    TOpenTable& operator=(const TOpenTable&) = delete;

private:
    TTable& table_;
    bool wasOpen_;
};

/// A table that is open from its making on: `TOpen<TDShift> shifts;`, `TOpen<TDLabel> groups(LBL_GROUP);`.
template <class Table>
class TOpen final : public Table {
public:
    template <class... Arguments>
    explicit TOpen(Arguments... arguments) : Table(arguments...) {
        this->Open();
    }
};

/// A closed table object of a kind.
std::unique_ptr<TTable> CreateTable(TableKind kind);

int CountTableRecords(TableKind kind);

/// What keeps the records of a table's data file from being read.
enum class TableFault : std::uint8_t {
    Missing,      ///< There is no such file.
    Empty,        ///< It is there, but holds no bytes at all.
    Unreadable,   ///< It cannot be opened as a table, or it is no plain file.
    LostRecords,  ///< It opens, but some or all of its records cannot be read.
    /// Something that is no plain file of this user's, a link or a folder say, stands at the name of its data
    /// file, its index or a journal: the table is not opened.
    InTheWay,
};

struct tTableFault {
    TableKind kind;
    TableFault fault;
    std::int64_t lost = 0;  ///< For `LostRecords`: how many cannot be read; -1 when the file cannot tell.
    std::int64_t kept = 0;  ///< For `LostRecords`: how many can.
    std::filesystem::path entry = {};  ///< For `InTheWay`: what stands there.
    /// The table's data file as an earlier start set it aside, in the newest folder of damaged files that
    /// holds one; empty when none does.
    std::filesystem::path setAside = {};
};

/// How far `FindTableFaults` looks: at each data file's own count, or also at every record.
enum class Probe : std::uint8_t { Quick, Thorough };

/// The tables of a database that holds records whose data file is missing, empty or unreadable, and when
/// thorough those of which a record cannot be read: what they held can only come back from a backup. Empty
/// for a new database, which holds none. The weekly hours are never listed, as they are counted anew. A
/// table with something in the way at the name of one of its files is listed as `InTheWay` alone, in any
/// database, and its files are not opened. It changes no file, and leaves every table closed.
std::vector<tTableFault> FindTableFaults(Probe probe);
/// Whether the table's data file is there and not empty, as one whose creation was cut short is, and nothing
/// stands in the way at the name of a file of the table.
bool HasDataFile(TableKind kind);

/// What stands at the names of the files of a table, or of every table, that is no plain file of this user's:
/// a link, to whatever it leads, a folder, a named pipe, a device or a file of another user. Such an entry
/// keeps the table from being used at all: nothing is read or written through it, nor is it removed or moved
/// to make the file again. An `InTheWay` fault for each, in the order of the tables and of their files.
std::vector<tTableFault> TableEntriesInTheWay(TableKind kind, const std::filesystem::path& folder);
std::vector<tTableFault> TableEntriesInTheWay(const std::filesystem::path& folder);

/// A line for each table that says what is wrong with its file, for a box, and where an earlier start set
/// its data file aside.
std::string TableFaultLines(const std::vector<tTableFault>& faults);

/// Says of each `InTheWay` among the faults what it is, what it keeps from being used and what the user can
/// do, and raises that the database was not opened. Nothing is changed. Returns when there is none.
void RefuseTablesInTheWay(const std::vector<tTableFault>& faults);

/// The name of a folder of the data directory into which a start sets aside the files of tables that it goes
/// on without.
std::string DamagedFolderName(int number);

/// Whether nothing of the table can be read.
inline bool IsWhollyLost(const tTableFault& fault) {
    return fault.fault != TableFault::LostRecords || fault.kept == 0;
}

/// Whether any table's data file holds a record, or may: one that cannot be read might. It changes no file,
/// and leaves every table closed.
bool TablesHoldRecords();

/// What the disk must have free beyond the records that are about to be added.
inline constexpr std::uint64_t kDiskSpaceMargin = 25'600;

/// Whether the disk of the data directory has that many bytes free. If not, the user is told.
bool CheckDiskSpace(std::uint64_t needed);

}  // namespace hv
