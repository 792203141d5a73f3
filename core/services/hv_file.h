#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/error.h"
#include "core/services/scoped_value.h"

namespace hv {

/// The modes but the two that say so open only what stands at the path itself, never a file that a link there
/// leads to: those are for the program's own files. The folders on the way may be links.
enum class FileMode : std::uint8_t {
    Read,
    /// Read a file that the program ships or that the user chose, which a link at its name may stand in for.
    ReadThroughLink,
    Update,  ///< Read and write a file that exists.
    Create,  ///< Read and write a new or emptied file.
    /// As `Create`, but under a new name beside the target, which stays as it is until `Commit`. What earlier
    /// runs left of their replacements of the same target goes. A link at the target's name is refused. A
    /// failure of any step until the new file is in place is told as a new file that was not made, with the
    /// target as it was, and why.
    Replace,
    /// As `Replace`, for a file that the user chose: a link at its name keeps pointing at the file that it
    /// led to, which is replaced.
    ReplaceThroughLink,
    /// Read and write a new file that only the user can read, in the path's folder, named after the path with
    /// a part that nobody can foresee and `kTemporaryEnding`. `Path` gives its name from then on.
    Temporary,
};

/// The ending of the files that are written beside their target, or only for a while. A start removes those
/// that an earlier run left in the program's and the data's directory.
inline constexpr std::string_view kTemporaryEnding = ".$$$";

/// What a file does when an operation fails.
enum class FileErrors : std::uint8_t {
    ShowAndRaise,  ///< Tells the user, then raises the error as already shown.
    Raise,         ///< Raises the error with its text pending.
    Quiet,         ///< Only returns the failure. `LastError` says what it was.
};

/// A buffered file of bytes or lines, with big-endian numbers and a checksum.
class THVFile {
public:
    explicit THVFile(std::filesystem::path path, FileErrors errors = FileErrors::ShowAndRaise);

    /// Closes the file without a word. A replacement that was not committed is dropped.
    ~THVFile();
    THVFile(const THVFile&) = delete;
    THVFile& operator=(const THVFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return stream_ != nullptr; }

    /// While the result lives, failures are only returned.
    [[nodiscard]] ScopedValue<FileErrors> KeepQuiet() { return {errors_, FileErrors::Quiet}; }

    /// Opens only a plain file, and never waits for one: a folder, a named pipe, a device or, but in the
    /// modes that say so, a link is a failure.
    bool Open(FileMode mode);
    bool Close();

    /// Ends `FileMode::Replace`: puts the new content on the disk, then in the target's place, and closes.
    /// Once it is in place, the answer is true: a folder that cannot be synced then is only a warning.
    bool Commit();

    /// Closes and removes the file, if it is a plain file of this user's: a link, say, stays as it is. A
    /// failure is only returned.
    bool Delete();

    /// Exactly `count` bytes. A file that ends before them is a read error.
    std::optional<std::string> Read(std::size_t count);
    /// All that reading finds up to the end, whatever size the file claims: one of the system's may claim
    /// none. A failing read is a read error, never an empty rest.
    std::optional<std::string> ReadRest();

    /// The next line, however long. A line feed that ends it is kept, a carriage return that ends it is not.
    /// Nothing at the end of the file.
    std::optional<std::string> ReadLine();

    bool Write(std::string_view bytes);
    bool WriteLong(std::uint32_t value);
    bool Flush();

    bool Seek(std::int64_t position);
    std::int64_t Tell() const;
    std::int64_t Length();

    /// As an `end`: up to the end of the file.
    static constexpr std::int64_t kToEnd = -1;

    /// The CRC-32 of the bytes from `start` to before `end`, without the final inversion.
    /// These two leave the file's position as it was.
    std::optional<std::uint32_t> CalculateCRC(std::int64_t start, std::int64_t end = kToEnd);
    bool WriteCRC(std::int64_t position, std::int64_t start, std::int64_t end = kToEnd);

    /// Treats a fault that the caller found in the content as one of the file's own. Any failure closes a
    /// replacement and removes it, before the user is told.
    void SetError(ErrorCode code);

    /// The last failure since the file was opened, and what it means for the file.
    ErrorCode LastError() const { return lastError_; }
    const std::string& LastErrorText() const { return lastErrorText_; }

private:
    bool OpenReplacement(const std::filesystem::file_status& present, bool throughLink);
    /// Makes the file under `stem` and a part that nobody can foresee, and stores its name.
    bool OpenNew(const std::filesystem::path& stem, std::optional<std::filesystem::perms> permissions,
                 std::filesystem::path& name);
    void Report(ErrorCode code, const std::string& text);
    /// `systemError` is what the system gave as the reason, or 0.
    bool Fail(ErrorCode code, int systemError = 0);
    /// What stands at the name is no plain file: of the user's, when `chosen` says what it is, else of the
    /// program's own.
    bool FailInTheWay(std::filesystem::file_type chosen);
    bool FailToWrite();
    void Discard();

    std::filesystem::path path_;
    std::filesystem::path replacement_;
    std::filesystem::path replaced_;  ///< What the replacement takes the place of.
    FileErrors errors_;
    ErrorCode lastError_ = ERR_NONE;
    std::string lastErrorText_;
    bool replacing_ = false;        ///< Until the replacement is in place.
    bool replacesEarlier_ = false;  ///< A file stood at the target's name when it was opened.
    std::FILE* stream_ = nullptr;
};

/// What stands at the path, looked at without following a link, as a part of a sentence: "a folder of
/// another user", "a link to /tmp/x".
std::string DescribeEntry(const std::filesystem::path& path);

/// Why a file of this type cannot be read as one of the program's own: "it is a named pipe, not a plain
/// file".
std::string NotPlainFileReason(std::filesystem::file_type type);

/// Feeds bytes into a CRC-32 register, which starts at `kCRCStart`.
inline constexpr std::uint32_t kCRCStart = 0xFFFFFFFF;
std::uint32_t UpdateCRC(std::string_view bytes, std::uint32_t crc);

}  // namespace hv
