/*
 * Reads a whole storage file into memory, checks it once, and then looks objects up in that copy.
 * An inode number leads through the inode table to an inode, the inode to its data blocks, and a
 * directory's data to further inode numbers. Every read of the bytes ends in Slice, which throws
 * Damaged for a place outside them; the callers at the top turn that into an error or an empty
 * result. Inodes are views into the file's bytes, so they hold only while those bytes stay in
 * place.
 */
#include "platform/kit/storage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ranges>
#include <vector>

#include "platform/kit/storage_format.h"

namespace hv::kit {
namespace {

using namespace storage_format;

// Not owned. MakeDefault sets it, and the destructor of the storage it points to clears it.
const UI_STORAGE* defaultStorage = nullptr;

/// Thrown where the file points outside itself; never leaves this file.
struct Damaged {};

// The start is compared first so that the subtraction cannot wrap. Of 10 bytes, 4 from offset 8
// are refused, as only 2 are left.
std::string_view Slice(std::string_view bytes, std::size_t at, std::size_t size) {
    if (at > bytes.size() || size > bytes.size() - at) throw Damaged();
    return bytes.substr(at, size);
}

// Goes from the last byte to the first, since the lowest comes first in the file: 34 12 gives
// 0x1234. The cast to unsigned keeps bytes from 0x80 up from filling the higher bits with ones.
std::uint32_t NumberAt(std::string_view bytes, std::size_t at, std::size_t size = kNumberSize) {
    std::uint32_t number = 0;
    for (const char byte : std::views::reverse(Slice(bytes, at, size)))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// NumberAt throws when too few bytes are left, so the prefix removed is never longer than the
// view.
std::uint32_t TakeNumber(std::string_view& bytes, std::size_t size = kNumberSize) {
    const std::uint32_t number = NumberAt(bytes, 0, size);
    bytes.remove_prefix(size);
    return number;
}

// The top bit of the length tells that each character takes two bytes, of which the low one is
// kept: 0x8003 means 3 characters in 6 bytes.
std::string TakeName(std::string_view& bytes) {
    const std::uint32_t length = TakeNumber(bytes);
    const std::size_t characterSize = length & kWideNameBit ? 2 : 1;
    std::string name(length & ~kWideNameBit, '\0');
    for (char& character : name) character = static_cast<char>(TakeNumber(bytes, characterSize));
    return name;
}

std::size_t BlockStart(std::uint32_t block) {
    if (block == 0) throw Damaged();  // The header is never part of an object.
    return block * kBlockSize;
}

std::uint32_t EntryOfBlock(std::string_view file, std::uint32_t block, std::size_t index) {
    return NumberAt(file, BlockStart(block) + index * kNumberSize);
}

// Index 100 is entry 18 of the index block, after the 82 direct ones. Index 600 is entry 6 (600 -
// 82 - 512) of the second index block, which is itself found through entry 0 of the block named
// last in the table.
std::uint32_t InodeBlock(std::string_view file, std::size_t index) {
    const auto tableEntry = [&](std::size_t entry) {
        return NumberAt(file, kInodeTableAt + entry * kNumberSize);
    };
    if (index < kDirectInodeBlocks) return tableEntry(index);
    index -= kDirectInodeBlocks;
    if (index < kNumbersPerIndexBlock) return EntryOfBlock(file, tableEntry(kDirectInodeBlocks), index);
    index -= kNumbersPerIndexBlock;
    if (index >= kNumbersPerIndexBlock) throw Damaged();
    return EntryOfBlock(file, EntryOfBlock(file, tableEntry(kDirectInodeBlocks + 1), 0), index);
}

// Inode 37 is in inode block 2, at 5 * 64 = 320 bytes from its start.
std::string_view Inode(std::string_view file, std::uint32_t number) {
    const std::size_t start = BlockStart(InodeBlock(file, number / kInodesPerBlock));
    return Slice(file, start + number % kInodesPerBlock * kInodeSize, kInodeSize);
}

// Blocks 0 to 20 are named in the inode, the next 128 in the single-indirect block, and the rest
// through two levels. Block 300 leaves 151 for the double-indirect block: its entry 1 names the
// list, whose entry 23 names the block.
std::uint32_t DataBlock(std::string_view file, std::string_view inode, std::size_t index) {
    if (index < kDirectDataBlocks) return NumberAt(inode, kDataBlocksAt + index * kNumberSize);
    index -= kDirectDataBlocks;
    if (index < kNumbersPerBlock) return EntryOfBlock(file, NumberAt(inode, kSingleIndirectAt), index);
    index -= kNumbersPerBlock;
    if (index >= kNumbersPerBlock * kNumbersPerBlock) throw Damaged();
    const std::uint32_t list =
        EntryOfBlock(file, NumberAt(inode, kDoubleIndirectAt), index / kNumbersPerBlock);
    return EntryOfBlock(file, list, index % kNumbersPerBlock);
}

std::string DataOf(std::string_view file, std::string_view inode) {
    const std::size_t length = NumberAt(inode, kLengthAt, sizeof(std::uint32_t));
    // Blocks may be named more than once, so this limit is what keeps a false length from growing
    // the copy beyond the file's size.
    if (length > file.size()) throw Damaged();
    std::string data;
    while (data.size() < length) {
        // All pieces but the last are full blocks, so the size so far gives the next block's
        // index. 600 bytes come as 256, 256 and 88.
        const std::size_t start = BlockStart(DataBlock(file, inode, data.size() / kBlockSize));
        data += Slice(file, start, std::min(kBlockSize, length - data.size()));
    }
    return data;
}

bool IsDirectory(std::string_view inode) {
    return (NumberAt(inode, kLinkCountAt) & kDirectoryBit) != 0;
}

/// Calls `visit` (name, inode number) for each entry of a directory until it answers true.
template <typename Visit>
void VisitEntries(std::string_view file, std::string_view directory, Visit visit) {
    // The entries are views into this copy, which must outlive the loop.
    const std::string data = DataOf(file, directory);
    for (std::string_view entries = data; !entries.empty();) {
        std::uint32_t number = TakeNumber(entries);
        // The 16-bit field has no room for large inode numbers; the mark says that the real one
        // follows in 32 bits.
        if (number == kLongInodeNumberFollows) number = TakeNumber(entries, sizeof(std::uint32_t));
        TakeNumber(entries);                   // the object id
        TakeNumber(entries, 2 * kNumberSize);  // the spare numbers
        if (visit(TakeName(entries), number)) return;
    }
}

// The first entry with exactly this name wins. The result points into the file, not into the
// directory data that VisitEntries drops.
std::optional<std::string_view> FindInode(std::string_view file, std::string_view directory,
                                          std::string_view name) {
    if (!IsDirectory(directory)) return std::nullopt;
    std::optional<std::string_view> found;
    VisitEntries(file, directory, [&](const std::string& entry, std::uint32_t number) {
        if (entry == name) found = Inode(file, number);
        return found.has_value();
    });
    return found;
}

std::optional<Bitmap> ParseBitmap(std::string_view bytes) {
    if (bytes.size() < 2 * kNumberSize) return std::nullopt;
    // Read as signed, sizes above 32767 turn negative and are refused below. The product of two
    // that pass fits an int.
    const int width = static_cast<std::int16_t>(TakeNumber(bytes));
    const int height = static_cast<std::int16_t>(TakeNumber(bytes));
    // Both numbers have been taken off by now, so the size left is that of the pixels: a 4 by 3
    // picture needs 12 bytes. Bytes beyond that are ignored.
    if (width <= 0 || height <= 0 || width * height > std::ssize(bytes)) return std::nullopt;
    return Bitmap{width, height, {bytes.begin(), bytes.begin() + width * height}};
}

/// Reads every object below a directory, each directory once, and every picture in the bitmap directory.
/// Throws `Damaged` at the first that cannot be read whole.
void CheckObjects(std::string_view file, std::uint32_t directory, bool holdsPictures,
                  std::vector<std::uint32_t>& seen) {
    if (std::ranges::find(seen, directory) != seen.end()) return;
    // Noted before its entries are visited, so that a directory that contains itself ends the
    // recursion.
    seen.push_back(directory);
    VisitEntries(file, Inode(file, directory), [&](const std::string& name, std::uint32_t number) {
        if (name == "." || name == "..") return false;
        const std::string_view inode = Inode(file, number);
        if (NumberAt(inode, kLinkCountAt) == 0) throw Damaged();
        if (IsDirectory(inode)) {
            // Only the bitmap directory right under the root holds pictures; directories inside it
            // are checked as plain ones. Other objects are still read in full, because DataOf
            // throws when a block is out of reach.
            CheckObjects(file, number, directory == kRootInode && name == kBitmapDirectory, seen);
        } else if (const std::string data = DataOf(file, inode); holdsPictures && !ParseBitmap(data)) {
            throw Damaged();
        }
        return false;
    });
}

bool HasValidHeader(std::string_view file) {
    // The size comes first: the constructor does not catch Damaged, which NumberAt would throw for
    // a short file.
    return file.size() >= kBlockSize && NumberAt(file, kMagicAt) == kMagic &&
           NumberAt(file, kMajorVersionAt, 1) >= kMajorVersion;
}

bool HoldsWholeObjects(std::string_view file) {
    try {
        std::vector<std::uint32_t> seen;
        if (!IsDirectory(Inode(file, kRootInode))) return false;
        CheckObjects(file, kRootInode, false, seen);
        return true;
    } catch (const Damaged&) {
        return false;
    }
}

}  // namespace

UI_STORAGE::UI_STORAGE(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error) contents_.resize(size);
    // A file that yields fewer bytes than its size promised fails the read and counts as
    // unreadable. An empty one gets as far as the header test.
    if (error || !std::ifstream(file, std::ios::binary).read(contents_.data(), std::ssize(contents_)))
        error_ = StorageError::CannotRead;
    else if (!HasValidHeader(contents_))
        error_ = StorageError::NotAStorageFile;
    else if (!HoldsWholeObjects(contents_))
        error_ = StorageError::Damaged;
}

UI_STORAGE::~UI_STORAGE() {
    // Another storage may have become the default since, and that one stays.
    if (defaultStorage == this) defaultStorage = nullptr;
}

std::optional<std::string> UI_STORAGE::ReadObject(std::string_view path) const {
    if (error_ != StorageError::None) return std::nullopt;
    try {
        std::optional<std::string_view> inode = Inode(contents_, kRootInode);
        // Empty parts are skipped, so a leading separator makes no difference, and an empty path
        // gives the root's own data. Once a part is not found, the rest are passed over.
        for (const auto part : std::views::split(path, kPathSeparator)) {
            if (inode && !part.empty()) inode = FindInode(contents_, *inode, {part.begin(), part.end()});
        }
        if (!inode || NumberAt(*inode, kLinkCountAt) == 0) return std::nullopt;
        return DataOf(contents_, *inode);
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

std::optional<Bitmap> UI_STORAGE::ReadBitmap(std::string_view name) const {
    const auto data = ReadObject(std::string(kBitmapDirectory) + kPathSeparator + std::string(name));
    // With an empty name the path would end at the bitmap directory, and its entries would be
    // taken for a picture.
    if (name.empty() || !data) return std::nullopt;
    return ParseBitmap(*data);
}

void UI_STORAGE::MakeDefault() const {
    defaultStorage = this;
}

std::optional<Bitmap> StoredBitmap(std::string_view name) {
    return defaultStorage ? defaultStorage->ReadBitmap(name) : std::nullopt;
}

}  // namespace hv::kit
