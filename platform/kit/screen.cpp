/*
 * Covers mouse pointers, the screen's size, the beep and the clipboard by way of Qt's
 * application-wide services. Pointer art set by the program replaces Qt's standard shapes, and the
 * busy pointer is worked out from the program's wish and whether a box is open.
 */
#include "platform/kit/screen.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScreen>
#include <map>

#include "platform/kit/clipboard.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window_manager.h"

namespace hv::kit {
namespace {

std::map<MouseImage, QCursor> ownPointers;
// What the program asked for, not what shows: it stays true while an open box suppresses the busy
// pointer.
bool busy = false;
int beeps = 0;

QCursor PointerOf(MouseImage image) {
    if (const auto own = ownPointers.find(image); own != ownPointers.end()) return own->second;
    switch (image) {
        case MouseImage::Text: return Qt::IBeamCursor;
        case MouseImage::SizeVertical: return Qt::SizeVerCursor;
        case MouseImage::SizeHorizontal: return Qt::SizeHorCursor;
        case MouseImage::LeftEdge:
        case MouseImage::RightEdge: return Qt::SplitHCursor;
        case MouseImage::Arrow: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void Object::SetMouseImage(MouseImage image) {
    native_->widget->setCursor(PointerOf(image));
}

void SetMouseImageArt(MouseImage image, const Bitmap& picture, Point hotSpot) {
    // An empty picture leaves the current pointer in place. Widgets hold their own cursor, so new
    // art reaches them at their next `SetMouseImage`.
    if (!picture.IsEmpty())
        ownPointers[image] = QCursor(QPixmap::fromImage(qt::ToQt(picture)), hotSpot.x, hotSpot.y);
}

void ShowBusyPointer(bool on) {
    busy = on;
    qt::SyncBusyPointer();
}

void qt::SyncBusyPointer() {
    const WindowManager* manager = WindowManager::Instance();
    const bool wanted = busy && !(manager && manager->HasOpenBox());
    // Qt stacks override cursors. Acting on a change alone keeps at most one from here, so a
    // single restore removes it when a box opens during busy work.
    if (wanted == (QApplication::overrideCursor() != nullptr)) return;
    if (wanted)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void qt::ForgetMouseImages() {
    ownPointers.clear();
    busy = false;
}

Point MousePosition() {
    return qt::FromQt(QCursor::pos());
}

int DoubleClickTime() {
    return QApplication::doubleClickInterval();
}

Rect ScreenArea() {
    // Leaves out areas that the desktop reserves, such as a taskbar.
    return qt::FromQt(QApplication::primaryScreen()->availableGeometry());
}

void Beep() {
    ++beeps;
    QApplication::beep();
}

int BeepCount() {
    return beeps;
}

bool ClipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string ClipboardText() {
    // Composes characters before converting: an e followed by a combining acute accent becomes the
    // single character é.
    return qt::FromQt(QApplication::clipboard()->text().normalized(QString::NormalizationForm_C));
}

void SetClipboardText(std::string_view text) {
    QApplication::clipboard()->setText(qt::ToQt(text));
}

}  // namespace hv::kit
