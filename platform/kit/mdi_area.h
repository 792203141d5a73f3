#pragma once

#include <memory>

#include "platform/kit/geometry.h"

namespace hv::kit {

class Window;

/// The part of a frame in which its document windows lie. It only shows them: the frame owns them as its
/// children and says which one is active.
class MdiArea {
public:
    /// This is one of the frame's members.
    explicit MdiArea(Window& frame);
    ~MdiArea();

    void SetBounds(const Rect& bounds);
    Size Extent() const;

    /// Takes in a window with an `MdiChild`, before that is added to the frame.
    void Insert(Window& document);
    /// Lets go of it, before it is removed from the frame.
    void Remove(Window& document);
    /// Puts a window in front, with the active title bar. With null there is none.
    void ShowActive(Window* document);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hv::kit
