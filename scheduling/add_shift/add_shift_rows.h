#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/db/pers_hrs_data.h"

// The rows of the Add Shift grid: how typical and scheduled shifts pair up, and which rows show in what
// order.
namespace hv {

class THistoryList;
class TPersHrsList;
class TShiftList;

struct tAddShiftRow {
    /// A row that shows only a shift has the person's nearest typical one, to sort and update by.
    tPersHrsData typical;
    bool showsTypical = true;
    std::optional<tShiftData> shift = {};
    bool away = false;  ///< The person has time away on the day. Only set in rows that show a typical shift.
};

/// The values of `tPreferences::addShiftSort`.
enum class AddShiftSort : std::uint8_t { Name, Typical, Availability, Actual };

struct tAddShiftView {
    AddShiftSort sort = AddShiftSort::Name;
    bool showScheduled = true;
    bool showOffOrAway = true;
};

/// The rows of a day, from lists in person order. A shift shares the row of a typical one that it overlaps.
/// People without a typical row get none, nor does a shift of another day that overlaps nothing.
std::vector<tAddShiftRow> PairShifts(DayNumber day, const TPersHrsList& typicals, const TShiftList& shifts,
                                     const THistoryList& timeAway);

/// Takes out the rows that the view hides, and sorts the others.
void ArrangeRows(std::vector<tAddShiftRow>& rows, const tAddShiftView& view);

}  // namespace hv
