#pragma once

#include <vector>

#include "platform/kit/menu_item.h"

namespace hv::kit {

class Window;

/// The menu bar of a top-level window, above the window's own area. Before a pull-down opens, the window is
/// sent `EV_COMMAND` with the pull-down's id, to bring its items up to date; `EV_LEAVE_REFUSED` keeps it
/// shut. A chosen item queues `EV_COMMAND` with its id and payload.
class MenuBar {
public:
    /// The window is not open yet. The bar is one of its members.
    MenuBar(Window& window, std::vector<MenuItem> pullDowns);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    int PullDownCount() const { return static_cast<int>(pullDowns_.size()); }
    MenuItem& PullDown(int index) { return pullDowns_.at(index); }
    void EnablePullDown(int index, bool enabled = true);

    /// The rectangle of the window with its bar on the screen, as `Place` takes it.
    Rect Placement() const;
    void Place(const Rect& placement);
    bool IsWindowMinimised() const;

private:
    void OnOpening(int index);

    Window& window_;
    std::vector<MenuItem> pullDowns_;
};

}  // namespace hv::kit
