#pragma once

#include <string_view>

#include "platform/kit/geometry.h"

namespace hv::kit {

class Window;

/// The title bar, boxes and border around a document window. The window's own area is what lies inside them.
class MdiChild {
public:
    /// The window has no parent yet. This is one of its members.
    explicit MdiChild(Window& window);

    /// The outer rectangle, in the document area.
    Rect Placement() const;
    void Place(const Rect& placement);
    /// The outer size less the inner one.
    Size Decoration() const;
    /// Sets the outer size for good, and takes the maximise box away.
    void FixSize(Size outer);

    /// Sets the short title that shows while the window is minimised.
    void SetMinimisedTitle(std::string_view title);
    bool IsMinimised() const;
    bool IsMaximised() const;
    /// Makes the window neither.
    void Restore();
    /// Puts the window behind the others.
    void Lower();

private:
    Window& window_;
};

}  // namespace hv::kit
