/*
 * Builds index keys that can be compared byte by byte, and the stored form of records. IndexEntry
 * and PastPrefix must go by the layout that KeyPrefix gives a key, field after field at fixed
 * widths, or a seek would miss entries. Seal and Unseal share Checksum, so a change to it makes
 * records that are already stored unreadable.
 */
#include "platform/isam/engine/encoding.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace hv::isam {
namespace {

static_assert(std::endian::native == std::endian::little, "records are stored as they lie in memory");

/// The upper case of a Windows-1252 character.
char Fold(std::byte character) {
    const int code = std::to_integer<int>(character);
    // 0xF7 is the division sign, which has no upper case: less 0x20 it would become the
    // multiplication sign, 0xD7.
    const bool lower = (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
    if (lower) return static_cast<char>(code - 0x20);
    if (code == 0x9A || code == 0x9C || code == 0x9E) return static_cast<char>(code - 0x10);
    return static_cast<char>(code == 0xFF ? 0x9F : code);
}

void AppendText(std::string& key, Record field) {
    // Text ends at its first zero byte. What lies behind it is replaced by zeros, so that
    // leftovers there do not tell equal texts apart: a, b, 0, x gives A, B, 0, 0.
    const auto end = std::ranges::find(field, std::byte{0});
    std::transform(field.begin(), end, std::back_inserter(key), Fold);
    key.append(static_cast<std::size_t>(field.end() - end), '\0');
}

/// The high byte first, with the sign bit turned over so that negative numbers come first.
void AppendInteger(std::string& key, Record field) {
    // In two bytes, 1 lies as 01 00 and gives 80 01, while -1 lies as FF FF and gives 7F FF, which
    // sorts before it.
    key += std::to_integer<char>(field.back() ^ std::byte{0x80});
    for (std::size_t i = field.size() - 1; i-- > 0;) key += std::to_integer<char>(field[i]);
}

std::uint16_t Checksum(Record record, RowId row) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    // The row exposes a record that was stored under another one. The length tells apart tails
    // such as 05 and 00 05, which make the same word below.
    auto sum = static_cast<std::uint64_t>(row) * kMultiplier + record.size();
    const auto mix = [&sum](std::uint64_t word) { sum = (std::rotl(sum, 29) ^ word) * kMultiplier; };
    std::uint64_t word = 0;
    for (; record.size() >= sizeof word; record = record.subspan(sizeof word)) {
        std::memcpy(&word, record.data(), sizeof word);
        mix(word);
    }
    word = 0;
    for (const std::byte rest : record) word = word << 8 | std::to_integer<std::uint64_t>(rest);
    mix(word);
    return static_cast<std::uint16_t>(sum >> 48);
}

}  // namespace

std::string KeyPrefix(const IndexDefinition& index, Record record, std::size_t segments) {
    std::string key;
    for (const Segment& segment : index.segments.first(std::min(segments, index.segments.size()))) {
        const Record field = record.subspan(segment.offset, segment.length);
        if (segment.mode == SegmentMode::Text)
            AppendText(key, field);
        else
            AppendInteger(key, field);
    }
    return key;
}

std::string IndexEntry(const IndexDefinition& index, Record record, RowId row) {
    std::string key = KeyPrefix(index, record, index.segments.size());
    if (index.duplicates) AppendInteger(key, std::as_bytes(std::span(&row, 1)).first(kDuplicateSuffixBytes));
    return key;
}

std::string PastPrefix(const IndexDefinition& index, std::string prefix) {
    // One byte longer than the longest entry, so that even an entry of nothing but FF sorts before
    // the bound.
    std::size_t length = kDuplicateSuffixBytes + 1;
    for (const Segment& segment : index.segments) length += segment.length;
    prefix.resize(length, '\xFF');
    return prefix;
}

std::string Seal(Record record, RowId row) {
    const std::uint16_t sum = Checksum(record, row);
    static_assert(sizeof sum == kReservedBytes);
    std::string stored(kReservedBytes + record.size(), '\0');
    std::memcpy(stored.data(), &sum, sizeof sum);
    std::memcpy(stored.data() + kReservedBytes, record.data(), record.size());
    return stored;
}

std::optional<Record> Unseal(std::string_view stored, RowId row) {
    if (stored.size() < kReservedBytes) return std::nullopt;
    // The record is a view into the stored bytes and lasts no longer than they do.
    const Record record = std::as_bytes(std::span(stored)).subspan(kReservedBytes);
    const std::uint16_t sum = Checksum(record, row);
    if (std::memcmp(stored.data(), &sum, sizeof sum) != 0) return std::nullopt;
    return record;
}

}  // namespace hv::isam
