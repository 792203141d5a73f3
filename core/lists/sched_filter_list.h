#pragma once

#include "core/db/sched_filter.h"
#include "core/lists/list.h"

namespace hv {

/// Filters, which it does not own, in the order of their handles.
class TSchedFilterList : public TList<TSchedFilter*> {
public:
    /// Null if no filter has the handle.
    TSchedFilter* FindHandle(std::int16_t handle) const {
        TSchedFilter* const* filter = Found(SearchKey(handle));
        return filter ? *filter : nullptr;
    }

    /// It is an internal error if no filter has the handle.
    void Remove(std::int16_t handle) {
        if (!RemoveFound(SearchKey(handle))) InternalError();
    }

private:
    int Compare(TSchedFilter* const& added, TSchedFilter* const& present) const override {
        return added->handle - present->handle;
    }
    std::int64_t KeyOf(TSchedFilter* const& filter) const override { return filter->handle; }
};

}  // namespace hv
