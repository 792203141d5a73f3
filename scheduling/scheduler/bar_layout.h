#pragma once

#include <cstdint>

#include "scheduling/scheduler/bar_array.h"

// Which lane each of the Scheduler's bars is in.
namespace hv {

class TShiftList;

/// What takes up room in the lanes. A break that shows inside its shift's bar takes none.
enum class BarsOf : std::uint8_t { Shifts, Breaks };

/// Packs the bars of these shifts into as few lanes as possible.
TBarArray PackBars(const TShiftList& shifts, BarsOf kind);

/// Follows a change that `shifts` has taken in already. Where it can, it leaves a bar in its lane and puts a
/// new one next to that of the shift before it. After a change of very many shifts it packs afresh.
void UpdateBars(TBarArray& bars, const TShiftList& shifts, const TShiftList& changed, BarsOf kind);

}  // namespace hv
