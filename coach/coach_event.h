#pragma once

#include <cstdint>

#include "coach/window/coach_dialog.h"
#include "core/services/broadcast.h"
#include "core/services/command_id.h"

namespace hv {

enum CoachCategory : std::uint8_t {
    CAT_NOTIFIER,  ///< A change note.
    CAT_COMMAND,   ///< A menu command or a control's value.
    CAT_KIT,       ///< Any other event, the window system's messages included.
    CAT_COACH,     ///< An event of the Coach window.
    CAT_WINDOWS,   ///< `kWindowsChanged`.
};

/// Which event. Each kind of code converts to one.
struct CoachTrigger {
    CoachCategory category;
    int code;

    constexpr CoachTrigger(CoachCategory ofCategory, int ofCode) : category(ofCategory), code(ofCode) {}
    constexpr CoachTrigger(NoteCode note) : category(CAT_NOTIFIER), code(note) {}
    constexpr CoachTrigger(CommandId command) : category(CAT_COMMAND), code(command) {}
    constexpr CoachTrigger(EventType type) : category(CAT_KIT), code(type) {}
    constexpr CoachTrigger(CoachWindowEvent event) : category(CAT_COACH), code(static_cast<int>(event)) {}

    bool operator==(const CoachTrigger&) const = default;
};

/// Another window is active, or one has opened or closed. The engine makes this event itself, on the next
/// idle turn, when the windows have settled.
inline constexpr CoachTrigger kWindowsChanged{CAT_WINDOWS, 0};

/// What an action is given.
struct tCoachEvent {
    CoachTrigger trigger;
    const ChangeNote* note = nullptr;  ///< With `CAT_NOTIFIER`, unless the event was kept over a wait.
    Key key = Key::None;               ///< Of a key message without Ctrl or Alt.
    int state = 0;                     ///< In which the event arrived.

    bool Is(CoachTrigger other) const { return trigger == other; }
};

}  // namespace hv
