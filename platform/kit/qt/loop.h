#pragma once

// What the kit's own loops need of Qt.

#include "platform/kit/event.h"

class QObject;
class QWidget;

namespace hv::kit::qt {

/// Starts to watch the application's events, for as long as it lives.
void InstallEventFilter(QObject& application);

/// Lets Qt work: what was drawn reaches the screen, timers fire, and input is collected. With `wait` it
/// returns only after something has happened. Throws an error that was kept meanwhile.
void Pump(bool wait);
/// Lets Qt work until a window that was just shown is on the screen, or for a moment at most. For a window
/// that must be seen although no loop is going to turn.
void WaitUntilOnScreen(const QWidget& window);

/// Ends the wait of a `Pump` that is under way.
void WakeLoop();
/// Whether a menu or a drop-down list is open. All input is Qt's then.
bool MenuIsOpen();
/// Whether Qt still takes a menu that has closed for the active window, as it does until the window system
/// says otherwise.
bool ClosedMenuIsActive();
void CloseMenus();

/// Whether collected input waits.
bool HasInput();
/// The oldest waiting input as a message for the object that it is meant for; `EV_WAKE` if it is for none.
tKitEvent TakeInput();
void DropInput();
/// Lets Qt have a mouse message. After a press, it also gets the moves and the release.
void ForwardMouse(const tKitEvent& event);
/// Lets a standard control have a key, and the menu bar a key with Alt. False for a key that did not come
/// from the window system.
bool ForwardKey(const tKitEvent& event, Object& focus);
/// The press that is being delivered does not count; neither will its moves and its release.
void DropPress();
/// Whether a mouse message is over Qt's own drawing rather than a backing image.
bool IsOverQt(const tKitEvent& event);

/// Puts Qt's focus where the program's is.
void SyncFocus();
/// Shows or hides the busy pointer after a box opened or closed.
void SyncBusyPointer();
/// Asks Qt to repaint what was drawn on backing images.
void FlushCanvases();
/// Whether program code is running inside a call from Qt.
bool InsideGuardedCall();
/// Deletes the objects that were given to `DeleteLater`.
void DeleteDoomedObjects();
/// Forgets fonts and pointers, which do not outlive the application.
void ForgetFonts();
void ForgetMouseImages();

}  // namespace hv::kit::qt
