#pragma once

// The Qt side of the kit's objects, for the files of platform/ and for test drivers.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/kit/object.h"

class QDialog;
class QTimer;

namespace hv::kit {

struct Object::Native {
    /// Takes over a widget without a parent.
    explicit Native(QWidget* ownWidget) : widget(ownWidget) {}

    QPointer<QWidget> widget;
    QPointer<QWidget> host;  ///< See `qt::SetHost`.
    std::map<int, QPointer<QTimer>> timers;
};

namespace qt {

/// The widget that shows an object. That of a `Window` copies the backing image and may have Qt children.
QWidget& WidgetOf(const Object& object);
/// The object's host if it has one, else its widget.
QWidget& OuterWidgetOf(const Object& object);
/// The innermost object whose widget or host is a widget or contains it; null for a foreign widget.
Object* ObjectOf(const QWidget* widget);
/// The widget of the front window, as the parent for a Qt dialog; null when no window is open.
QWidget* FrontWidget();
/// Runs a dialog of Qt's over the front window, placed apart from the tool windows while it shows
/// (`WindowManager::OpenSystemDialog`). Answers what `exec` does.
int RunSystemDialog(QDialog& dialog);

/// Gives an object a widget around its own, such as a QMdiSubWindow or a QMainWindow, before the object is
/// added or opened. The caller puts the object's widget into the host, and the host into its Qt parent. The
/// object owns the host and shows, hides and titles it. Presses on the host are `WM_NCLBUTTONDOWN` for the
/// object (leave query and focus first), closing it is only `WM_CLOSE`, moving it `WM_MOVE`. `Bounds` stays
/// the rectangle of the inner widget, and `KEV_SIZE` is queued when Qt changes its size.
void SetHost(Object& object, QWidget* host);

/// Runs program code that Qt called. An error is kept, any open menu or Qt dialog is closed, and the error is
/// thrown again by the program's own loop. Prefer queueing an event, which needs none of this.
void Guarded(const std::function<void()>& code) noexcept;
/// Throws the kept error, if there is one. Call it after running a Qt loop, such as a dialog's `exec`.
void RethrowKeptError();

}  // namespace qt
}  // namespace hv::kit
