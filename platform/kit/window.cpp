/*
 * Draws windows into backing images and keeps their children; Qt merely copies the images to the
 * screen. Invalidate gathers areas, Update turns them into KEV_REDRAW events, Event hands these to
 * Render, and qt::FlushCanvases then asks Qt to repaint the pixels that changed. AddChild and
 * Remove keep the owning list, the parent pointers and Qt's widget tree in step. Handlers may
 * delete objects, so a walk that runs them holds ObjectRefs instead of plain pointers.
 */
#include "platform/kit/window.h"

#include <QPaintEvent>
#include <QWindow>
#include <algorithm>
#include <unordered_set>

#include "platform/kit/focus.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/qt/surface.h"
#include "platform/kit/scroll_bar.h"
#include "platform/kit/window_manager.h"

namespace hv::kit {
namespace {

/// More invalid areas than this are painted as one.
constexpr std::size_t kMaxInvalidAreas = 8;

/// Shows a backing image. No code of the program runs when Qt paints it.
class CanvasWidget : public QWidget {
public:
    // The constructor and destructor keep this equal to the set of living widgets, so
    // FlushCanvases can walk it without tracking windows.
    static inline std::unordered_set<CanvasWidget*> all;

    CanvasWidget() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoMousePropagation);
        all.insert(this);
    }
    ~CanvasWidget() override { all.erase(this); }

    Canvas canvas;

protected:
    void paintEvent(QPaintEvent* event) override {
        const Canvas::Surface& surface = canvas.Backing();
        QPainter painter(this);
        // Display() is what resizes the image, so after a resize the widget can be larger than it.
        // Because of WA_OpaquePaintEvent Qt clears nothing, and the uncovered part would show old
        // pixels.
        if (!qt::ToQt(Rect::At({}, surface.size)).contains(event->rect()))
            painter.fillRect(event->rect(), qt::ToQt(Colour::LightGray));
        painter.drawImage(0, 0, surface.image);
    }

    // What a control leaves over must not rise to Qt's containers, which have keys of their own.
    void keyPressEvent(QKeyEvent*) override {}
    void keyReleaseEvent(QKeyEvent*) override {}
    bool focusNextPrevChild(bool) override { return false; }
};

void CollectSubtree(Object& object, std::vector<Object*>& objects) {
    objects.push_back(&object);
    if (const auto* window = dynamic_cast<Window*>(&object))
        for (const auto& child : window->Children()) CollectSubtree(*child, objects);
}

}  // namespace

Window::Window(const Rect& bounds) : Object(std::make_unique<Native>(new CanvasWidget)) {
    SetBounds(bounds);
}

Window::~Window() {
    // The manager drops its entry before anything is taken apart. There may be no manager any
    // more, or none yet.
    if (WindowManager* manager = WindowManager::Instance()) manager->Close(*this);
    Uncreate();
    currentChild_ = nullptr;
    while (!children_.empty()) {
        // The child leaves the list before it is deleted at the end of the loop body, so code that
        // its destructor runs does not find it in children_.
        const std::unique_ptr<Object> child = std::move(children_.back());
        children_.pop_back();
    }
}

EventType Window::Event(const tKitEvent& event) {
    switch (event.type) {
        case KEV_SIZE: Invalidate(); return Object::Event(event);
        case KEV_REDRAW: {
            // Without a payload the whole window is painted.
            const auto* area = event.payload.As<Rect>();
            Render(area ? *area : LocalRect());
            break;
        }
        case WM_CLOSE: OnCloseRequest(); break;
        case WM_ACTIVATE: OnActivate(); break;
        default: return Object::Event(event);
    }
    return event.type;
}

void Window::AddChild(std::unique_ptr<Object> added) {
    Object& child = *children_.emplace_back(std::move(added));
    child.parent_ = this;
    if (!child.native_->host) {
        QWidget& widget = qt::WidgetOf(child);
        // Qt moves a widget to (0, 0) and hides it when its parent changes. The geometry is
        // therefore put back here, and the visibility is set below from the child's own flag.
        const QRect geometry = widget.geometry();
        widget.setParent(&qt::WidgetOf(*this));
        widget.setGeometry(geometry);
    }
    qt::OuterWidgetOf(child).setVisible(child.visible_);
    if (created_) child.Create();
}

std::unique_ptr<Object> Window::Remove(Object& child) {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Object>::get);
    if (found == children_.end()) return nullptr;
    std::unique_ptr<Object> removed = std::move(*found);
    children_.erase(found);
    // The links to the child are cut before it is uncreated and hidden, so what those steps set
    // off no longer reaches it through this window. The focus is announced last, when the tree is
    // settled.
    if (currentChild_ == &child) currentChild_ = nullptr;
    child.parent_ = nullptr;
    child.Uncreate();
    qt::OuterWidgetOf(child).hide();
    if (!child.native_->host) qt::WidgetOf(child).setParent(nullptr);
    Focus::Announce(Top());
    return removed;
}

std::vector<ObjectRef> Window::ChildRefs() const {
    std::vector<ObjectRef> refs;
    refs.reserve(children_.size());
    for (const auto& child : children_) refs.emplace_back(child.get());
    return refs;
}

std::vector<Object*> Window::Subtree() {
    std::vector<Object*> objects;
    CollectSubtree(*this, objects);
    return objects;
}

Object* Window::Find(std::string_view name) {
    for (Object* object : Subtree())
        if (object->Name() == name) return object;
    return nullptr;
}

Object& Window::InnermostCurrent() {
    if (auto* window = dynamic_cast<Window*>(currentChild_)) return window->InnermostCurrent();
    return currentChild_ ? *currentChild_ : *this;
}

void Window::Invalidate(const Rect& area) {
    Rect added = area.Intersected(LocalRect());
    if (added.IsEmpty()) return;
    // With eight areas waiting, the next one swallows them all and a single area remains.
    const bool mergeAll = invalid_.size() >= kMaxInvalidAreas;
    std::erase_if(invalid_, [&](const Rect& other) {
        // Shrinking by -1 grows the area by a pixel on each side, so areas that merely touch are
        // joined too: columns 0 to 9 and 10 to 19 in the same rows become 0 to 19.
        if (!mergeAll && !other.Overlaps(added.Shrunk(-1))) return false;
        added = added.United(other);
        return true;
    });
    invalid_.push_back(added);
}

void Window::InvalidateAll() {
    for (Object* object : Subtree())
        if (auto* window = dynamic_cast<Window*>(object)) window->Invalidate();
}

void Window::Update() {
    if (invalid_.empty() || !IsShown()) return;
    // The list is emptied before painting, so an area that Render invalidates waits for the next
    // round. Areas are cut again because the window may have shrunk since they were added.
    for (const Rect& area : std::exchange(invalid_, {}))
        Event({.type = KEV_REDRAW, .window = this, .payload = Payload::Of(area.Intersected(LocalRect()))});
}

void Window::UpdateAll() {
    // Painting runs program code that may delete windows further on in the walk, so the stale ones
    // are gathered as references first.
    std::vector<ObjectRef> stale;
    for (Object* object : Subtree())
        if (const auto* window = dynamic_cast<Window*>(object); window && !window->invalid_.empty())
            stale.emplace_back(window);
    for (const ObjectRef& window : stale)
        if (window) static_cast<Window*>(window.Get())->Update();
}

void Window::MoveArea(const Rect& area, Point to) {
    Display().MoveArea(area, to);
    // The walk needs a copy because Invalidate rewrites invalid_. When rows 10 to 19 move to row
    // 0, a stale part in rows 12 to 14 becomes invalid in rows 2 to 4 as well.
    for (const Rect& stale : std::vector(invalid_))
        if (stale.Overlaps(area)) Invalidate(stale.Intersected(area).Moved(to - area.TopLeft()));
}

Canvas& Window::Display() {
    auto& widget = static_cast<CanvasWidget&>(qt::WidgetOf(*this));
    // The image follows the widget's size and pixel ratio at each call, so a caller should fetch
    // the canvas anew after a resize.
    widget.canvas.Resize({widget.width(), widget.height()}, widget.devicePixelRatio());
    widget.canvas.SetClip(std::nullopt);
    return widget.canvas;
}

void Window::SetTitle(std::string_view title) {
    qt::OuterWidgetOf(*this).setWindowTitle(qt::ToQt(title));
}

std::string Window::Title() const {
    return qt::FromQt(qt::OuterWidgetOf(*this).windowTitle());
}

void Window::SetIcon(const Bitmap& icon) {
    qt::OuterWidgetOf(*this).setWindowIcon(QPixmap::fromImage(qt::ToQt(icon)));
}

Rect Window::OuterBounds() const {
    return style_ == WindowStyle::Bare ? Bounds() : FramedBounds(Bounds());
}

void Window::CentreOnScreen() {
    const Rect screen = ScreenArea();
    // A window larger than the screen starts at the screen's top left corner instead of at a
    // negative offset. One 400 wide on a screen 1000 wide starts 300 from the left.
    MoveTo(screen.left + std::max(screen.Width() - Width(), 0) / 2,
           screen.top + std::max(screen.Height() - Height(), 0) / 2);
}

void Window::SetTopmost(bool topmost) {
    if (QWindow* handle = qt::OuterWidgetOf(*this).windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

void Window::Render(const Rect& area) {
    Display().FillRect(area, Colour::LightGray);
}

void Window::OnCloseRequest() {
    WindowManager::Instance()->Close(*this);
}

bool Window::MayLeave(const LeaveQuery& query) {
    // The question passes down the chain of current children; siblings outside it are not asked.
    return !currentChild_ || currentChild_->AskLeave(query);
}

bool Window::OnWheel(int lines) {
    for (const auto& child : children_) {
        auto* bar = dynamic_cast<ScrollBar*>(child.get());
        if (!bar || bar->Direction() != Orientation::Vertical || !bar->IsEnabled()) continue;
        const ObjectRef alive = bar;
        // The leave query can delete the bar, hence the second check. 1LL makes the product 64
        // bits wide, so a large step cannot overflow. Even a refused query counts as handled,
        // which keeps the wheel from going on to an outer window.
        if (lines != 0 && WindowManager::Instance()->MayLeaveFor(bar) && alive)
            bar->RequestPosition(bar->ScrollData().position + 1LL * lines * bar->ScrollData().lineStep);
        return true;
    }
    return false;
}

void qt::FlushCanvases() {
    for (CanvasWidget* widget : CanvasWidget::all)
        if (const Rect changed = widget->canvas.TakeChangedArea(); !changed.IsEmpty())
            widget->update(ToQt(changed));
}

}  // namespace hv::kit
