#pragma once

#include <optional>

#include "core/db/filter.h"

namespace hv::kit {
class Object;
}

namespace hv {

/// Turns what the user does with the five menus of a filter into the filter that they want.
class FilterChoice {
public:
    /// For a window's `ControlCommand`. Nothing for another control, or if the filter stays as it is. The
    /// entry that asks to choose people is put back, and waits for `OnIdle`.
    std::optional<TFilter> OnControl(const TFilter& current, int value, kit::Object* control);

    /// For its `Idle`: runs the Choose People dialog if that was asked for. Nothing unless people were
    /// chosen.
    std::optional<TFilter> OnIdle(const TFilter& current);

private:
    bool choosePeople_ = false;
};

}  // namespace hv
