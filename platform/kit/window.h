#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kit/canvas.h"
#include "platform/kit/object.h"

namespace hv::kit {

/// The look and manner of a top-level window.
enum class WindowStyle : std::uint8_t {
    Resizable,  ///< Title, sizing border, and minimise, maximise and close boxes.
    Dialog,     ///< Title and close box, no system menu; fixed in size; stays above the window before it.
    Bare,       ///< As a dialog, but with no title or border.
    Tool,       ///< Stays on top, opens without taking the keyboard, is never the active window, and is
                ///< usable beside a modal window.
};

/// A self-drawn object that may hold other objects. It owns them, and their order is the Tab order.
class Window : public Object {
public:
    explicit Window(const Rect& bounds = {});
    ~Window() override;

    EventType Event(const tKitEvent& event) override;

    // Children.

    /// Makes a child: `auto& ok = Add<TButton>(...)`.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <typename T>
    T& Add(std::unique_ptr<T> child) {
        T& added = *child;
        AddChild(std::move(child));
        return added;
    }
    /// Takes a child off the screen and hands it over. If the focus was in it, the child is not told and
    /// this window gets it.
    std::unique_ptr<Object> Remove(Object& child);
    /// Removes a child now and deletes it later, which is safe inside the child's own handler.
    void Destroy(Object& child) { DeleteLater(Remove(child)); }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    /// The children as they are now, for a walk during which some may be added or deleted.
    std::vector<ObjectRef> ChildRefs() const;
    /// The window and all its descendants, each before its children.
    std::vector<Object*> Subtree();
    /// The first object of a name among this window and its descendants, or null.
    Object* Find(std::string_view name);

    /// The child that has the focus in it, or had it last; may be null.
    Object* CurrentChild() const { return currentChild_; }
    /// The innermost current object: the one with the focus, or to which it will return.
    Object& InnermostCurrent();
    /// The window that gets input while this top-level window is in front: itself, unless it is a frame
    /// around document windows, which answers the active one or null.
    virtual Window* InputWindow() { return this; }

    // Painting.

    /// Has an area, or the whole window, painted when the event queue is next empty.
    void Invalidate(const Rect& area);
    void Invalidate() { Invalidate(LocalRect()); }
    /// The same for the window and every window inside it.
    void InvalidateAll();
    /// Paints what is invalid now.
    void Update();
    /// The same for the window and every window inside it.
    void UpdateAll();
    /// Copies an area to another place. What was invalid in it is invalid there.
    void MoveArea(const Rect& area, Point to);
    /// The backing image, to draw on at any time. It comes without a clip.
    Canvas& Display();

    // As a top-level window.

    void SetTitle(std::string_view title);
    std::string Title() const;
    void SetIcon(const Bitmap& icon);
    /// Chooses the style before the window is opened; at first it is `Dialog`.
    void SetStyle(WindowStyle style) { style_ = style; }
    WindowStyle Style() const { return style_; }
    /// The top-level window with the border and title that the desktop puts around it, by their pinned sizes.
    Rect OuterBounds() const;
    void CentreOnScreen();
    /// Keeps an open `Tool` window above the windows of other programs, or lets it go behind them.
    void SetTopmost(bool topmost);

protected:
    /// Paints an invalid area. The base fills it light gray.
    virtual void Render(const Rect& area);
    /// The user asks to close this top-level window. The base closes it.
    virtual void OnCloseRequest();
    /// This top-level window came to the front.
    virtual void OnActivate() {}

    bool MayLeave(const LeaveQuery& query) override;
    /// Works the window's own vertical scroll bar, if it has one.
    bool OnWheel(int lines) override;

private:
    friend class Focus;
    friend class WindowManager;

    void AddChild(std::unique_ptr<Object> child);

    std::vector<std::unique_ptr<Object>> children_;
    Object* currentChild_ = nullptr;
    ObjectRef formerFocus_;  ///< In a document or modal window: what had the focus before what has it now.
    std::vector<Rect> invalid_;
    WindowStyle style_ = WindowStyle::Dialog;
};

}  // namespace hv::kit
