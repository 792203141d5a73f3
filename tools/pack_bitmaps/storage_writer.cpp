/*
 * Turns named pictures into the bytes of one storage file, built up in memory. PackBitmaps first
 * writes the directory data, then hands each object to StorageBuilder, which appends the data in
 * whole blocks and collects the inodes apart until Finish stores them and fills in the header. An
 * object's number is nothing but its place in the order of adding, so directory entries and
 * AddObject calls must follow the same order.
 */
#include "tools/pack_bitmaps/storage_writer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/kit/storage_format.h"

namespace hv::tools {
namespace {

using namespace kit::storage_format;

// Has to match the place at which PackBitmaps adds this directory: second, counted from 0. The
// pictures follow from 2.
constexpr std::uint32_t kBitmapDirectoryInode = 1;

/// A number as the file holds it. Numbers of 16 bits are signed there.
std::string Number(std::size_t value, std::size_t size = kNumberSize) {
    // Block numbers pass through here too, so a file that grows beyond block 32767 also ends in
    // this error.
    if (size == kNumberSize && value > std::numeric_limits<std::int16_t>::max())
        throw std::runtime_error("the pictures are too large for a storage file");
    std::string bytes;
    // The lowest byte comes first: 300, which is 0x012C, becomes 2C 01.
    for (; bytes.size() < size; value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

// Overwrites in place, so the length stays the same while the part lies within the bytes. An empty
// part changes nothing, which leaves the zeros of an unused block number.
void Put(std::string& bytes, std::size_t at, std::string_view part) {
    bytes.replace(at, part.size(), part);
}

std::string DirectoryEntry(std::size_t inode, std::uint32_t objectId, std::string_view name) {
    if (name.size() > kMaxNameLength || name.find(kPathSeparator) != std::string_view::npos)
        throw std::runtime_error("a stored object cannot be named " + std::string(name));
    // The length goes ahead of the name, which has no terminator.
    return Number(inode) + Number(objectId) + Number(0) + Number(0) + Number(name.size()) + std::string(name);
}

std::string EmptyDirectory(std::size_t inode) {
    return DirectoryEntry(inode, 0, ".") + DirectoryEntry(kRootInode, 0, "..");
}

class StorageBuilder {
public:
    /// Objects get their inode numbers in the order in which they are added.
    void AddObject(std::string_view data, bool isDirectory) {
        std::string inode(kInodeSize, '\0');
        Put(inode, kLengthAt, Number(data.size(), sizeof(std::uint32_t)));
        Put(inode, kLinkCountAt, Number(1));
        // With the low byte first, the byte at + 1 is the upper half of the link count. Number(1)
        // left it at 0, so the directory flag can go there.
        if (isDirectory) inode[kLinkCountAt + 1] = static_cast<char>(kDirectoryBit >> 8);

        std::string blocks = AddBlocks(data);
        // Cuts up to `count` block numbers off the front of the list. A short list gives what it
        // has, perhaps nothing, and the next call goes on behind it.
        const auto take = [&](std::size_t count) {
            const std::string taken = blocks.substr(0, count * kNumberSize);
            blocks.erase(0, taken.size());
            return taken;
        };
        Put(inode, kDataBlocksAt, take(kDirectDataBlocks));
        Put(inode, kSingleIndirectAt, AddBlocks(take(kNumbersPerBlock)));
        // The inner call stores the remaining numbers in index blocks, the outer one stores the
        // numbers of those blocks. More than one number as the result means that a single top
        // block does not suffice.
        const std::string doubleIndirect = AddBlocks(AddBlocks(blocks));
        if (doubleIndirect.size() > kNumberSize) throw std::runtime_error("a picture is too large");
        Put(inode, kDoubleIndirectAt, doubleIndirect);
        inodes_ += inode;
    }

    /// The times in the header stay 0, so that the same pictures always give the same file.
    std::string Finish() {
        constexpr std::size_t kInodeBlockSize = kInodesPerBlock * kInodeSize;
        if (inodes_.size() > kDirectInodeBlocks * kInodeBlockSize)
            throw std::runtime_error("too many pictures");
        for (std::size_t block = 0; block * kInodeBlockSize < inodes_.size(); ++block) {
            std::string inodes = inodes_.substr(block * kInodeBlockSize, kInodeBlockSize);
            // The last part of the table is filled up with empty inodes.
            inodes.resize(kInodeBlockSize);
            // However many blocks this part takes, they follow one another, so the number of the
            // first is enough.
            const std::string firstBlock = AddBlocks(inodes).substr(0, kNumberSize);
            Put(file_, kInodeTableAt + block * kNumberSize, firstBlock);
        }
        Put(file_, 0, kSignature);
        Put(file_, kMajorVersionAt, Number(kMajorVersion, 1));
        Put(file_, kMinorVersionAt, Number(kMinorVersion, 1));
        Put(file_, kMagicAt, Number(kMagic));
        return file_;
    }

private:
    /// Stores the data in new blocks and returns the list of their numbers.
    std::string AddBlocks(std::string_view data) {
        std::string numbers;
        for (std::size_t at = 0; at < data.size(); at += kBlockSize) {
            // The file is a whole number of blocks at this point, so its size gives the next
            // number. Block 0 is the header, hence data starts at block 1.
            numbers += Number(file_.size() / kBlockSize);
            const std::string_view part = data.substr(at, kBlockSize);
            file_.append(part).append(kBlockSize - part.size(), '\0');
        }
        return numbers;
    }

    std::string file_ = std::string(kBlockSize, '\0');
    std::string inodes_;
};

}  // namespace

std::string PackBitmaps(const std::map<std::string, kit::Bitmap>& bitmaps) {
    std::string directory = EmptyDirectory(kBitmapDirectoryInode);
    std::size_t inode = kBitmapDirectoryInode;
    // The map is walked in the same order here and in the loop that adds the pictures, which keeps
    // names and inodes together.
    for (const auto& [name, bitmap] : bitmaps) directory += DirectoryEntry(++inode, kBitmapObjectId, name);

    StorageBuilder builder;
    builder.AddObject(EmptyDirectory(kRootInode) + DirectoryEntry(kBitmapDirectoryInode, 0, kBitmapDirectory),
                      true);
    builder.AddObject(directory, true);
    for (const auto& [name, bitmap] : bitmaps) {
        const std::string pixels(bitmap.pixels.begin(), bitmap.pixels.end());
        builder.AddObject(Number(bitmap.width) + Number(bitmap.height) + pixels, false);
    }
    return builder.Finish();
}

}  // namespace hv::tools
