#pragma once

#include <cstdint>

#include "ui/view.h"

namespace hv {

/// A value with an up and a down arrow, which show while it has the focus. Each step, by mouse or key, gives
/// its command value to its parent's `ControlCommand`; holding repeats the steps ever faster. The first click
/// after it got the focus only arms the control.
class TUpDownControl : public TView {
public:
    static constexpr int kHeight = 23;

    int Command() const { return command_; }

    /// Whether the step that is being reported is the first of its press.
    bool IsFirstStep() const { return firstStep_; }

    /// Whether an arrow or a key is being held.
    bool IsRepeating() const { return direction_ != Direction::None; }

protected:
    enum class Direction : std::uint8_t { None, Up, Down };

    TUpDownControl(int command, int width, int left, int top);

    virtual void DrawValue() = 0;

    Direction StepDirection() const { return direction_; }

    /// The time between steps at present, in milliseconds.
    int RepeatDelay() const { return delay_; }

    void EndRepeat();

    void Paint(const Rect& area) override;
    void OnMouseDown(const MouseEvent& mouse) override;
    void OnMouseUp(const MouseEvent& mouse) override;
    bool OnKeyDown(const tKitEvent& event) override;
    bool OnKeyUp(const tKitEvent& event) override;
    void OnTimer(int id) override;
    void OnCurrent(bool current) override;

private:
    static Direction DirectionOf(Key key);
    void BeginRepeat(Direction direction);
    void RepeatStep(int nextDelay);
    void SendStep();
    void DrawArrows();
    void DrawArrow(const Rect& box, Direction direction, const Bitmap& normal, const Bitmap& pressed);

    int command_;
    Direction direction_ = Direction::None;
    bool firstStep_ = false;
    bool armed_ = false;
    int delay_ = 0;
    std::int64_t lastStepTime_ = 0;
};

}  // namespace hv
