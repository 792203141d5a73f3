#pragma once

#include <cstdint>
#include <span>

#include "core/db/shift_data.h"
#include "core/lists/list.h"

namespace hv {

/// What an edit does, or did, with a shift.
enum class ShiftAction : std::uint8_t {
    None,
    Rewrite,
    Add,
    Delete,
    AutoBreaks,  ///< a rewrite, by the break placement, of a shift that the user did not touch
};

/// A shift in a list, with the parts of it that are meant and what is to happen to it.
struct TShiftElement : tShiftData {
    PartMask parts = 0;
    ShiftAction action = ShiftAction::None;

    tShiftData& Shift() { return *this; }
    const tShiftData& Shift() const { return *this; }

    PartMask TestParts(PartMask mask) const { return parts & mask; }
    void SetParts(PartMask mask) { parts |= mask; }
    void ClearParts(PartMask mask) { parts &= static_cast<PartMask>(~mask); }
};

enum class ShiftOrder : std::uint8_t {
    ByDate,    ///< owning day, start, later end first, name
    ByPerson,  ///< person id, start
    ByName,    ///< name, person id, start
};

/// Compares two shifts in ShiftOrder::ByDate: below, at or above 0.
int CompareShiftsByDate(const tShiftData& a, const tShiftData& b);

/// Shifts, found by their id. Names for sorting come from the store.
class TShiftList : public TList<TShiftElement, ListPool::Shifts> {
public:
    TShiftList() = default;
    explicit TShiftList(ShiftOrder order) : order_(order) {}

    /// The order holds for what is inserted from now on.
    void SetOrder(ShiftOrder order) { order_ = order; }
    ShiftOrder Order() const { return order_; }

    /// Add a copy of the shift alone: of a TShiftElement, the parts and action are not taken over.
    TShiftElement& Add(const tShiftData& shift, PartMask parts = 0, ShiftAction action = ShiftAction::None);
    TShiftElement& Insert(const tShiftData& shift, PartMask parts = 0,
                          ShiftAction action = ShiftAction::None);

    /// Does what inserting the shifts one by one does, several times faster if the list is empty.
    void InsertAll(std::span<const tShiftData> shifts);

    /// Takes copies of the shifts of `other`, as they stand, with their parts but without their actions.
    void Assign(const TShiftList& other);

    TShiftElement* FindShift(ShiftId id) { return Found(SearchKey(id)); }
    const TShiftElement* FindShift(ShiftId id) const { return Found(SearchKey(id)); }
    bool Contains(ShiftId id) const { return SearchKey(id) != nullptr; }

    /// Returns whether the shift was there.
    bool Remove(ShiftId id) { return RemoveFound(SearchKey(id)); }

    /// Removes the shift with the same id, if any, and inserts this one, without parts.
    TShiftElement& Replace(tShiftData shift);

    /// Those of `mask` that are among the shift's parts; 0 if it is not in the list.
    PartMask TestShiftParts(ShiftId id, PartMask mask) const;

    /// The parts and action of the shift at the cursor. It is an internal error if there is none.
    void SetCurrentParts(PartMask mask) { AtCursor().SetParts(mask); }
    ShiftAction CurrentAction() const { return AtCursor().action; }

    /// One more than the days from the first shift's week to the last one's; 0 without shifts.
    int WeekSpan() const;

private:
    int Compare(const TShiftElement& added, const TShiftElement& present) const override;
    std::int64_t KeyOf(const TShiftElement& shift) const override { return shift.id; }

    TShiftElement& AtCursor();
    const TShiftElement& AtCursor() const;

    ShiftOrder order_ = ShiftOrder::ByDate;
};

}  // namespace hv
