#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The layout of a storage file: a small file system of 256-byte blocks with index nodes, directories
/// and named objects. Numbers are little-endian; block numbers have 16 bits. Places are byte offsets.
namespace hv::kit::storage_format {

constexpr std::size_t kBlockSize = 256;
constexpr std::size_t kNumberSize = 2;
constexpr std::size_t kNumbersPerBlock = kBlockSize / kNumberSize;

// The header, which is block 0.
constexpr std::string_view kSignature = "HVUI Data File Version 3.2\x1A";
constexpr std::size_t kMajorVersionAt = 64;
constexpr std::size_t kMinorVersionAt = 65;
constexpr std::size_t kMagicAt = 66;
constexpr std::size_t kInodeTableAt = 88;
constexpr std::uint32_t kMajorVersion = 3;
constexpr std::uint32_t kMinorVersion = 2;
constexpr std::uint32_t kMagic = 1455;

// The inode table names 82 inode blocks, then an index block, then a block that names a second index block.
constexpr std::size_t kDirectInodeBlocks = 82;
constexpr std::size_t kNumbersPerIndexBlock = 512;
constexpr std::size_t kInodesPerBlock = 16;
constexpr std::size_t kInodeSize = 64;
constexpr std::uint32_t kRootInode = 0;

// An inode: the data's length, 21 data blocks, a single-indirect and a double-indirect block.
constexpr std::size_t kLengthAt = 0;
constexpr std::size_t kDataBlocksAt = 12;
constexpr std::size_t kDirectDataBlocks = 21;
constexpr std::size_t kSingleIndirectAt = 54;
constexpr std::size_t kDoubleIndirectAt = 56;
constexpr std::size_t kLinkCountAt = 60;
constexpr std::uint32_t kDirectoryBit = 0x8000;

// A directory entry: inode number, object id, two spare numbers, the name's length and the name.
constexpr std::uint32_t kLongInodeNumberFollows = 0xFFFF;
constexpr std::uint32_t kWideNameBit = 0x8000;
constexpr std::size_t kMaxNameLength = 64;
constexpr char kPathSeparator = '~';

// A bitmap object: width, height and one colour number for each pixel.
constexpr std::string_view kBitmapDirectory = "UI_BITMAP";
constexpr std::uint32_t kBitmapObjectId = 21;

}  // namespace hv::kit::storage_format
