#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/isam/record_manager.h"

/// The stored forms of keys and records.
namespace hv::isam {

using RowId = std::int64_t;

/// The value of the first `segments` fields of a key, as bytes that sort the way the values do.
std::string KeyPrefix(const IndexDefinition& index, Record record, std::size_t segments);
/// A record's entry in an index: all fields and, where duplicates are allowed, the row.
std::string IndexEntry(const IndexDefinition& index, Record record, RowId row);
/// Bytes that sort after every entry of the index that begins with `prefix`, and before all later ones.
std::string PastPrefix(const IndexDefinition& index, std::string prefix);

/// A record behind a checksum of its row and its bytes.
std::string Seal(Record record, RowId row);
/// The record in what `Seal` made; nothing when the checksum does not match.
std::optional<Record> Unseal(std::string_view stored, RowId row);

}  // namespace hv::isam
