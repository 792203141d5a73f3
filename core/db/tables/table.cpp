/*
 * Carries one record at a time between a table object and the record manager, and looks after the
 * files behind it. A search or write first encodes the record into `image_`, passes that to
 * `Isam()`, and decodes what comes back only on success. Expected outcomes return as a
 * `TableResult`, while other failures are raised. Opening may create a missing file or rebuild a
 * damaged one, depending on the settings of `TableLayer()`. The free functions look at the data
 * files without a table object, to tell what is missing, damaged or blocked before the tables are
 * used.
 */
#include "core/db/tables/table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/db/record.h"
#include "core/db/tables/isam_library.h"
#include "core/db/tables/table_layer.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "texts/database.h"
#include "texts/services.h"

namespace hv {
namespace {

using isam::Result;

// Only a missing record and a duplicate are answers that a caller can act on. Any other failure
// leaves through `RequireOk` under the given error code.
TableResult ResultOf(Result result, ErrorCode failure) {
    if (result == Result::NotFound) return TBL_NOT_FOUND;
    if (result == Result::Duplicate) return TBL_CONFLICT;
    RequireOk(result, failure);
    return TBL_OK;
}

/// Every image begins with it.
std::uint16_t ChangeCounterOf(isam::Record image) {
    // Copied bytewise, as the image is raw memory that need not be aligned for a 16-bit number.
    std::uint16_t counter = 0;
    std::memcpy(&counter, image.data(), sizeof counter);
    return counter;
}

// Segments of 4 and 2 bytes make 6, and a key that allows duplicates adds its suffix to that.
std::size_t KeyLength(const isam::IndexDefinition& index) {
    std::size_t length = index.duplicates ? isam::kDuplicateSuffixBytes : 0;
    for (const isam::Segment& segment : index.segments) length += segment.length;
    return length;
}

std::filesystem::path DataFileOf(const tTableDefinition& definition) {
    return TableLayer().directory / (std::string(definition.name) + ".DAT");
}

constexpr std::string_view kDamagedFolderStem = "DAMAGED";

/// The number of a folder of damaged files, or 0 for any other name.
int DamagedFolderNumber(std::string_view name) {
    // The bare stem has no number, and would otherwise pass the loop below untouched.
    if (!name.starts_with(kDamagedFolderStem) || name.size() == kDamagedFolderStem.size()) return 0;
    int number = 0;
    for (const char digit : name.substr(kDamagedFolderStem.size())) {
        // The limit is tested before the next digit is added, so the largest possible result is
        // 1,000,000,009, which still fits an `int`.
        if (digit < '0' || digit > '9' || number > 100'000'000) return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

/// The highest number, so that the answer does not depend on the order in which the folder is listed.
std::filesystem::path SetAsideDataFile(const tTableDefinition& definition) {
    std::filesystem::path found;
    int newest = 0;
    std::error_code error;
    for (const std::filesystem::path& entry : os::FolderEntries(TableLayer().directory, error)) {
        const int number = DamagedFolderNumber(entry.filename().native());
        const std::filesystem::path file = entry / DataFileOf(definition).filename();
        // Starting from 0, this passes over names that are no damaged folder. A newer folder that
        // lacks this table's file does not hide an older one that has it.
        if (number > newest && os::IsOwnFolder(entry) && os::IsOwnPlainFile(file)) {
            newest = number;
            found = file;
        }
    }
    return found;
}

/// Where the records of a table wait, once a start has set its data file aside.
std::string SetAsideText(const std::filesystem::path& setAside) {
    return setAside.empty() ? "" : "\n" + MessageText(Msg::TableSetAside, os::PathText(setAside));
}

/// The weekly hours follow from the shifts, and a start that finds none counts them anew.
bool IsCountedAnew(const tTableDefinition& definition) {
    return definition.kind == DB_HOURS;
}

// Where none of these holds, `OpenFile` reports a missing file as lost instead of putting an empty
// table in its place.
bool MayBeMadeAnew(const tTableDefinition& definition) {
    const tTableLayer& layer = TableLayer();
    return layer.staging || layer.createsMissing || IsCountedAnew(definition);
}

/// Walks a data file that is open to salvage, which passes over what cannot be read. Nothing when every
/// record that its count promises is read.
std::optional<tTableFault> FaultOfRecords(TableKind kind, isam::FileNumber file, std::int64_t count) {
    std::int64_t kept = 0;
    isam::Record found;
    Result read = Isam().FRSREC(file, isam::kPhysicalOrder, found);
    for (; read == Result::Ok; read = Isam().NXTREC(file, isam::kPhysicalOrder, found)) ++kept;
    // Only `NotFound` marks the regular end of the records; any other result means that the walk
    // broke off.
    if (read != Result::NotFound) return tTableFault{kind, TableFault::Unreadable};
    if (count >= 0 && kept >= count) return std::nullopt;
    // A count of 10 with 7 records read gives 3 lost and 7 kept. A negative count promises nothing
    // to compare with, so it is a fault even if every record was read, with -1 for the lost ones.
    return tTableFault{kind, TableFault::LostRecords, count < 0 ? -1 : count - kept, kept};
}

[[noreturn]] void ReportLostTable(const tTableDefinition& definition) {
    ShowMessageText(Msg::TableErrorTitle,
                    MessageText(Msg::TableFileLost, os::PathText(DataFileOf(definition))) +
                        SetAsideText(SetAsideDataFile(definition)));
    RaiseError(AlreadyShown(ISAM_ERR_OPEN));
}

}  // namespace

std::vector<tTableFault> TableEntriesInTheWay(TableKind kind, const std::filesystem::path& folder) {
    std::vector<tTableFault> entries;
    const std::string stem = folder / DefinitionOf(kind).name;
    // One table can give several entries, as each of the four names is tested by itself.
    for (const char* ending : {".DAT", ".DAT-journal", ".IDX", ".IDX-journal"})
        if (os::IsInTheWay(stem + ending))
            entries.push_back({.kind = kind, .fault = TableFault::InTheWay, .entry = stem + ending});
    return entries;
}

std::vector<tTableFault> TableEntriesInTheWay(const std::filesystem::path& folder) {
    std::vector<tTableFault> entries;
    for (const TableKind kind : kTableKinds)
        std::ranges::copy(TableEntriesInTheWay(kind, folder), std::back_inserter(entries));
    return entries;
}

// ---- Files ----

void TTable::Open() {
    if (IsOpen()) InternalError();
    file_ = OpenFile();
    // Runs once `file_` is set, so that an override can already use the table, for instance to ask
    // `WantsDefault`, which counts the records.
    Opened();
}

void TTable::MakeIfMissing() {
    if (IsOpen()) InternalError();
    if (HasDataFile(definition_.kind)) return;
    // Goes past `Open` on purpose: the `Opened` hook, where a table could add its defaults, does
    // not run.
    file_ = OpenFile();
    Close();
}

isam::FileNumber TTable::OpenFile() const {
    // Recovery mode opens with the call that `FindTableFaults` uses to look at the data files
    // alone.
    const auto open = TableLayer().recoveryMode ? Isam().OPNFIL : Isam().OPNRFIL;
    isam::FileNumber file = 0;
    Result result = open(definition_.name, definition_.file, file);
    // Neither made anew nor rebuilt past what stands in the way, nor told as damage.
    if (result != Result::Ok)
        RefuseTablesInTheWay(TableEntriesInTheWay(definition_.kind, TableLayer().directory));
    // A file that exists but is empty can be reported this way too, as `FindTableFaults` shows.
    // The right to create is checked first, then the disk space, and only then is the file made.
    if (result == Result::NoSuchFile) {
        if (!MayBeMadeAnew(definition_)) ReportLostTable(definition_);
        if (!CheckDiskSpace(kDiskSpaceMargin)) RaiseError(AlreadyShown(FILE_ERR_DISK_FULL));
        result = Isam().CREIFIL(definition_.name, definition_.file, file);
    } else if (result == Result::Damaged && !TableLayer().recoveryMode && !TableLayer().staging) {
        // There is one rebuild and one more try. If the table still does not open, the check below
        // raises the error.
        RebuildDamaged();
        result = open(definition_.name, definition_.file, file);
    }
    RequireOk(result, ISAM_ERR_OPEN);
    return file;
}

void TTable::RebuildDamaged() const {
    // Refused before the database state is touched, so a database of another version keeps its
    // state.
    if (Config().settings.databaseVersion != DB_CURRENT_VERSION) {
        ShowMessage(Msg::TableErrorTitle, Msg::OldTableDamaged);
        RaiseError(AlreadyShown(ISAM_ERR_OPEN));
    }
    const DatabaseState state = Config().settings.databaseState;
    // Set before the work begins, so that a rebuild that is cut short leaves this state behind.
    SetDatabaseState(DBSTATE_REBUILDING);
    ShowWaitMessage(Msg::RebuildingTables);
    const Result result = Isam().RBLIFIL(definition_.name, definition_.file);
    HideWaitMessage();
    // A full disk gives the old state back as success does; after any other failure the state
    // stays at rebuilding. This has to precede `RequireOk`, which does not return on a failure.
    if (result == Result::Ok || result == Result::DiskFull) SetDatabaseState(state);
    RequireOk(result, ISAM_ERR_OPEN);
    TableLayer().tableRebuilt = true;
}

void TTable::Close() {
    // The only failure is that the record manager has ended, and closed the file, already.
    if (file_ && IsIsamLibraryLoaded()) Isam().CLRFIL(*file_);
    // Forgetting the number makes a second `Close` harmless, which the destructor relies on after
    // an explicit one.
    file_.reset();
}

isam::FileNumber TTable::File() const {
    if (!file_) InternalError();
    return *file_;
}

// Works by the table's name and not by a file number, so it needs no open table.
void TTable::Rebuild() {
    RequireOk(Isam().RBLIFIL(definition_.name, definition_.file), ISAM_ERR_OPEN);
}

void TTable::RemoveFiles() {
    RequireOk(Isam().DELFIL(definition_.name), ISAM_ERR_WRITE);
}

int TTable::RecordCount() const {
    std::int64_t count = 0;
    RequireOk(Isam().DATENT(File(), count), ISAM_ERR_READ);
    return static_cast<int>(count);
}

// The counterpart of `DamagedFolderNumber`: 3 gives `DAMAGED3`, which that reads back as 3.
std::string DamagedFolderName(int number) {
    return std::string(kDamagedFolderStem) + std::to_string(number);
}

// Collects faults table by table, and decides only at the end whether they matter, because a
// missing file means a loss only if some other table shows that the database was in use.
std::vector<tTableFault> FindTableFaults(Probe probe) {
    if (probe == Probe::Quick && std::ranges::all_of(kTableKinds, HasDataFile)) return {};

    // The data files alone, which changes nothing and rebuilds no index.
    std::vector<tTableFault> faults;
    std::vector<tTableFault> inTheWay;
    bool holdsRecords = false;
    for (const TableKind kind : kTableKinds) {
        const tTableDefinition& definition = DefinitionOf(kind);
        // Blocked tables are kept apart and never opened, so they say nothing about whether there
        // are records.
        if (const auto entries = TableEntriesInTheWay(kind, TableLayer().directory); !entries.empty()) {
            inTheWay.insert(inTheWay.end(), entries.begin(), entries.end());
            continue;
        }
        isam::FileNumber file = 0;
        const Result opened = Isam().OPNFIL(definition.name, definition.file, file);
        std::optional<tTableFault> fault;
        // This result covers two cases. `symlink_status` looks at the entry itself and does not
        // follow a link, which tells a file that is there but empty from one that is absent.
        if (opened == Result::NoSuchFile) {
            std::error_code error;
            const bool there =
                std::filesystem::exists(std::filesystem::symlink_status(DataFileOf(definition), error));
            fault = {kind, there ? TableFault::Empty : TableFault::Missing};
        } else if (opened != Result::Ok) {
            // What cannot be opened may hold records, so it counts as a sign that the database is
            // not new.
            holdsRecords = true;
            fault = {kind, TableFault::Unreadable};
        } else {
            std::int64_t count = 0;
            Isam().DATENT(file, count);
            holdsRecords = holdsRecords || count != 0;
            if (probe == Probe::Thorough) fault = FaultOfRecords(kind, file, count);
            Isam().CLRFIL(file);
        }
        // Skipped only after the table was looked at: records in the weekly hours still prove that
        // the database is in use.
        if (!fault || IsCountedAnew(definition)) continue;
        fault->setAside = SetAsideDataFile(definition);
        faults.push_back(*fault);
    }
    // With no records anywhere, absent files are just those of a new database. If one table holds
    // 5 records and another's file is missing, the fault stays. The blocked entries are added
    // after this, so they survive it.
    if (!holdsRecords) faults.clear();
    // Whether the table holds records cannot be told without opening what stands in the way.
    faults.insert(faults.begin(), inTheWay.begin(), inTheWay.end());
    return faults;
}

bool HasDataFile(TableKind kind) {
    std::error_code error;
    const std::filesystem::path file = DataFileOf(DefinitionOf(kind));
    // Must come first, as the two file queries after it follow links and would accept a file that
    // a link leads to.
    return TableEntriesInTheWay(kind, TableLayer().directory).empty() &&
           std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) > 0;
}

bool TablesHoldRecords() {
    for (const TableKind kind : kTableKinds) {
        const tTableDefinition& definition = DefinitionOf(kind);
        isam::FileNumber file = 0;
        const Result opened = Isam().OPNFIL(definition.name, definition.file, file);
        if (opened == Result::NoSuchFile) continue;
        if (opened != Result::Ok) return true;
        std::int64_t count = 0;
        Isam().DATENT(file, count);
        // Closed before the count is judged, so that the early return leaves no file open.
        Isam().CLRFIL(file);
        if (count != 0) return true;
    }
    return false;
}

namespace {

std::string TableFaultText(const tTableFault& fault) {
    const std::string file = std::string(DefinitionOf(fault.kind).name) + ".DAT";
    switch (fault.fault) {
        case TableFault::Missing: return MessageText(Msg::TableIsMissing, file);
        case TableFault::Empty: return MessageText(Msg::TableIsEmpty, file);
        case TableFault::Unreadable: break;
        case TableFault::LostRecords:
            // With 3 lost and 7 kept the text speaks of 3 out of 10. If the number lost is
            // unknown, only the kept ones are named, and if none was kept either, the table is
            // called unreadable.
            if (fault.lost > 0)
                return MessageText(Msg::TableLostRecords, file, fault.lost, fault.lost + fault.kept);
            if (fault.kept > 0) return MessageText(Msg::TableLostUncounted, file, fault.kept);
            break;
        case TableFault::InTheWay: {
            constexpr std::string_view kJournalEnding = "-journal";
            const std::string name = fault.entry.filename();
            const std::string what = DescribeEntry(fault.entry);
            // Cutting off the ending leaves the file that the journal belongs to: `X.DAT-journal`
            // gives `X.DAT`.
            if (name.ends_with(kJournalEnding))
                return MessageText(Msg::JournalInTheWay, name, what,
                                   name.substr(0, name.size() - kJournalEnding.size()));
            if (name.ends_with(".IDX")) return MessageText(Msg::IndexInTheWay, name, what, file);
            return MessageText(Msg::DataFileInTheWay, name, what);
        }
    }
    return MessageText(Msg::TableIsUnreadable, file);
}

}  // namespace

// Puts line breaks between the faults and none at the end. A fault whose data file was set aside
// takes a second line.
std::string TableFaultLines(const std::vector<tTableFault>& faults) {
    std::string lines;
    for (const tTableFault& fault : faults)
        lines += (lines.empty() ? "" : "\n") + TableFaultText(fault) + SetAsideText(fault.setAside);
    return lines;
}

// Takes a mixed list and ignores the other kinds of fault. The folder it names is that of the
// first entry, so the entries should come from one folder.
void RefuseTablesInTheWay(const std::vector<tTableFault>& faults) {
    std::vector<tTableFault> inTheWay;
    std::ranges::copy_if(faults, std::back_inserter(inTheWay),
                         [](const tTableFault& fault) { return fault.fault == TableFault::InTheWay; });
    if (inTheWay.empty()) return;
    ShowMessageText(Msg::TablesInTheWayTitle,
                    MessageText(Msg::TablesInTheWay, os::PathText(inTheWay.front().entry.parent_path()),
                                LayoutText{TableFaultLines(inTheWay)}));
    RaiseError(AlreadyShown(ISAM_ERR_OPEN));
}

// The count comes last, so that it is read only where defaults are wanted at all; it needs the
// table open.
bool TTable::WantsDefault() const {
    return TableLayer().addsDefaults && !TableLayer().recoveryMode && RecordCount() == 0;
}

// ---- Reading ----

std::span<std::byte> TTable::CurrentImage() {
    // Encoded anew each time, so that changes to the record's fields are seen. All operations
    // share this one buffer, so the span holds only until the next encoding.
    WriteRecord(image_);
    return image_;
}

isam::Search TTable::WholeKey() {
    // Keys count from 1 and the indexes from 0, so key 1 is `indexes[0]`.
    return {CurrentImage(), definition_.file.indexes[key_ - 1].segments.size()};
}

// The searches end here. The record is decoded only on `Ok`, so it keeps its values when nothing
// is found or an error is raised.
TableResult TTable::Took(Result result, const isam::Record& found) {
    if (result == Result::Ok) ReadRecord(found);
    return ResultOf(result, ISAM_ERR_READ);
}

// Searches for the set that agrees in every field of the key. Where the key allows duplicates this
// gives the first of them, and `NextInSet` goes on to the others.
TableResult TTable::Find() {
    return FirstInSet(WholeKey().segments);
}

TableResult TTable::FindGE() {
    isam::Record found;
    return Took(Isam().GTEREC(File(), key_, WholeKey(), found), found);
}

TableResult TTable::FindLE() {
    isam::Record found;
    return Took(Isam().LTEREC(File(), key_, WholeKey(), found), found);
}

TableResult TTable::First() {
    isam::Record found;
    return Took(Isam().FRSREC(File(), key_, found), found);
}

// Moves on from the position that the record manager keeps for this key; the values in the record
// play no part.
TableResult TTable::Next() {
    isam::Record found;
    return Took(Isam().NXTREC(File(), key_, found), found);
}

TableResult TTable::Prev() {
    isam::Record found;
    return Took(Isam().PRVREC(File(), key_, found), found);
}

TableResult TTable::Last() {
    isam::Record found;
    return Took(Isam().LSTREC(File(), key_, found), found);
}

// For a key of person, day and minute, 1 field gives all records of the person and 2 those of one
// day.
TableResult TTable::FirstInSet(std::size_t fields) {
    isam::Record found;
    return Took(Isam().FRSSET(File(), key_, {CurrentImage(), fields}, found), found);
}

// Passes no field count, so the set must have been begun by `FirstInSet` or `Find`.
TableResult TTable::NextInSet() {
    isam::Record found;
    return Took(Isam().NXTSET(File(), key_, found), found);
}

TableResult TTable::FirstPhysical() {
    isam::Record found;
    return Took(Isam().FRSREC(File(), isam::kPhysicalOrder, found), found);
}

TableResult TTable::NextPhysical() {
    isam::Record found;
    return Took(Isam().NXTREC(File(), isam::kPhysicalOrder, found), found);
}

// ---- Writing ----

std::optional<isam::Record> TTable::StoredImage() {
    isam::Record found;
    const Result result = Isam().EQLREC(File(), definition_.identityKey, CurrentImage(), found);
    return ResultOf(result, ISAM_ERR_READ) == TBL_OK ? std::optional(found) : std::nullopt;
}

// If the record was read with counter 4 and the stored one now has 5, someone has rewritten it in
// between, and the answer is a conflict.
TableResult TTable::CheckVersion() {
    const auto stored = StoredImage();
    if (!stored) return TBL_NOT_FOUND;
    return ChangeCounterOf(*stored) == Base().changeCounter ? TBL_OK : TBL_CONFLICT;
}

// Taking over the stored counter lets the check in the following write pass. If the record is gone
// nothing changes, and that write answers as usual.
void TTable::AdoptStoredVersion() {
    if (const auto stored = StoredImage()) Base().changeCounter = ChangeCounterOf(*stored);
}

TableResult TTable::AddRecord() {
    if (!definition_.file.variableLength) Base().changeCounter = 0;
    const TableResult result = ResultOf(Isam().ADDREC(File(), CurrentImage()), ISAM_ERR_WRITE);
    // Read back from the image, as that is where an id assigned while adding stands.
    if (result == TBL_OK) ReadRecord(image_);
    return result;
}

TableResult TTable::RewriteRecord() {
    if (const TableResult version = CheckVersion(); version != TBL_OK) return version;
    const std::uint16_t counter = Base().changeCounter;
    // Counted up before the image is encoded, so that the new value is what gets stored.
    if (!definition_.file.variableLength) ++Base().changeCounter;
    const TableResult result =
        ResultOf(Isam().RWTREC(File(), definition_.identityKey, CurrentImage()), ISAM_ERR_WRITE);
    // Nothing was stored on a conflict, so the old counter comes back; otherwise the next try
    // would fail its version check.
    if (result != TBL_OK) Base().changeCounter = counter;
    return result;
}

TableResult TTable::DeleteRecord() {
    const TableResult version = CheckVersion();
    if (version != TBL_OK) return version == TBL_NOT_FOUND ? TBL_OK : version;
    // `image_` still holds this record, encoded by the version check just before.
    return ResultOf(Isam().DELREC(File(), definition_.identityKey, image_), ISAM_ERR_WRITE);
}

TableResult TTable::ForceRewrite() {
    AdoptStoredVersion();
    return Rewrite();
}

TableResult TTable::ForceDelete() {
    AdoptStoredVersion();
    return Delete();
}

void TTable::DeleteAll() {
    RequireOk(Isam().DELALL(File()), ISAM_ERR_WRITE);
}

// ---- Disk space ----

std::uint64_t TTable::SpaceNeeded(std::int64_t count) const {
    constexpr std::uint64_t kNodeBytes = 1024;
    constexpr std::uint64_t kUsedNodeBytes = kNodeBytes / 2;
    constexpr std::uint64_t kLinkBytes = 4;
    const auto records = static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
    const std::uint64_t length = isam::kReservedBytes + definition_.file.recordLength;
    // Data grows by whole extents, at least one. With extents of 4096 bytes and records of 100,
    // 100 records need 10,000 bytes, which makes 3 extents or 12,288 bytes.
    std::uint64_t bytes = definition_.dataExtent * (records * length / definition_.dataExtent + 1);
    // Index nodes are reckoned as half full. A key of 12 bytes and its link take 16, so 32 fit in
    // 512 bytes, and 100 records add 3 nodes. The division needs key and link to fit into those
    // 512 bytes together.
    for (const isam::IndexDefinition& index : definition_.file.indexes)
        bytes += kNodeBytes * (records / (kUsedNodeBytes / (KeyLength(index) + kLinkBytes)));
    return bytes;
}

// Answers silently and leaves the table as it is, unlike `CheckSpace`, which also tells the user.
bool TTable::HasSpaceFor(std::int64_t count) const {
    return FreeDiskSpace(DataDirectory()) >= SpaceNeeded(count) + kDiskSpaceMargin;
}

bool TTable::CheckSpace(std::int64_t count) {
    if (!CheckDiskSpace(SpaceNeeded(count) + kDiskSpaceMargin)) {
        Close();
        return false;
    }
    if (!IsOpen()) Open();
    return true;
}

bool TTable::CheckSpaceForRecord() const {
    return CheckDiskSpace(SpaceNeeded(1));
}

bool CheckDiskSpace(std::uint64_t needed) {
    constexpr std::uint64_t kKilobyte = 1024;
    const std::uint64_t free = FreeDiskSpace(DataDirectory());
    if (free >= needed) return true;
    // Both figures are shown in whole kilobytes, rounded down, so the two can look equal when the
    // shortage is less than one.
    ShowMessageText(Msg::DiskSpaceTitle,
                    MessageText(Msg::DiskSpaceShort, free / kKilobyte, needed / kKilobyte));
    return false;
}

}  // namespace hv
