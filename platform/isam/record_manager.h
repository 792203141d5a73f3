#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The interface of the record manager, the shared library `hvisam`. The program does not link against it:
/// it loads the library at start-up and binds the entry points below by name. Single-threaded.
///
/// A table is two files: ".DAT" holds the records and ".IDX" their keys, which can always be made again
/// from the records. A write is on the disk when its call returns or, in a batch, when the batch is
/// committed.
namespace hv::isam {

enum class Result : std::uint8_t {
    Ok = 0,
    Duplicate = 1,  ///< A unique key has that value already. Nothing was written.
    Refused = 2,    ///< The call makes no sense: an unknown key, a wrong length, a table that is in use.
    IoError = 3,
    DiskFull = 4,
    /// The file could not be written, and nothing was: the system refused it, or the file could only be
    /// opened for reading. `get_sysiocod` says why, or is 0 when the system gave no reason.
    Denied = 5,
    Unfinished = 6,  ///< A batch is decided, but not all of it is written: the next start finishes it.
    Unsettled = 7,   ///< Whether a batch was committed cannot be told now: the next start settles it.
    NoSuchFile = 12,
    Damaged = 14,
    NotOpen = 26,
    Locked = 42,  ///< Another process has the files.
    NotFound = 101,
};

enum class SegmentMode : std::uint8_t {
    Integer = 1,  ///< Signed, of 2 or 4 bytes.
    Text = 2,     ///< Windows-1252 up to its NUL, compared without regard to case.
    Serial = 3,   ///< An integer of 4 bytes that `ADDREC` assigns. A stored number is never given again.
};

/// One field of a key.
struct Segment {
    std::size_t offset;
    std::size_t length;
    SegmentMode mode = SegmentMode::Integer;
};

/// Records with equal values of a key follow each other in the order in which they were added.
struct IndexDefinition {
    std::span<const Segment> segments;
    bool duplicates = false;
};

/// The shape of a table. It must outlive the record manager.
struct FileDefinition {
    std::size_t recordLength;
    std::span<const IndexDefinition> indexes;  ///< Key 1, key 2, ...
    bool variableLength = false;               ///< A record may go on beyond `recordLength`.
};

/// The bytes that the record manager keeps in front of each stored record: its checksum.
inline constexpr std::size_t kReservedBytes = 2;
/// The bytes that tell equal values of a key apart.
inline constexpr std::size_t kDuplicateSuffixBytes = 4;
/// Key 0 is the data file itself. It can be walked forwards only, in the order of adding.
inline constexpr int kPhysicalOrder = 0;
/// The file beside the tables that covers a commit of several of them.
inline constexpr const char* kCommitMarkerFile = "COMMIT.MRK";

/// One use of an open table. It has a position of its own in each key.
using FileNumber = int;

/// A record's bytes. What the record manager hands out is valid until the next call.
using Record = std::span<const std::byte>;

/// What to look for: the first `segments` fields of a key, as they stand in a record.
struct Search {
    Record record;
    std::size_t segments;
};

#pragma GCC visibility push(default)
extern "C" {

/// Starts the record manager for the tables in a directory.
Result INTISAM(const char* directory);
/// Ends it: takes back an unfinished batch and closes every file.
void CLISAM();

/// Opens a table. An index file that is missing or belongs to other data is `Damaged`.
Result OPNRFIL(const char* name, const FileDefinition& definition, FileNumber& file);
/// Opens the data file alone, to salvage it: the physical walk passes over what cannot be read.
Result OPNFIL(const char* name, const FileDefinition& definition, FileNumber& file);
/// Creates a table that does not exist, and opens it.
Result CREIFIL(const char* name, const FileDefinition& definition, FileNumber& file);
/// Makes the index file of a closed table anew from its data file.
Result RBLIFIL(const char* name, const FileDefinition& definition);
/// Deletes the files of a closed table.
Result DELFIL(const char* name);
/// Closes a table. Opening it again is cheap.
Result CLRFIL(FileNumber file);
/// The number of records of a table. -1 for one opened to salvage whose file cannot tell.
Result DATENT(FileNumber file, std::int64_t& count);

/// The walks. A position is the key last read, so a table may be written in the middle of a walk. After a
/// search that finds nothing there is no position; a step that finds nothing leaves it where it was.
Result FRSREC(FileNumber file, int key, Record& found);
Result LSTREC(FileNumber file, int key, Record& found);
Result NXTREC(FileNumber file, int key, Record& found);
Result PRVREC(FileNumber file, int key, Record& found);
/// The first record at or after a value; the last one at or before it.
Result GTEREC(FileNumber file, int key, Search search, Record& found);
Result LTEREC(FileNumber file, int key, Search search, Record& found);
/// The first record that has a value, and the next one that has it too.
Result FRSSET(FileNumber file, int key, Search search, Record& found);
Result NXTSET(FileNumber file, int key, Record& found);

/// Reads the stored record that has the value of `record` in a unique key. Moves no position.
Result EQLREC(FileNumber file, int key, Record record, Record& found);
/// Adds a record, and fills in its serial number if it has one.
Result ADDREC(FileNumber file, std::span<std::byte> record);
/// Replaces, or deletes, the stored record that `EQLREC` would read.
Result RWTREC(FileNumber file, int key, Record record);
Result DELREC(FileNumber file, int key, Record record);
/// Deletes every record.
Result DELALL(FileNumber file);

/// Answers `Ok` when every table that has been opened since the start can be written. Otherwise it is the
/// first that cannot, because it could only be opened for reading: `Denied` when the system refused to let it
/// be written, else the error of the disk, with `get_sysiocod` and `get_failed_file` saying why. With
/// `reopen`, each such table is opened for writing again first, unless it is open or written in a batch.
Result check_writable(bool reopen);

/// Batches nest, and the outermost one is what reaches the disk. When a write fails for a reason other than
/// `Duplicate`, `NotFound` or `Refused`, all open batches are taken back and fail until they have ended.
///
/// A commit of several tables is decided once the first of them is committed. If a failure keeps the others
/// from following, they are written again at once from the log; when even that fails, the commit answers
/// `Unfinished`, and so does every write and batch after it until the record manager is started again, which
/// finishes the commit. A commit that fails before it is decided has changed nothing. When the first table
/// cannot even be read to tell, the answer is `Unsettled`, and the next start makes it all or nothing.
Result begin_batch();
/// Says, in words for the user, what a start that finds the change of the outermost open batch cut short did
/// with it: that it completed the change, or that none of it was made. Either may be empty. Inside a nested
/// batch it does nothing.
Result describe_batch(const char* completed, const char* withdrawn);
Result commit_batch();
Result rollback_batch();
/// True while a commit is decided but not wholly written: nothing may be written, nor read as a whole.
bool is_commit_unfinished();
/// True when a commit of several tables was cut short. `INTISAM` finishes it, as far as the files allow.
/// It stays true, from run to run, until it is cleared.
bool was_commit_interrupted();
/// True when that commit had been decided, so that `INTISAM` completed it.
bool was_commit_completed();
/// True when none of that commit had been made, so that the data are as they were before it. When neither
/// this nor `was_commit_completed` is true, the first table of the commit could not tell.
bool was_commit_withdrawn();
/// What `describe_batch` said of the one of the two that happened; empty when nothing was said.
const char* get_settled_description();
void clear_interrupted_commit();

/// The last failure: its `Result`, the storage engine's code and the system's error number.
int get_isam_err();
int get_uerr_cod();
int get_sysiocod();
/// The name of the table that it concerned, if any.
const char* get_failed_table();
/// The file or folder that refused to be written, for `Denied` and after `check_writable`, when it is known.
const char* get_failed_file();
}
#pragma GCC visibility pop

}  // namespace hv::isam
