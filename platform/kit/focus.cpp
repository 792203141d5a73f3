/*
 * Keeps two records of the focus and brings them into line. The path through currentChild_ says
 * where the focus should be, while the flags current_ and hasFocus_ say what the objects have been
 * told. Place sets the path at once, and Announce then closes the gap one event at a time.
 * Resolve, NextStop and MoveOut choose a target by reachability and Tab order.
 */
#include "platform/kit/focus.h"

#include <algorithm>

#include "platform/kit/qt/loop.h"

namespace hv::kit {
namespace {

Object& EndOfPath(Object& object) {
    auto* window = dynamic_cast<Window*>(&object);
    return window ? window->InnermostCurrent() : object;
}

/// The child of `ancestor` that holds `descendant`.
Object& StepTowards(const Object& ancestor, Object& descendant) {
    // The climb ends only at a direct child, so the descendant must lie below the ancestor and not
    // be the ancestor itself.
    Object* step = &descendant;
    while (step->Parent() != &ancestor) step = step->Parent();
    return *step;
}

bool IsStopOf(Object& object, const Object& owner) {
    return object.IsTabStop() && &object.OwningWindow() == &owner && Focus::IsReachable(object);
}

}  // namespace

void Focus::Place(Object& object, Object& leaf) {
    // Reads the old path, so it must run before the loop changes it.
    RememberFormer(leaf);
    if (auto* window = dynamic_cast<Window*>(&leaf)) window->currentChild_ = nullptr;
    const Object* boundary = object.parent_ ? &object.parent_->OwningWindow() : &object;
    // Gathered here and sent after the whole path is set and announced, so that no handler sees it
    // half changed.
    std::vector<tKitEvent> changes;
    for (Object* step = &leaf; step != boundary; step = step->parent_)
        if (std::exchange(step->parent_->currentChild_, step) != step && step->created_)
            changes.push_back({.type = KEV_MAKE_CURRENT, .window = step->parent_, .object = step});

    Announce(object.Top());
    for (const tKitEvent& change : changes)
        if (change.window) change.window->Event(change);
}

Object& Focus::Resolve(Object& object) {
    auto* window = dynamic_cast<Window*>(&object);
    if (!window) return object;
    if (window->currentChild_ && IsReachable(*window->currentChild_)) return Resolve(*window->currentChild_);
    for (Object* candidate : window->Subtree())
        if (IsStopOf(*candidate, window->OwningWindow())) return *candidate;
    return object;
}

Object* Focus::NextStop(Object& from, bool forwards) {
    auto* owner = dynamic_cast<Window*>(&from.OwningWindow());
    if (!owner) return nullptr;
    std::vector<Object*> order = owner->Subtree();
    if (!forwards) std::ranges::reverse(order);
    // Putting `from` first makes the search wrap: in the order A B C D, starting at C, it tries D,
    // then A and B; backwards it tries B, A and D. Whatever contains `from` is skipped.
    std::ranges::rotate(order, std::ranges::find(order, &from));
    const auto found = std::ranges::find_if(
        order, [&](Object* object) { return !object->Contains(&from) && IsStopOf(*object, *owner); });
    return found == order.end() ? nullptr : *found;
}

bool Focus::IsReachable(const Object& object) {
    for (const Object* step = &object; step; step = step->parent_)
        if (!step->enabled_ || !step->visible_ || step->HasFlag(UF_SKIP_FOCUS)) return false;
    return true;
}

void Focus::MoveOut(Object& object) {
    if (!object.current_ || &object.OwningWindow() == &object) return;
    Object* next = Former(object);
    if (!next) next = NextStop(EndOfPath(object), true);
    (next ? *next : object.OwningWindow()).TakeFocus();
}

void Focus::RememberFormer(Object& leaf) {
    auto* owner = dynamic_cast<Window*>(&leaf.OwningWindow());
    if (!owner || owner == &leaf || !owner->current_) return;
    Object& now = EndOfPath(*owner);
    if (&now != &leaf && &now != owner) owner->formerFocus_ = &now;
}

Object* Focus::Former(Object& object) {
    auto* owner = dynamic_cast<Window*>(&object.OwningWindow());
    Object* former = owner ? owner->formerFocus_.Get() : nullptr;
    // A window without a parent gives no former focus, which sends MoveOut on to the next Tab
    // stop.
    if (!former || !owner->Parent() || object.Contains(former) || &former->OwningWindow() != owner ||
        !IsReachable(*former))
        return nullptr;
    return former;
}

void Focus::Announce(Object& topLevel) {
    ObjectRef former;
    // Each pass reads both records afresh and sends at most one event. When the focus goes from a
    // in panel P to b in panel Q, a loses the focus, a and then P are told they are no longer
    // current, Q and then b that they are, and last b gets the focus.
    for (const ObjectRef top = &topLevel; top && top->created_;) {
        Object& wanted = EndOfPath(*top.Get());
        Object* told = InnermostAnnounced(*top.Get());
        if (told == &wanted) {
            // The flags change before each event goes out, so an announcement started by a handler
            // carries on from there. This one then finds the work done and returns.
            if (std::exchange(wanted.hasFocus_, true)) return;
            qt::SyncFocus();
            wanted.Event({.type = WM_SETFOCUS, .window = &wanted, .object = former});
        } else if (told && told->hasFocus_) {
            told->hasFocus_ = false;
            former = told;
            told->Event({.type = WM_KILLFOCUS, .window = told, .object = &wanted});
        } else if (told && !told->Contains(&wanted)) {
            told->current_ = false;
            told->Event({.type = KEV_NOT_CURRENT, .window = told});
        } else {
            Object& entered = told ? StepTowards(*told, wanted) : *top.Get();
            entered.current_ = true;
            entered.Event({.type = KEV_CURRENT, .window = &entered});
        }
    }
}

Object* Focus::InnermostAnnounced(Object& object) {
    if (!object.current_) return nullptr;
    if (auto* window = dynamic_cast<Window*>(&object))
        for (const auto& child : window->children_)
            if (child->current_) return InnermostAnnounced(*child);
    return &object;
}

}  // namespace hv::kit
