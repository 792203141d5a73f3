#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/date_time.h"

namespace hv {

/// Unpacks the big-endian data of backups and configuration files. Reading past the end raises
/// `FILE_ERR_READ`.
class tByteReader {
public:
    /// The bytes must outlive the reader.
    explicit tByteReader(std::string_view bytes) : rest_(bytes) {}

    std::size_t Remaining() const { return rest_.size(); }
    bool AtEnd() const { return rest_.empty(); }
    bool HasString() const { return rest_.find('\0') != std::string_view::npos; }

    std::string_view ReadBytes(std::size_t count);
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    float ReadReal();

    /// Day and minute as they are stored.
    TDateTime ReadDateTime();

    /// Passes a whole text and its NUL, and returns its first `maxLength` characters.
    std::string ReadString(std::size_t maxLength = std::string::npos);

private:
    std::string_view rest_;
};

/// Packs what `tByteReader` unpacks.
class tByteWriter {
public:
    const std::string& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    void Clear() { bytes_.clear(); }

    void WriteBytes(std::string_view bytes) { bytes_ += bytes; }
    void WriteInt16(int value);
    void WriteInt32(std::int32_t value);

    /// The integer part, then the fraction in hundred-millionths.
    void WriteReal(float value);
    void WriteDateTime(TDateTime value);

    /// The text and a NUL.
    void WriteString(std::string_view text);

private:
    std::string bytes_;
};

}  // namespace hv
