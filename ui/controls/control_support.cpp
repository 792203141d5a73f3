/*
 * Holds what several controls share: reporting a value to the parent, with or without a check for
 * an opened box, and moving the focus by arrow keys within a group.
 */
#include "ui/controls/control_support.h"

#include <algorithm>
#include <vector>

#include "core/services/prompts.h"
#include "ui/view.h"

namespace hv {

void ReportToParent(kit::Object& control, int value) {
    if (control.Parent()) SendControlCommand(*control.Parent(), value, &control);
}

bool ReportHeldToParent(kit::Object& control, int value) {
    const bool shownBefore = GetMessageShownFlag();
    // Cleared first, so that a set flag afterwards can only come from this report. The earlier
    // state is merged back in below, so a box shown before is not forgotten.
    SetMessageShownFlag(false);
    ReportToParent(control, value);
    const bool shown = GetMessageShownFlag();
    SetMessageShownFlag(shownBefore || shown);
    return !shown;
}

bool MoveFocusInGroup(kit::Object& control, Key key, const std::function<bool(const kit::Object&)>& belongs) {
    const bool backwards = key == Key::Up || key == Key::Left;
    if (!control.Parent() || (!backwards && key != Key::Down && key != Key::Right)) return false;

    std::vector<kit::Object*> group;
    for (const auto& sibling : control.Parent()->Children()) {
        // The control itself joins without any test, so the search below finds it. If it is alone,
        // it gets the focus again.
        if (sibling.get() == &control || (belongs(*sibling) && sibling->IsEnabled() && sibling->IsVisible()))
            group.push_back(sibling.get());
    }
    if (backwards) std::ranges::reverse(group);
    const auto next = std::ranges::find(group, &control) + 1;
    (next == group.end() ? group.front() : *next)->SetFocus();
    return true;
}

}  // namespace hv
