#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/db/tables/table.h"

namespace hv {

/// A forward walk through the images of an open table, with a position that nobody else moves.
class TTableCursor {
public:
    enum class Extent : std::uint8_t {
        From,  ///< From the first record at or after the values to the end of the table.
        With,  ///< The records that have the values.
    };

    TTableCursor(const TTable& table, int key, KeyValues values, Extent extent);
    ~TTableCursor();
    TTableCursor(const TTableCursor&) = delete;
    TTableCursor& operator=(const TTableCursor&) = delete;

    /// The first record, then each further one; valid until the next table operation.
    std::optional<isam::Record> Next();

private:
    std::vector<std::byte> pattern_;
    std::size_t fields_;
    int key_;
    Extent extent_;
    isam::FileNumber file_;
    bool started_ = false;
};

}  // namespace hv
