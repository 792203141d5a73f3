#pragma once

#include <functional>

#include "ui/kit_types.h"

// What several kinds of control do alike.
namespace hv {

/// Gives the control's parent, if it has one, a value for `TView::ControlCommand`.
void ReportToParent(kit::Object& control, int value);

/// `ReportToParent` for a control that repeats while it is held. False when the parent opened a box, which
/// takes the release away from the control: the repeat must end.
bool ReportHeldToParent(kit::Object& control, int value);

/// For an arrow key, moves the focus to the previous or next enabled sibling that `belongs` to the control's
/// group, wrapping around. False for any other key.
bool MoveFocusInGroup(kit::Object& control, Key key, const std::function<bool(const kit::Object&)>& belongs);

/// The same in the group of all siblings of a class.
template <typename Member>
bool MoveFocusAmong(kit::Object& control, Key key) {
    return MoveFocusInGroup(control, key,
                            [](const kit::Object& other) { return dynamic_cast<const Member*>(&other); });
}

}  // namespace hv
