#pragma once

#include <iterator>
#include <optional>

#include "core/db/backup/packed_records.h"
#include "core/db/record_image.h"
#include "core/db/tables/table.h"
#include "core/db/tables/table_cursor.h"

namespace hv {

/// Reads a whole stored record. Only notes go on beyond their fixed part.
template <class Record>
void ReadStored(Record& record, isam::Record image) {
    ReadImage(record, image.data());
    if constexpr (std::is_same_v<Record, TNotesData>) {
        const auto text = image.subspan(kImageSize<Record>);
        record.text.assign(reinterpret_cast<const char*>(text.data()), text.size());
    }
}

template <class Record>
void WriteStored(const Record& record, std::vector<std::byte>& image) {
    image.resize(kImageSize<Record>);
    WriteImage(record, image.data());
    if constexpr (std::is_same_v<Record, TNotesData>) {
        const auto text = std::as_bytes(std::span(record.text));
        image.insert(image.end(), text.begin(), text.end());
    }
}

/// The records of a stretch of a key, for one range-for. The loop's record is a copy that may be changed, and
/// the table may be read and written inside the loop.
template <class Record>
class TTableWalk {
public:
    class Iterator {
    public:
        explicit Iterator(TTableWalk& walk) : walk_(walk) {}
        Record& operator*() const { return walk_.record_; }
        void operator++() { walk_.Advance(); }
        bool operator==(std::default_sentinel_t) const { return walk_.ended_; }

    private:
        TTableWalk& walk_;
    };

    TTableWalk(const TTable& table, int key, KeyValues values, TTableCursor::Extent extent)
        : cursor_(table, key, values, extent) {
        Advance();
    }

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    std::optional<Record> Front() const { return ended_ ? std::nullopt : std::optional(record_); }

private:
    void Advance() {
        const auto image = cursor_.Next();
        ended_ = !image;
        if (image) ReadStored(record_, *image);
    }

    TTableCursor cursor_;
    Record record_;
    bool ended_ = false;
};

/// A table of `Record`s whose keys are named by the enumeration `Key`.
///
///     TOpen<TDShift> shifts;
///     for (tShiftData& shift : shifts.With(ShiftKey::PersonStart, {personId})) {
///         shift.schedule = schedule;
///         shifts.Rewrite(shift);
///     }
///     if (const auto shift = shifts.Get({id})) ...
template <class Record, class Key>
class TRecordTable : public TTable {
public:
    /// What was read last; after a write, the record as it is stored, with its id and its change counter.
    Record record;

    void SetKey(Key key) { key_ = static_cast<int>(key); }
    Key CurrentKey() const { return static_cast<Key>(key_); }

    // The look-ups and walks below change neither `record` nor the current key and its position.

    /// The record with this id, which is the whole of the table's first unique key.
    std::optional<Record> Get(KeyValues id) const {
        return With(static_cast<Key>(Definition().identityKey), id).Front();
    }

    /// All records, in the order of the current key or of a given one.
    TTableWalk<Record> All() const { return All(CurrentKey()); }
    TTableWalk<Record> All(Key key) const { return From(key, {}); }

    /// The records whose key begins with these values.
    TTableWalk<Record> With(Key key, KeyValues values) const {
        return {*this, static_cast<int>(key), values, TTableCursor::Extent::With};
    }

    /// The records from these values on. Leave the loop where the stretch ends.
    TTableWalk<Record> From(Key key, KeyValues values) const {
        return {*this, static_cast<int>(key), values, TTableCursor::Extent::From};
    }

    /// Whether the key of any record begins with these values.
    bool Has(Key key, KeyValues values) const { return With(key, values).Front().has_value(); }

    using TTable::Add;
    using TTable::Delete;
    using TTable::ForceDelete;
    using TTable::ForceRewrite;
    using TTable::Rewrite;

    /// The writes, on a copy of `source` in `record`.
    TableResult Add(const Record& source) { return Holding(source).Add(); }
    TableResult Rewrite(const Record& source) { return Holding(source).Rewrite(); }
    TableResult Delete(const Record& source) { return Holding(source).Delete(); }
    TableResult ForceRewrite(const Record& source) { return Holding(source).ForceRewrite(); }
    TableResult ForceDelete(const Record& source) { return Holding(source).ForceDelete(); }

    bool PackRecord(tByteWriter& block) const override { return Pack(record, block); }
    bool RestoreRecord(tByteReader& block, const tBackupFormat& format) override {
        record = {};
        return Unpack(record, block, format) && TTable::AddRecord() == TBL_OK;
    }

protected:
    explicit TRecordTable(TableKind kind) : TTable(kind) {}

private:
    TTable& Holding(const Record& source) {
        record = source;
        return *this;
    }

    tRecord& Base() final { return record; }
    void WriteRecord(Image& image) const final { WriteStored(record, image); }
    void ReadRecord(isam::Record image) final { ReadStored(record, image); }
};

}  // namespace hv
