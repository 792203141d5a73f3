#pragma once

// The line of input that waits for the program to be ready for it.

#include "platform/kit/event.h"

class QEvent;
class QWindow;

namespace hv::kit {
class Window;
}

namespace hv::kit::qt {

/// Keeps a copy of a mouse, wheel or key event that reached a top-level window of the kit.
void CollectInput(QWindow& window, Window& top, const QEvent& event);
/// Lines a finished message up with the input.
void CollectMessage(tKitEvent message);
/// Whether the kit itself is sending this event to Qt.
bool IsBeingForwarded(const QEvent& event);
/// Notes the modifier keys of an input event, for `HeldModifiers`.
void NoteModifiers(const QEvent& event);
/// Gives an open menu the input that was collected before it opened.
void PassInputToMenu();
/// The same for the keys at the head of the line only.
void PassKeysToMenu();

}  // namespace hv::kit::qt
