#pragma once

#include "platform/kit/window.h"

namespace hv::kit {

/// Moves the focus about the object tree, for the kit's own classes. Each window names its current child, and
/// the focus is where that path ends; the objects are told of a new path one at a time, so a handler may
/// move the focus again.
class Focus {
public:
    /// Makes `leaf` the end of the path that runs through `object`, as far out as the document window
    /// around that.
    static void Place(Object& object, Object& leaf);
    /// Where the focus ends up when it is given to an object.
    static Object& Resolve(Object& object);
    /// The Tab stop after or before an object in its document or modal window; null when there is no other.
    static Object* NextStop(Object& from, bool forwards);
    /// Whether the object, and every window around it, can take the focus.
    static bool IsReachable(const Object& object);
    /// Takes the focus out of an object that can no longer have it. In a document window, where the user
    /// works in a view and turns to a control now and then, it goes back to what had it before if that can
    /// have it; otherwise, as in a dialog, on to the next Tab stop.
    static void MoveOut(Object& object);
    /// Tells the objects of an open top-level window where its focus has gone.
    static void Announce(Object& top);

private:
    static Object* InnermostAnnounced(Object& top);
    /// Notes where the focus is in the window around `leaf`, as it is about to go there.
    static void RememberFormer(Object& leaf);
    static Object* Former(Object& object);
};

}  // namespace hv::kit
