/*
 * Walks an open table in key order. The constructor turns the leading key values into a record
 * image and takes a file number for this cursor; Next() seeks with that image once, then steps on
 * from the position kept under that number, and the destructor gives the number back.
 */
#include "core/db/tables/table_cursor.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/db/tables/isam_library.h"
#include "core/db/tables/table_layer.h"

namespace hv {
namespace {

/// An image that has these values in the first fields of a key.
std::vector<std::byte> PatternOf(const isam::FileDefinition& file, int key, KeyValues values) {
    std::span<const isam::Segment> segments = file.indexes[key - 1].segments;
    if (values.size() > segments.size()) InternalError();
    std::vector<std::byte> pattern(file.recordLength);
    for (int value : values) {
        const isam::Segment& segment = segments.front();
        if (segment.mode == isam::SegmentMode::Text) InternalError();
        // A short field takes only the low bytes, so the value is clamped first: in two bytes
        // 40000 becomes 32767, where cutting it off would give -25536 and begin the walk far too
        // early.
        if (segment.length < sizeof value) value = std::clamp<int>(value, INT16_MIN, INT16_MAX);
        std::memcpy(&pattern[segment.offset], &value, segment.length);
        segments = segments.subspan(1);
    }
    return pattern;
}

}  // namespace

TTableCursor::TTableCursor(const TTable& table, int key, KeyValues values, Extent extent)
    : pattern_(PatternOf(table.Definition().file, key, values)),
      fields_(values.size()),
      key_(key),
      extent_(extent) {
    if (!table.IsOpen()) InternalError();
    file_ = table.OpenFile();
}

TTableCursor::~TTableCursor() {
    Isam().CLRFIL(file_);
}

std::optional<isam::Record> TTableCursor::Next() {
    const IsamEntryTable& manager = Isam();
    const bool inSet = extent_ == Extent::With;
    isam::Record found;
    // The flag is set even if the first call finds nothing, so the image is used for one seek
    // only.
    const isam::Result result =
        std::exchange(started_, true)
            ? (inSet ? manager.NXTSET : manager.NXTREC)(file_, key_, found)
            : (inSet ? manager.FRSSET : manager.GTEREC)(file_, key_, {pattern_, fields_}, found);
    if (result == isam::Result::NotFound) return std::nullopt;
    RequireOk(result, ISAM_ERR_READ);
    return found;
}

}  // namespace hv
