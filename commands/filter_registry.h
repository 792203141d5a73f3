#pragma once

#include <cstdint>

#include "core/lists/sched_filter_list.h"

// The filters of the open schedule views. `NOTE_HOURS_TOTALS_CHANGED` carries, for each of them, what an edit
// changed in its weekly totals; the filter's handle stands in the place of the person.
namespace hv {

/// Gives the filter the lowest free handle and returns that. The filter must stay where it is until it is
/// unregistered; a shift command unregisters its own when it is destroyed.
std::int16_t RegisterSchedFilter(TSchedFilter& filter);

/// It is an internal error if no filter has the handle.
void UnregisterSchedFilter(std::int16_t handle);

const TSchedFilterList& RegisteredSchedFilters();

/// The filter that selects everything is registered from start-up, when it gets handle 0, to shutdown.
void CreateAllFilter();
void DestroyAllFilter();

}  // namespace hv
