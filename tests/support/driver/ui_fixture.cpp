/*
 * Hands input to the program through `send` and then lets Settle turn the main loop until the
 * event manager has no work left, so a test can check the outcome at once.
 */
#include "tests/support/driver/ui_fixture.h"

#include <chrono>
#include <thread>

namespace hv::test {

void Settle() {
    while (EventManager().HasWork()) MainLoopTurn();
}

void RunFor(int milliseconds) {
    using Clock = std::chrono::steady_clock;
    // The time is checked only between turns, so a long turn may overrun it.
    for (const auto end = Clock::now() + std::chrono::milliseconds(milliseconds); Clock::now() < end;) {
        if (EventManager().HasWork())
            MainLoopTurn();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Click(const kit::Object& object) {
    Click(object, object.LocalRect().Centre());
}

void Click(const kit::Object& object, Point point, Modifiers modifiers) {
    send::Click(object, point, modifiers);
    Settle();
}

void DoubleClick(const kit::Object& object, Point point) {
    send::DoubleClick(object, point);
    Settle();
}

// All three events are sent before the program handles the first; it settles once, after the
// release.
void Drag(const kit::Object& object, Point from, Point to, Modifiers modifiers) {
    send::Press(object, from, modifiers);
    send::MoveMouse(object, to);
    send::Release(object, to, modifiers);
    Settle();
}

void PressKey(Key key, Modifiers modifiers) {
    send::PressKey(key, modifiers);
    Settle();
}

void Type(std::string_view text) {
    send::Type(text);
    Settle();
}

}  // namespace hv::test
