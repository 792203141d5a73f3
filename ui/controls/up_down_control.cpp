/*
 * Turns mouse presses, keys and a timer into steps that the parent carries out. `BeginRepeat`
 * makes the first step and `RepeatStep` the later ones, both through `SendStep`; `EndRepeat` stops
 * them. `direction_` serves as the repeat state and also tells the painting which arrow is
 * pressed.
 */
#include "ui/controls/up_down_control.h"

#include "platform/os/system.h"
#include "ui/controls/control_support.h"
#include "ui/glyphs.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kArrowWidth = 12;
constexpr int kArrowHeight = 11;
constexpr int kRowsThatStepUp = 9;

constexpr int kRepeatTimer = 1;

// Milliseconds.
constexpr int kFirstDelay = 225;
constexpr int kShortestDelay = 14;
constexpr int kKeySpeedUp = 15;
// Keys shorten the delay from 225 in steps of 15 down to 30 and then 15, which is below this bound
// and stays.
constexpr int kShortestDelayToSpeedUp = 25;

}  // namespace

TUpDownControl::TUpDownControl(int command, int width, int left, int top)
    : TView(Rect::At(left, top, width, kHeight)), command_(command) {
    SetFlag(UF_TAB_STOP);
    AllowDoubleClicks(false);
    Pen().SetPalette(PAL_PANEL);
}

void TUpDownControl::OnMouseDown(const MouseEvent& mouse) {
    // The column just left of the drawn arrows counts as well.
    const bool onArrows = mouse.point.x >= LocalRect().right - kArrowWidth - 1;
    if (onArrows && IsCurrent() && armed_) {
        BeginRepeat(mouse.point.y < kRowsThatStepUp ? Direction::Up : Direction::Down);
        return;
    }
    // Reached by a click beside the arrows too, so that also arms the control.
    armed_ = true;
    EndRepeat();
}

void TUpDownControl::OnMouseUp(const MouseEvent&) {
    EndRepeat();
}

TUpDownControl::Direction TUpDownControl::DirectionOf(Key key) {
    if (key == Key::Up || key == Key::Space) return Direction::Up;
    return key == Key::Down ? Direction::Down : Direction::None;
}

bool TUpDownControl::OnKeyDown(const tKitEvent& event) {
    const Direction direction = DirectionOf(event.key);
    if (direction == Direction::None) return false;
    // The first key message starts the repeat. Later ones step only when more than the current
    // delay has passed since the last step, whether a key or the timer made it.
    if (!event.repeat)
        BeginRepeat(direction);
    else if (IsRepeating() && os::TickCount() - lastStepTime_ > delay_)
        RepeatStep(delay_ >= kShortestDelayToSpeedUp ? delay_ - kKeySpeedUp : delay_);
    return true;
}

bool TUpDownControl::OnKeyUp(const tKitEvent& event) {
    if (DirectionOf(event.key) == Direction::None) return false;
    EndRepeat();
    return true;
}

void TUpDownControl::OnTimer(int id) {
    // Cuts the delay by a tenth, rounded down: 225, 202, 181 and so on, until it rests at 14.
    if (id == kRepeatTimer && IsRepeating()) RepeatStep(delay_ > kShortestDelay ? delay_ * 9 / 10 : delay_);
}

void TUpDownControl::OnCurrent(bool current) {
    // Losing the focus disarms, so the first click after coming back does not step.
    if (!current) armed_ = false;
    EndRepeat();
}

void TUpDownControl::BeginRepeat(Direction direction) {
    direction_ = direction;
    firstStep_ = true;
    delay_ = kFirstDelay;
    // Marks the control for repainting with the pressed arrow.
    Invalidate();
    SendStep();
}

void TUpDownControl::RepeatStep(int nextDelay) {
    firstStep_ = false;
    delay_ = nextDelay;
    SendStep();
}

void TUpDownControl::SendStep() {
    lastStepTime_ = os::TickCount();
    // Started before the report, because the parent may call for `EndRepeat` in its handler. A
    // timer started afterwards would keep running.
    StartTimer(kRepeatTimer, delay_);
    if (!ReportHeldToParent(*this, command_)) EndRepeat();
}

// Also called when nothing repeats, as on a release or a change of focus.
void TUpDownControl::EndRepeat() {
    StopTimer(kRepeatTimer);
    ReleaseMouseCapture();
    direction_ = Direction::None;
    firstStep_ = false;
    Invalidate();
}

void TUpDownControl::Paint(const Rect& area) {
    TView::Paint(area);
    if (IsCurrent()) DrawArrows();
    DrawValue();
}

void TUpDownControl::DrawArrows() {
    const Rect all = LocalRect();
    const int arrowsLeft = all.right - kArrowWidth;
    const int inset = (all.bottom - metrics::kRadioHeight) / 2;
    Pen().SetBackground(Colour::White);
    Pen().DrawRect({0, inset, arrowsLeft, all.bottom - inset}, Fill::Yes);
    DrawArrow({arrowsLeft, 0, all.right, kArrowHeight}, Direction::Up, SpinGlyph1(), SpinGlyph3());
    // Both boxes include the row at `kArrowHeight`, so the arrows share one border line.
    DrawArrow({arrowsLeft, kArrowHeight, all.right, all.bottom}, Direction::Down, SpinGlyph2(), SpinGlyph4());
}

void TUpDownControl::DrawArrow(const Rect& box, Direction direction, const Bitmap& normal,
                               const Bitmap& pressed) {
    // With no repeat `direction_` is `None`, which matches neither arrow.
    const bool held = direction == direction_;
    const Rect inside = box.Shrunk(1);
    Pen().DrawRect(box);
    Pen().FillRect(inside, held ? Colour::Black : Colour::White);
    Pen().DrawBitmap(inside.left + 2, inside.top + 1, held ? pressed : normal);
}

}  // namespace hv
