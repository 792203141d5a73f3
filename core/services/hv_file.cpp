#include "core/services/hv_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "core/services/byte_stream.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "texts/services.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

/// Why a file could not be opened, or made: a disk that is full or fails is named as such, not as a folder
/// that is missing or may not be used.
ErrorCode OpeningError(int systemError, bool forWriting) {
    if (IsDiskFull(systemError)) return FILE_ERR_DISK_FULL;
    if (systemError == EIO) return forWriting ? FILE_ERR_WRITE : FILE_ERR_READ;
    return FILE_ERR_OPEN;
}

constexpr std::int64_t kChunkSize = 65536;

/// Table n says what a byte does to the register when n more bytes follow it, so that 16 go in at once.
constexpr auto MakeCRCTables() {
    std::array<std::array<std::uint32_t, 256>, 16> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
            table[byte] = crc;
        }
    }
    return tables;
}

os::OpenFor OpenFor(FileMode mode) {
    switch (mode) {
        case FileMode::Read: return os::OpenFor::Reading;
        case FileMode::ReadThroughLink: return os::OpenFor::ReadingThroughLink;
        case FileMode::Update: return os::OpenFor::Updating;
        default: return os::OpenFor::Creating;
    }
}

/// The file that a replacement takes the place of: a link keeps pointing at it.
fs::path RealTarget(const fs::path& path) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    return error ? path : target;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

/// Files made for this stem by runs that ended before they were done with them.
void RemoveLeftovers(const fs::path& stem) {
    std::error_code error;
    for (const fs::path& entry : os::FolderEntries(FolderOf(stem), error))
        if (os::IsUniqueName(entry.filename().native(), stem.filename().native(), kTemporaryEnding))
            os::RemoveOwnFile(entry);
}

std::string KindText(fs::file_type type) {
    switch (type) {
        case fs::file_type::regular: return MessageText(Msg::KindPlainFile);
        case fs::file_type::directory: return MessageText(Msg::KindFolder);
        case fs::file_type::fifo: return MessageText(Msg::KindNamedPipe);
        case fs::file_type::character:
        case fs::file_type::block: return MessageText(Msg::KindDevice);
        case fs::file_type::socket: return MessageText(Msg::KindSocket);
        default: return MessageText(Msg::KindOther);
    }
}

}  // namespace

std::string DescribeEntry(const fs::path& path) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::symlink)
        return MessageText(Msg::KindLink, os::PathText(fs::read_symlink(path, error)));
    const bool another = (type == fs::file_type::regular && !os::IsOwnPlainFile(path)) ||
                         (type == fs::file_type::directory && !os::IsOwnFolder(path));
    return another ? MessageText(Msg::KindOfAnotherUser, KindText(type)) : KindText(type);
}

std::string NotPlainFileReason(fs::file_type type) {
    return MessageText(Msg::NotAPlainFile, KindText(type));
}

std::uint32_t UpdateCRC(std::string_view bytes, std::uint32_t crc) {
    static constexpr auto kTables = MakeCRCTables();
    const auto effect = [&](std::size_t place, std::uint32_t ofRegister, std::size_t following) {
        return kTables[following][(ofRegister ^ static_cast<unsigned char>(bytes[place])) & 0xFF];
    };
    for (; bytes.size() >= kTables.size(); bytes.remove_prefix(kTables.size())) {
        std::uint32_t sum = 0;
#pragma GCC unroll 16
        for (std::size_t place = kTables.size(); place-- > 0;)
            sum ^= effect(place, place < sizeof crc ? crc >> 8 * place : 0, kTables.size() - 1 - place);
        crc = sum;
    }
    for (; !bytes.empty(); bytes.remove_prefix(1)) crc = effect(0, crc, 0) ^ (crc >> 8);
    return crc;
}

THVFile::THVFile(fs::path path, FileErrors errors) : path_(std::move(path)), errors_(errors) {}

THVFile::~THVFile() {
    Discard();
}

bool THVFile::Open(FileMode mode) {
    Discard();
    lastError_ = ERR_NONE;
    lastErrorText_.clear();
    replacing_ = false;

    if (mode == FileMode::Temporary)
        return OpenNew(path_, fs::perms::owner_read | fs::perms::owner_write, path_);

    if (mode == FileMode::Replace || mode == FileMode::ReplaceThroughLink) {
        const bool throughLink = mode == FileMode::ReplaceThroughLink;
        // A device must never be renamed over, nor anything at the name of a file of our own that is no plain
        // file of this user's, a link say.
        std::error_code error;
        const fs::file_status present =
            throughLink ? fs::status(path_, error) : fs::symlink_status(path_, error);
        if (throughLink ? fs::exists(present) && !fs::is_regular_file(present) : os::IsInTheWay(path_))
            return FailInTheWay(throughLink ? present.type() : fs::file_type::none);
        replacing_ = true;
        replacesEarlier_ = fs::exists(present);
        return OpenReplacement(present, throughLink);
    }
    const os::tOwnFile opened = os::OpenOwnFile(path_, OpenFor(mode));
    stream_ = opened.stream;
    if (stream_) return true;
    if (opened.found == fs::file_type::none)
        return Fail(OpeningError(opened.systemError, mode == FileMode::Update || mode == FileMode::Create),
                    opened.systemError);
    return FailInTheWay(mode == FileMode::ReadThroughLink ? opened.found : fs::file_type::none);
}

bool THVFile::OpenReplacement(const fs::file_status& present, bool throughLink) {
    // Beside the target, where anybody who may write to its folder could have left a link at a known name.
    replaced_ = throughLink ? RealTarget(path_) : path_;
    const fs::path stem = FolderOf(replaced_) / (replaced_.filename().native() + ".");
    RemoveLeftovers(stem);
    std::optional<fs::perms> permissions;
    if (fs::exists(present)) permissions = present.permissions();
    return OpenNew(stem, permissions, replacement_);
}

bool THVFile::OpenNew(const fs::path& stem, std::optional<fs::perms> permissions, fs::path& name) {
    os::tNewFile made =
        os::CreateUniqueFile(FolderOf(stem), stem.filename().native(), kTemporaryEnding, permissions);
    if (!made.stream) {
        const int systemError = errno;
        return Fail(OpeningError(systemError, true), systemError);
    }
    stream_ = made.stream;
    name = std::move(made.path);
    return true;
}

bool THVFile::Close() {
    if (!stream_) return true;
    const bool flushed = Flush();
    // A replacement that could not be flushed is gone already.
    if (!stream_) return false;
    return (std::fclose(std::exchange(stream_, nullptr)) == 0 || Fail(FILE_ERR_CLOSE, errno)) && flushed;
}

bool THVFile::Commit() {
    if (lastError_ != ERR_NONE) return false;
    if (!stream_) return Fail(FILE_ERR_WRITE);
    if (!os::SyncToDisk(stream_)) return FailToWrite();
    if (!Close()) return false;

    std::error_code error;
    fs::rename(replacement_, replaced_, error);
    if (error) return Fail(FILE_ERR_WRITE, error.value());
    replacement_.clear();
    replacing_ = false;
    // The new content has taken the old one's place: only whether it lasts is in doubt.
    if (!os::SyncToDisk(FolderOf(replaced_)) && errors_ != FileErrors::Quiet)
        ShowMessageText(Msg::FileErrorTitle, MessageText(Msg::FileNotConfirmed, os::PathText(path_)));
    return true;
}

bool THVFile::Delete() {
    Discard();
    return os::RemoveOwnFile(path_);
}

std::optional<std::string> THVFile::Read(std::size_t count) {
    // Piece by piece, so that a wrong count from a damaged file ends in a read error and not in a shortage.
    std::string bytes;
    while (bytes.size() < count) {
        const std::size_t have = bytes.size();
        const std::size_t piece = std::min<std::size_t>(count - have, kChunkSize);
        bytes.resize(have + piece);
        if (!stream_ || std::fread(bytes.data() + have, 1, piece, stream_) != piece) {
            Fail(FILE_ERR_READ, stream_ && std::ferror(stream_) ? errno : 0);
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<std::string> THVFile::ReadRest() {
    std::string bytes;
    if (stream_) {
        std::clearerr(stream_);
        std::string piece(kChunkSize, '\0');
        for (std::size_t count = 0; (count = std::fread(piece.data(), 1, piece.size(), stream_)) > 0;)
            bytes.append(piece.data(), count);
    }
    if (!stream_ || std::ferror(stream_)) {
        Fail(FILE_ERR_READ, stream_ ? errno : 0);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> THVFile::ReadLine() {
    std::string line;
    for (int byte = 0; stream_ && (byte = getc_unlocked(stream_)) != EOF;) {
        if (byte != '\r') line += static_cast<char>(byte);
        if (byte == '\r' || byte == '\n') return line;
    }
    if (!stream_ || std::ferror(stream_)) {
        Fail(FILE_ERR_READ, stream_ ? errno : 0);
        return std::nullopt;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

bool THVFile::Write(std::string_view bytes) {
    if (!stream_) return Fail(FILE_ERR_WRITE);
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size() ||
           FailToWrite();
}

bool THVFile::WriteLong(std::uint32_t value) {
    tByteWriter writer;
    writer.WriteInt32(static_cast<std::int32_t>(value));
    return Write(writer.Bytes());
}

bool THVFile::Flush() {
    if (!stream_) return Fail(FILE_ERR_WRITE);
    return std::fflush(stream_) == 0 || FailToWrite();
}

bool THVFile::Seek(std::int64_t position) {
    return Flush() && (fseeko(stream_, position, SEEK_SET) == 0 || Fail(FILE_ERR_READ, errno));
}

std::int64_t THVFile::Tell() const {
    return stream_ ? ftello(stream_) : 0;
}

std::int64_t THVFile::Length() {
    const std::int64_t position = Tell();
    if (!Flush() || fseeko(stream_, 0, SEEK_END) != 0) return 0;
    const std::int64_t length = Tell();
    Seek(position);
    return length;
}

std::optional<std::uint32_t> THVFile::CalculateCRC(std::int64_t start, std::int64_t end) {
    const std::int64_t position = Tell();
    if (end == kToEnd) end = Length();
    if (!Seek(start)) return std::nullopt;

    std::uint32_t crc = kCRCStart;
    for (; start < end; start += kChunkSize) {
        const std::optional<std::string> chunk = Read(std::min(end - start, kChunkSize));
        if (!chunk) return std::nullopt;
        crc = UpdateCRC(*chunk, crc);
    }
    return Seek(position) ? std::optional(crc) : std::nullopt;
}

bool THVFile::WriteCRC(std::int64_t position, std::int64_t start, std::int64_t end) {
    const std::int64_t before = Tell();
    const std::optional<std::uint32_t> crc = CalculateCRC(start, end);
    return crc && Seek(position) && WriteLong(*crc) && Seek(before);
}

void THVFile::SetError(ErrorCode code) {
    Report(code, FileErrorText(code, path_));
}

void THVFile::Report(ErrorCode code, const std::string& text) {
    lastError_ = code;
    lastErrorText_ = text;
    // A replacement that failed is never committed. It goes before the user is told, where the disk lets it,
    // so that nothing of it stays behind should the program end while the box is up.
    if (!replacement_.empty()) Discard();
    if (errors_ == FileErrors::Quiet) return;
    if (errors_ == FileErrors::Raise) RaiseErrorText(code, Msg::FileErrorTitle, text);
    ShowMessageText(Msg::FileErrorTitle, text);
    RaiseError(AlreadyShown(code));
}

bool THVFile::Fail(ErrorCode code, int systemError) {
    // Whatever step of a replacement failed, the target has not been touched.
    if (!replacing_) {
        SetError(code);
        return false;
    }
    Report(code, MessageText(replacesEarlier_ ? Msg::ReplacementNotMade : Msg::NewFileNotMade,
                             os::PathText(path_), SystemErrorReason(systemError)));
    return false;
}

bool THVFile::FailInTheWay(fs::file_type chosen) {
    Report(FILE_ERR_OPEN,
           chosen != fs::file_type::none
               ? MessageText(Msg::ChosenFileNotPlain, os::PathText(path_), NotPlainFileReason(chosen))
               : MessageText(Msg::OwnFileInTheWay, os::PathText(path_), DescribeEntry(path_)));
    return false;
}

bool THVFile::FailToWrite() {
    const int systemError = errno;
    return Fail(IsDiskFull(systemError) ? FILE_ERR_DISK_FULL : FILE_ERR_WRITE, systemError);
}

void THVFile::Discard() {
    if (stream_) std::fclose(std::exchange(stream_, nullptr));
    std::error_code ignored;
    if (!replacement_.empty()) fs::remove(std::exchange(replacement_, {}), ignored);
}

}  // namespace hv
