#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>

#include "core/lists/key_index.h"
#include "core/lists/list_links.h"
#include "core/lists/list_pools.h"
#include "core/services/error.h"

namespace hv {

/// The container behind every list of records. A derived list gives it an order (Compare) and a search key
/// (KeyOf). Inserting in order, removing and finding a position take logarithmic time, finding by key
/// constant time. A record stays at its address until it is removed.
///
/// There are two ways through a list: range-for, and the list's one cursor (First, Next, ...). Adding a
/// record puts the cursor on it, and so does finding one, unless the list is const.
///
/// Records may be changed in place, which does not move them. After changing a *key*, call Reindex.
template <class Record, ListPool kPool = ListPool::Elements>
class TList {
    struct Node : TElem {
        explicit Node(Record source) : record(std::move(source)) {}
        Record record;
    };

public:
    /// Stays valid while its own record is in the list.
    template <class Value>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(TElem* node) : node_(node) {}

        Value& operator*() const { return static_cast<Node*>(node_)->record; }
        Value* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Iterator(node_->next); }
        Iterator operator++(int) { return Iterator(std::exchange(node_, node_->next)); }
        bool operator==(const Iterator&) const = default;

    private:
        TElem* node_ = nullptr;
    };

    using value_type = Record;
    using iterator = Iterator<Record>;
    using const_iterator = Iterator<const Record>;

    TList() = default;
    TList(const TList& other) : TList() { Assign(other); }
    TList(TList&& other) noexcept { Swap(other); }
    virtual ~TList() { Clear(); }

    TList& operator=(TList other) noexcept {
        Swap(other);
        return *this;
    }

    iterator begin() { return iterator(links_.First()); }
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(links_.First()); }
    const_iterator end() const { return {}; }

    int Count() const { return links_.Count(); }
    bool IsEmpty() const { return Count() == 0; }

    /// The bytes that one record, and that all of them, take.
    static constexpr std::int64_t EntrySize() { return sizeof(Node); }
    std::int64_t MemoryUsed() const { return EntrySize() * Count(); }

    /// A record by its position, counted from 0; null if there is none. The cursor stays.
    Record* At(int index) { return RecordOf(links_.At(index)); }
    const Record* At(int index) const { return RecordOf(links_.At(index)); }
    const Record* Front() const { return RecordOf(links_.First()); }
    const Record* Back() const { return RecordOf(links_.Last()); }

    /// Move the cursor and return its record. Stepping past either end leaves no cursor and returns null.
    Record* First() { return MoveCursor(links_.First()); }
    Record* Last() { return MoveCursor(links_.Last()); }
    Record* Next() { return MoveCursor(cursor_ ? cursor_->next : nullptr); }
    Record* Prev() { return MoveCursor(cursor_ ? cursor_->previous : nullptr); }
    Record* MoveTo(int index) { return MoveCursor(links_.At(index)); }

    Record* Current() { return RecordOf(cursor_); }
    const Record* Current() const { return RecordOf(cursor_); }
    bool IsFirst() const { return cursor_ == links_.First(); }
    bool IsLast() const { return cursor_ == links_.Last(); }

    /// The cursor's position; Count() if there is no cursor.
    int CurrentIndex() const { return cursor_ ? links_.IndexOf(cursor_) : Count(); }

    /// Put a record at the end, or at the front, whatever the list's order.
    Record& Add(Record record) { return Link(std::move(record), nullptr); }
    Record& AddFirst(Record record) { return Link(std::move(record), links_.First()); }

    /// Puts a record in front of the first one that it sorts before, or else at the end.
    Record& Insert(Record record) {
        const auto sortsBefore = [&](TElem* node) { return Compare(record, *RecordOf(node)) < 0; };
        TElem* position =
            !IsEmpty() && sortsBefore(links_.Last()) ? links_.FirstPassing(sortsBefore) : nullptr;
        return Link(std::move(record), position);
    }

    /// Takes copies of the records of `other` as they stand. Unlike `=`, it keeps this list's sort order.
    void Assign(const TList& other) {
        if (&other == this) return;
        Clear();
        for (const Record& record : other) Add(record);
    }

    /// Removes the cursor's record. The cursor moves to the next one or, at the end, to the one before.
    void RemoveCurrent() {
        if (cursor_ == nullptr) InternalError();
        Unlink(cursor_);
    }

    /// Removes every record that passes `test`, and returns how many there were.
    template <class Test>
    int RemoveIf(Test test) {
        const int countBefore = Count();
        for (TElem* next = links_.First(); next != nullptr;) {
            TElem* node = std::exchange(next, next->next);
            if (test(*RecordOf(node))) Unlink(node);
        }
        return countBefore - Count();
    }

    void Clear() {
        for (TElem* next = links_.First(); next != nullptr;) FreeNode(std::exchange(next, next->next));
        links_ = {};
        cursor_ = nullptr;
        index_.Drop();
    }

    /// Lets searches see keys that were changed in place.
    void Reindex() { index_.Drop(); }

protected:
    /// Below 0 if `added` belongs in front of `present`. With 0 for a tie, equal records keep the order in
    /// which they were inserted.
    virtual int Compare(const Record& /*added*/, const Record& /*present*/) const { return 0; }

    virtual std::int64_t KeyOf(const Record& /*record*/) const { return 0; }

    /// Where a search ended; null if it found nothing.
    using Position = TElem*;

    /// Which record a search finds when several pass.
    enum class Prefer : std::uint8_t { Cursor, First };

    template <class Test>
    Position Search(Test test, Prefer prefer = Prefer::Cursor) const {
        if (prefer == Prefer::Cursor && cursor_ != nullptr && test(*RecordOf(cursor_))) return cursor_;
        TElem* node = links_.First();
        while (node != nullptr && !test(*RecordOf(node))) node = node->next;
        return node;
    }

    /// As Search, among the records with that key.
    template <class Test>
    Position SearchKey(std::int64_t key, Test test, Prefer prefer = Prefer::Cursor) const {
        const auto matches = [&](const Record& record) { return KeyOf(record) == key && test(record); };
        if (Count() <= kLongestUnindexed) return Search(matches, prefer);

        const KeyIndex::Entry& entry = Index().Find(key);
        if (entry.count == 0) return nullptr;
        if (entry.only == nullptr) return Search(matches, prefer);
        return matches(*RecordOf(entry.only)) ? entry.only : nullptr;
    }

    Position SearchKey(std::int64_t key) const {
        return SearchKey(key, [](const Record&) { return true; });
    }

    /// The first record that passes `test`, by bisection: all records after one that passes must pass too.
    template <class Test>
    const_iterator FirstPassing(Test test) const {
        return const_iterator(links_.FirstPassing([&](TElem* node) { return test(*RecordOf(node)); }));
    }

    /// The record that a search found. On a list that is not const, the cursor moves to it.
    const Record* Found(Position position) const { return RecordOf(position); }
    Record* Found(Position position) { return position ? MoveCursor(position) : nullptr; }

    /// Removes the record that a search found, as RemoveCurrent does. Returns whether there was one.
    bool RemoveFound(Position position) {
        if (Found(position) == nullptr) return false;
        RemoveCurrent();
        return true;
    }

    /// One key made of two 16-bit ids.
    static constexpr std::int64_t PairKey(std::int16_t a, std::int16_t b) {
        return std::int64_t{a} * 0x10000 + static_cast<std::uint16_t>(b);
    }

private:
    /// A list this short is searched faster than it is indexed.
    static constexpr int kLongestUnindexed = 16;

    static Record* RecordOf(TElem* node) { return node ? &static_cast<Node*>(node)->record : nullptr; }

    static void FreeNode(TElem* links) {
        Node* node = static_cast<Node*>(links);
        node->~Node();
        FreeListNode(kPool, node, sizeof(Node));
    }

    Record* MoveCursor(TElem* node) {
        cursor_ = node;
        return RecordOf(node);
    }

    Record& Link(Record&& record, TElem* position) {
        Node* node = new (AllocListNode(kPool, sizeof(Node))) Node(std::move(record));
        links_.Link(node, position);
        cursor_ = node;
        if (index_.IsStarted()) AddToIndex(node);
        return node->record;
    }

    void Unlink(TElem* node) {
        if (node == cursor_) cursor_ = node->next ? node->next : node->previous;
        if (index_.IsStarted()) index_.Remove(node);
        links_.Unlink(node);
        FreeNode(node);
    }

    void AddToIndex(TElem* node) const {
        node->key = KeyOf(*RecordOf(node));
        index_.Add(node);
    }

    const KeyIndex& Index() const {
        if (index_.IsStarted()) return index_;
        index_.Start(Count());
        for (TElem* node = links_.First(); node != nullptr; node = node->next) AddToIndex(node);
        return index_;
    }

    void Swap(TList& other) noexcept {
        std::swap(links_, other.links_);
        std::swap(cursor_, other.cursor_);
        std::swap(index_, other.index_);
    }

    ListLinks links_;
    TElem* cursor_ = nullptr;
    mutable KeyIndex index_;
};

}  // namespace hv
