#pragma once

#include <cstdint>
#include <vector>

#include "core/db/tables/record_table.h"

namespace hv {

class TDayRangeList;
class TNameList;
class TSchedFilter;
class TShiftList;

enum class ShiftKey : std::uint8_t { Id = 1, Start, ScheduleStart, PersonStart, End, ScheduleEnd };

/// Which shifts belong to a span of time.
enum class SpanMode : std::uint8_t {
    OwningDay,  ///< Those whose owning date lies in it.
    Overlap,    ///< Those that share any time with it. No shift lasts longer than a day.
};

/// SHIFT: every scheduled shift. Writing it leaves the weekly hours alone; see `TMShift`.
///
/// The queries want the table open. A span is [from, to); `kNoCode` is any schedule or type, and null is
/// everybody. Shifts are inserted in the list's order, and their number is returned.
class TDShift : public TRecordTable<tShiftData, ShiftKey> {
public:
    TDShift() : TRecordTable(DB_SHIFT) { SetKey(ShiftKey::ScheduleStart); }

    /// These two empty the list first.
    int LoadForFilter(TShiftList& list, TDateTime from, TDateTime to, const TSchedFilter& filter,
                      SpanMode mode = SpanMode::OwningDay) const;
    int LoadForDayRanges(TShiftList& list, const TDayRangeList& ranges, const TSchedFilter& filter) const;

    /// These add to the list.
    int LoadByPersonDays(TShiftList& list, TDateTime from, TDateTime to, PersonId person,
                         CodeId schedule = kNoCode, CodeId type = kNoCode) const;
    int LoadByPersonOverlap(TShiftList& list, TDateTime from, TDateTime to, PersonId person,
                            CodeId schedule = kNoCode, CodeId type = kNoCode) const;

    /// Whether the person has a shift whose owning day is in the ranges.
    bool PersonHasShift(const TDayRangeList& ranges, PersonId person, CodeId schedule = kNoCode,
                        CodeId type = kNoCode) const;

    /// How many of these people, or of the filter's, have one.
    int CountPeopleWithShifts(const TDayRangeList& ranges, CodeId schedule, CodeId type,
                              const TNameList& people) const;
    int CountForFilter(const TDayRangeList& ranges, const TSchedFilter& filter) const;

private:
    struct Selection {
        PersonId person = kNoPerson;
        CodeId schedule = kNoCode;
        CodeId type = kNoCode;
        const TNameList* people = nullptr;
    };

    static Selection SelectionOf(const TSchedFilter& filter);

    /// Hands each selected shift of the span to `visit`, until that answers false.
    template <class Visit>
    void Walk(TDateTime from, TDateTime to, SpanMode mode, const Selection& selection, Visit visit) const;
    void Collect(std::vector<tShiftData>& shifts, TDateTime from, TDateTime to, SpanMode mode,
                 const Selection& selection) const;
    int Load(TShiftList& list, TDateTime from, TDateTime to, SpanMode mode, const Selection& selection) const;
};

}  // namespace hv
