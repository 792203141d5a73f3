/*
 * Gives tests a view that reports what happens to it, as text in a shared journal or through
 * functions the test supplies. The watch bits choose which kinds of event are written, and every
 * entry starts with the view's name, so several views can share one journal. Overrides that have
 * both write the entry first and call the function afterwards.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/view.h"

namespace hv::test {

/// What happened, in order.
class Journal {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    /// The entries since the last call, with commas between them.
    std::string Take() {
        // Entries are moved out before they are joined, so the journal is empty for the next call.
        // "a" and "b" give "a, b", and an empty journal gives "".
        std::string all;
        for (const std::string& entry : std::exchange(entries_, {})) all += (all.empty() ? "" : ", ") + entry;
        return all;
    }

private:
    std::vector<std::string> entries_;
};

/// A view whose handlers a test supplies, or has written to a journal.
class ProbeView : public TView {
public:
    // Single bits, to be combined with | in the constructor's watch argument; 0 writes nothing.
    enum Watch : unsigned { kMouse = 1, kFocus = 2, kKeys = 4, kLoop = 8 };

    ProbeView(std::string name, const Rect& bounds, Journal& journal, unsigned watch = 0)
        : TView(bounds), journal_(journal), watch_(watch) {
        SetName(std::move(name));
    }

    using TView::AllowDoubleClicks;

    // Without this function the base class decides whether the focus may leave.
    std::function<bool(const kit::Object*)> mayLeave;
    std::function<bool(const tKitEvent&)> keyDown;
    std::function<void(const Rect&)> paint;
    std::function<void()> mouseDown;
    std::function<void()> idle;
    std::function<void(const Scroll&)> scrolled;

protected:
    void OnMouseDown(const MouseEvent& mouse) override {
        Note(kMouse, "down " + std::to_string(mouse.point.x) + "/" + std::to_string(mouse.point.y));
        if (mouseDown) mouseDown();
    }
    void OnMouseDrag(const MouseEvent& mouse) override {
        Note(kMouse, "drag " + std::to_string(mouse.point.x));
    }
    void OnMouseUp(const MouseEvent&) override { Note(kMouse, "up"); }
    void OnDoubleClick(const MouseEvent&) override { Note(kMouse, "double"); }
    void OnCurrent(bool current) override { Note(kFocus, current ? "entered" : "left"); }
    void OnFocusGained(kit::Object*) override { Note(kFocus, "focused"); }
    void OnFocusLost(kit::Object*) override { Note(kFocus, "unfocused"); }
    // Returns false while no function is set, which leaves the key unhandled.
    bool OnKeyDown(const tKitEvent& event) override { return keyDown && keyDown(event); }
    // Counts as handled only if keys are watched; the Space handler does the same.
    bool OnMoveKeyReleased() override { return Note(kKeys, "released"); }
    bool OnSpaceKey() override { return Note(kKeys, "space"); }
    void OnEnterKey() override { Note(kKeys, "enter"); }
    void OnEscapeKey() override { Note(kKeys, "escape"); }
    void OnTimer(int id) override { Note(kLoop, "timer " + std::to_string(id)); }
    void Notify(const ChangeNote&) override { Note(kLoop, "note"); }
    void Idle() override {
        Note(kLoop, "idle");
        if (idle) idle();
    }
    void OnScrollVert(const Scroll& scroll) override { scrolled(scroll); }
    bool MayLeave(const kit::LeaveQuery& query) override {
        return mayLeave ? mayLeave(query.target) : TView::MayLeave(query);
    }
    void Paint(const Rect& area) override {
        // The base class paints first, so what the function draws lies on top.
        TView::Paint(area);
        if (paint) paint(area);
    }

private:
    // Returns whether the kind is watched, which the key handlers pass on as their answer.
    bool Note(Watch kind, const std::string& what) {
        if ((watch_ & kind) != 0) journal_.Add(Name() + " " + what);
        return (watch_ & kind) != 0;
    }

    Journal& journal_;
    unsigned watch_;
};

}  // namespace hv::test
