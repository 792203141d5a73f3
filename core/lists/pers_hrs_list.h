#pragma once

#include <cstdint>

#include "core/db/pers_hrs_data.h"
#include "core/lists/list.h"

namespace hv {

class TShiftList;

/// Typical-week rows in the order of person id, week column and start, found by their id.
class TPersHrsList : public TList<tPersHrsData, ListPool::PersHrs> {
public:
    tPersHrsData* FindHours(ShiftId id) { return Found(SearchKey(id)); }
    const tPersHrsData* FindHours(ShiftId id) const { return Found(SearchKey(id)); }

    /// Returns whether the row was there.
    bool Remove(ShiftId id) { return RemoveFound(SearchKey(id)); }

    /// Replaces the rows by one for each shift, available all day.
    void AssignShifts(const TShiftList& shifts);

private:
    int Compare(const tPersHrsData& added, const tPersHrsData& present) const override;
    std::int64_t KeyOf(const tPersHrsData& row) const override { return row.id; }
};

enum class ShiftFit : std::uint8_t { Fits, FitsInPart, DoesNotFit };

struct ShiftAvailability {
    ShiftFit fit = ShiftFit::Fits;
    tPersHrsData row;  ///< the row that fits best, moved to the shift's date
};

/// How well a shift lies within the hours that a person is available on its weekday, by that person's
/// typical week. On a weekday without a row, the person is available all day.
ShiftAvailability CheckShiftAvailability(const TPersHrsList& week, const tShiftData& shift);

}  // namespace hv
