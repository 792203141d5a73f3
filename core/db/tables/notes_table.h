#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

enum class NotesKey : std::uint8_t { Person = 1 };

/// NOTES: at most one text, of any length, for each person. Writing leaves the change counter as it is.
class TDNotes : public TRecordTable<TNotesData, NotesKey> {
public:
    TDNotes() : TRecordTable(DB_NOTES) {}

    /// Whether the person of `record` has notes. The record stays as it is.
    bool Exists() { return StoredImage().has_value(); }

    /// Here, and so for `CheckSpace`, the count is the length of a text.
    std::uint64_t SpaceNeeded(std::int64_t count) const override {
        constexpr std::uint64_t kBlock = 1024;
        return ((static_cast<std::uint64_t>(count) + TRecordTable::SpaceNeeded(1)) / kBlock + 1) * kBlock;
    }
};

}  // namespace hv
