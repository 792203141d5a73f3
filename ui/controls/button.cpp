/*
 * Implements a push button that reports its command to its parent, once for a click or repeatedly
 * while held. A mouse press starts a one-shot timer, and each tick reports and starts the next.
 * The flag repeated_ links the two paths: a tick sets it, and OnSelect then swallows the release
 * that ends the hold.
 */
#include "ui/controls/button.h"

#include <algorithm>

#include "platform/kit/storage.h"
#include "platform/kit/window.h"
#include "ui/controls/control_support.h"
#include "ui/view_hooks.h"

namespace hv {
namespace {

constexpr int kRepeatTimer = 1;

// Milliseconds.
constexpr int kFirstRepeatDelay = 400;
constexpr int kSteadyRepeatDelay = 150;
constexpr int kShortestRepeatDelay = 30;

}  // namespace

TButton::TButton(const Rect& bounds, std::string_view text, int command)
    : PushButton(bounds, text), command_(command) {}

TButton::TButton(const Rect& bounds, int command, const ButtonPicture& picture)
    : TButton(bounds, "", command) {
    SetName(std::string(picture.normal));
    // Without the normal picture the gray one is not looked up, and the button stays blank.
    if (const auto normal = kit::StoredBitmap(picture.normal))
        SetBitmap(*normal, kit::StoredBitmap(picture.gray).value_or(Bitmap{}));
}

EventType TButton::Event(const tKitEvent& event) {
    if (event.type == WM_MOUSEMOVE && balloonText_ && !event.leftButton)
        Shell().TrackBalloonHelp(*this, *balloonText_);
    if (event.type == WM_LBUTTONDOWN) BeginHold();
    // A hold may end without reaching OnSelect; clearing the flag keeps it from swallowing this
    // key press.
    if (event.type == WM_KEYDOWN) repeated_ = false;
    return PushButton::Event(event);
}

void TButton::Press() {
    if (!IsEnabled()) return;
    repeated_ = false;
    OnSelect();
}

void TButton::OnSelect() {
    StopTimer(kRepeatTimer);
    if (!std::exchange(repeated_, false)) ReportToParent(*this, command_);
}

void TButton::BeginHold() {
    repeated_ = false;
    repeatDelay_ = kSteadyRepeatDelay;
    if (repeat_ != Repeat::None) StartTimer(kRepeatTimer, kFirstRepeatDelay);
}

void TButton::OnTimer(int id) {
    if (id != kRepeatTimer) return;
    StopTimer(kRepeatTimer);
    if (!IsHeld() || !IsEnabled()) return;

    // Set before reporting, so that the release stays silent even if this report ends the repeat.
    repeated_ = true;
    if (!ReportHeldToParent(*this, command_)) return;
    StartTimer(kRepeatTimer, repeatDelay_);
    // The timer already runs with the old delay, so the waits are 400, 150, 135, 121 and so on,
    // down to 30.
    if (repeat_ == Repeat::Accelerating) repeatDelay_ = std::max(kShortestRepeatDelay, repeatDelay_ * 9 / 10);
}

void TButton::OnFocusGained(kit::Object*) {
    if (focusFlags_ & FOCUS_DEFAULT_ON_GAIN) SetDefaultStyle(true);
    if (focusFlags_ & FOCUS_REPORT_GAIN) OwningWindow().Event({.type = EV_FOCUS_GAINED, .object = this});
}

void TButton::OnFocusLost(kit::Object*) {
    if (focusFlags_ & FOCUS_PLAIN_ON_LOSS) SetDefaultStyle(false);
    if (focusFlags_ & FOCUS_REPORT_LOSS) OwningWindow().Event({.type = EV_FOCUS_LOST, .object = this});
}

}  // namespace hv
