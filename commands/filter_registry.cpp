/*
 * Keeps the shared list of schedule filters, which it refers to by pointer, and owns just the one
 * that selects everything.
 */
#include "commands/filter_registry.h"

#include <memory>

namespace hv {
namespace {

TSchedFilterList registry;
std::unique_ptr<TSchedFilter> allFilter;

}  // namespace

std::int16_t RegisterSchedFilter(TSchedFilter& filter) {
    // Counts up from 0 to the first gap: with 0, 1 and 3 taken, the new filter gets 2.
    std::int16_t handle = 0;
    while (registry.FindHandle(handle)) ++handle;
    filter.handle = handle;
    registry.Insert(&filter);
    return handle;
}

void UnregisterSchedFilter(std::int16_t handle) {
    TSchedFilter* filter = registry.FindHandle(handle);
    if (!filter) InternalError();
    registry.Remove(handle);
    filter->handle = TSchedFilter::kNoHandle;
}

const TSchedFilterList& RegisteredSchedFilters() {
    return registry;
}

void CreateAllFilter() {
    // Makes a repeated call harmless: the old filter leaves the registry before it is replaced.
    DestroyAllFilter();
    allFilter = std::make_unique<TSchedFilter>();
    RegisterSchedFilter(*allFilter);
}

void DestroyAllFilter() {
    // The registry holds a bare pointer, so the filter must be taken out before it is deleted.
    if (allFilter) UnregisterSchedFilter(allFilter->handle);
    allFilter.reset();
}

}  // namespace hv
