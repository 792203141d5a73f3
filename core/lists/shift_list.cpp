#include "core/lists/shift_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/db/store.h"

namespace hv {
namespace {

/// Fewer shifts than this are inserted faster than their sort keys are made.
constexpr std::size_t kFewestToSort = 64;

int CompareOwners(const tShiftData& a, const tShiftData& b) {
    if (a.personId == b.personId) return 0;
    return CompareNames(Store().NameOf(a.personId), Store().NameOf(b.personId));
}

/// Never 0: a shift goes in front of one of the same person and start.
int CompareByPerson(const tShiftData& added, const tShiftData& present) {
    if (added.personId != present.personId) return added.personId - present.personId;
    return added.start > present.start ? 1 : -1;
}

/// Numbers that order the people of some shifts as their names do, so that sorting compares no texts.
class NameRanks {
public:
    explicit NameRanks(std::span<const tShiftData> shifts) {
        std::vector<std::pair<PersonId, const tNameData*>> people;
        for (const tShiftData& shift : shifts)
            if (std::exchange(RankOf(shift.personId), 1) == 0)
                people.emplace_back(shift.personId, &Store().NameOf(shift.personId));
        std::ranges::sort(people, [](auto& a, auto& b) { return CompareNames(*a.second, *b.second) < 0; });

        int rank = 0;
        for (std::size_t i = 0; i < people.size(); ++i) {
            if (i > 0 && CompareNames(*people[i - 1].second, *people[i].second) != 0) ++rank;
            RankOf(people[i].first) = rank;
        }
    }

    int& RankOf(PersonId person) { return ranks_[static_cast<std::uint16_t>(person)]; }

private:
    std::vector<int> ranks_ = std::vector<int>(0x10000);
};

/// What TShiftList::Compare looks at, most important first, and last what it does with ties.
struct SortKey {
    std::array<int, 4> fields;
    int tieBreak;  ///< the shift's index; negated where the later shift goes in front

    auto operator<=>(const SortKey&) const = default;
};

SortKey MakeSortKey(ShiftOrder order, const tShiftData& shift, int nameRank, int index) {
    const int start = shift.start.TotalMinutes();
    if (order == ShiftOrder::ByDate)
        return {{shift.OwningDay(), start, -shift.end.TotalMinutes(), nameRank}, index};
    if (order == ShiftOrder::ByName) return {{nameRank, shift.personId, start}, -index};
    return {{shift.personId, start}, -index};
}

}  // namespace

int CompareShiftsByDate(const tShiftData& a, const tShiftData& b) {
    if (const int days = a.OwningDay() - b.OwningDay(); days != 0) return days;
    if (a.start != b.start) return a.start < b.start ? -1 : 1;
    if (a.end != b.end) return a.end > b.end ? -1 : 1;
    return CompareOwners(a, b);
}

TShiftElement& TShiftList::Add(const tShiftData& shift, PartMask parts, ShiftAction action) {
    return TList::Add({shift, parts, action});
}

TShiftElement& TShiftList::Insert(const tShiftData& shift, PartMask parts, ShiftAction action) {
    return TList::Insert({shift, parts, action});
}

void TShiftList::InsertAll(std::span<const tShiftData> shifts) {
    if (!IsEmpty() || shifts.size() < kFewestToSort) {
        for (const tShiftData& shift : shifts) Insert(shift);
        return;
    }

    NameRanks names(shifts);
    std::vector<SortKey> keys;
    keys.reserve(shifts.size());
    for (const tShiftData& shift : shifts)
        keys.push_back(
            MakeSortKey(order_, shift, names.RankOf(shift.personId), static_cast<int>(keys.size())));
    std::ranges::sort(keys);
    // The shifts are taken in sorted order, which is random in memory: fetch each a few steps ahead.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + kAhead < keys.size()) __builtin_prefetch(&shifts[std::abs(keys[i + kAhead].tieBreak)]);
        Add(shifts[std::abs(keys[i].tieBreak)]);
    }
}

void TShiftList::Assign(const TShiftList& other) {
    TList::Assign(other);
    for (TShiftElement& shift : *this) shift.action = ShiftAction::None;
}

TShiftElement& TShiftList::Replace(tShiftData shift) {
    Remove(shift.id);
    return Insert(shift);
}

PartMask TShiftList::TestShiftParts(ShiftId id, PartMask mask) const {
    const TShiftElement* shift = FindShift(id);
    return shift ? shift->TestParts(mask) : 0;
}

int TShiftList::WeekSpan() const {
    if (IsEmpty()) return 0;
    const auto [earliest, latest] = std::ranges::minmax_element(*this, {}, &tShiftData::OwningDay);
    return latest->OwningDate().WeekStart() - earliest->OwningDate().WeekStart() + 1;
}

int TShiftList::Compare(const TShiftElement& added, const TShiftElement& present) const {
    if (order_ == ShiftOrder::ByDate) return CompareShiftsByDate(added, present);
    if (order_ == ShiftOrder::ByName)
        if (const int names = CompareOwners(added, present); names != 0) return names;
    return CompareByPerson(added, present);
}

TShiftElement& TShiftList::AtCursor() {
    if (Current() == nullptr) InternalError();
    return *Current();
}

const TShiftElement& TShiftList::AtCursor() const {
    if (Current() == nullptr) InternalError();
    return *Current();
}

}  // namespace hv
