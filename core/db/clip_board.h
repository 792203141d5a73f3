#pragma once

#include <cstdint>

#include "core/lists/day_range_list.h"
#include "core/lists/pers_hrs_list.h"
#include "core/lists/shift_list.h"

namespace hv {

enum class ClipMode : std::uint8_t { Shifts, PersHrs };

/// The program's own clipboard: whole shifts or typical-week rows, with the days that they cover. It keeps
/// what it held before the last copy, so that the copy can be undone.
class TClipBoard {
public:
    ClipMode Mode() const { return content_.mode; }

    /// The list of the other mode is empty. Every shift has the part mask kAllParts.
    const TShiftList& Shifts() const { return content_.shifts; }
    const TPersHrsList& Rows() const { return content_.rows; }

    /// Owning days for shifts; week columns, 0 to 6, for rows.
    const TDayRangeList& Days() const { return content_.days; }

    /// Whether there is nothing to paste.
    bool IsEmpty() const { return content_.shifts.IsEmpty() && content_.rows.IsEmpty(); }

    /// Take the shifts that are selected whole, or all rows, and queue NOTE_CLIPBOARD_CHANGED. Without
    /// `days`, the days are those of everything in `source`.
    void CopyShifts(const TShiftList& source, const TDayRangeList* days = nullptr);
    void CopyPersHrs(const TPersHrsList& source, const TDayRangeList* days = nullptr);

    /// Puts back what was there before the last copy, once. Sends no note.
    void RestoreSnapshot();

    /// Forgets the content and the snapshot. Sends no note.
    void Clear();

    /// The bytes by which the content is larger than the snapshot of the same mode; may be negative.
    std::int64_t SizeGrowth() const;

private:
    struct Content {
        ClipMode mode = ClipMode::Shifts;
        TShiftList shifts;
        TPersHrsList rows;
        TDayRangeList days;
    };

    void Fill(Content content, const TDayRangeList* days);

    Content content_;
    Content snapshot_;
};

}  // namespace hv
