/*
 * Edits a length of time in minutes by steps of five and shows it as hours and minutes. The base
 * class drives the repeat, and Step answers each tick with whether the value moved or met a limit.
 * A held button is allowed a few steps at the limit before the repeat ends, counted in
 * stepsAtLimit_.
 */
#include "ui/controls/hrs_mins_control.h"

#include "core/services/date_time.h"
#include "texts/controls.h"

namespace hv {
namespace {

constexpr int kStepMinutes = 5;

// How many held steps may run into a limit before the repeat ends: one fewer while they are still slow.
constexpr int kSlowDelay = 100;
constexpr int kSlowStepsAtLimit = 2;
constexpr int kFastStepsAtLimit = 3;

}  // namespace

THrsMinsControl::THrsMinsControl(int command, int left, int top, int index)
    : TUpDownControl(command, kDefaultSize.width, left, top), index_(index) {
    Pen().SetFont(kNormalFont);
}

void THrsMinsControl::SetValue(int minutes) {
    value_ = minutes;
    Invalidate();
}

// Leaves the present value alone; the limits take effect in Step.
void THrsMinsControl::SetLimits(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

StepResult THrsMinsControl::Step() {
    if (IsFirstStep()) stepsAtLimit_ = 0;
    const bool up = StepDirection() == Direction::Up;
    const int wanted = value_ + (up ? kStepMinutes : -kStepMinutes);
    SetValue(up ? std::min(wanted, maximum_) : std::max(wanted, minimum_));
    // Landing exactly on a limit is a normal step. From 58 with a maximum of 60, the wanted 63 is
    // cut to 60 and counts as a step at the limit.
    if (value_ == wanted) return StepResult::Stepped;

    const int allowed = RepeatDelay() > kSlowDelay ? kSlowStepsAtLimit : kFastStepsAtLimit;
    // A first step at the limit is answered at once. While held, two slow steps or three fast ones
    // pass before the next reports it.
    if (++stepsAtLimit_ <= allowed && !IsFirstStep()) return StepResult::Stepped;
    EndRepeat();
    Update();  // The owner explains the limit in a box, behind which nothing is painted.
    return up ? StepResult::AtMaximum : StepResult::AtMinimum;
}

void THrsMinsControl::DrawValue() {
    PENWORK& pen = Pen();
    pen.SetForeground(IsEnabled() ? Colour::Black : Colour::DarkGray);
    const int y = (Height() - pen.TextHeight()) / 2 + 1;
    // Digits end at a fixed edge, so the units stay in place as numbers grow. A value of 125 shows
    // 2 and 5, without a leading zero.
    const auto draw = [&](int number, int rightEdge, MessageId unit) {
        const std::string digits = std::to_string(number);
        pen.DrawText(rightEdge - pen.TextWidth(digits), y, digits);
        pen.DrawText(rightEdge + 2, y, MessageText(unit));
    };
    const int hoursEdge = kit::TextWidth(kBoldFont, "000") + 3;
    const int minutesEdge = hoursEdge + kit::TextWidth(kBoldFont, MessageText(Msg::HoursUnit) + "00") + 6;
    draw(value_ / kMinutesPerHour, hoursEdge, Msg::HoursUnit);
    draw(value_ % kMinutesPerHour, minutesEdge, Msg::MinutesUnit);
}

}  // namespace hv
