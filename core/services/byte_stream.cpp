/*
 * Reads and writes numbers, times and texts as big-endian bytes. All reads go through ReadBytes,
 * which checks the length, so fields must be read in the order in which they were written.
 */
#include "core/services/byte_stream.h"

#include "core/services/error.h"

namespace hv {
namespace {

constexpr double kFractionScale = 100'000'000;

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher bits.
    // 0x01 0xFF gives 511.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

std::string_view tByteReader::ReadBytes(std::size_t count) {
    // Checked before anything is taken, so a failed read leaves the position as it was.
    if (count > rest_.size()) RaiseError(FILE_ERR_READ);
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
}

std::int16_t tByteReader::ReadInt16() {
    return static_cast<std::int16_t>(BigEndian(ReadBytes(2)));
}

std::int32_t tByteReader::ReadInt32() {
    return static_cast<std::int32_t>(BigEndian(ReadBytes(4)));
}

float tByteReader::ReadReal() {
    // Read in a statement of its own, because the operands of + have no fixed order of evaluation.
    const std::int32_t whole = ReadInt32();
    return static_cast<float>(whole + ReadInt32() / kFractionScale);
}

TDateTime tByteReader::ReadDateTime() {
    TDateTime value;
    value.SetDay(ReadInt16());
    value.SetMinute(ReadInt16());
    return value;
}

std::string tByteReader::ReadString(std::size_t maxLength) {
    // Without a NUL, find returns npos, which is more than can remain, so ReadBytes raises the
    // error.
    const std::string_view text = ReadBytes(rest_.find('\0'));
    rest_.remove_prefix(1);
    return std::string(text.substr(0, maxLength));
}

void tByteWriter::WriteInt16(int value) {
    bytes_ += static_cast<char>(value >> 8);
    bytes_ += static_cast<char>(value);
}

void tByteWriter::WriteInt32(std::int32_t value) {
    WriteInt16(value >> 16);
    WriteInt16(value);
}

void tByteWriter::WriteReal(float value) {
    const auto whole = static_cast<std::int32_t>(value);
    WriteInt32(whole);
    // 2.5 becomes 2 and 50,000,000; -2.5 becomes -2 and -50,000,000, so adding the parts restores
    // the sign.
    WriteInt32(static_cast<std::int32_t>((static_cast<double>(value) - whole) * kFractionScale));
}

void tByteWriter::WriteDateTime(TDateTime value) {
    WriteInt16(value.Day());
    WriteInt16(value.Minute());
}

void tByteWriter::WriteString(std::string_view text) {
    bytes_ += text;
    bytes_ += '\0';
}

}  // namespace hv
