#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/services/message_id.h"
#include "platform/kit/button.h"
#include "ui/kit_types.h"

namespace hv {

/// The names of a button's pictures in the storage file. A picture that is missing there is left out.
struct ButtonPicture {
    std::string_view normal;
    std::string_view gray = {};  ///< Shown while the button is disabled.
};

/// What a button does when the focus comes and goes. Reports reach `TView::OnButtonFocus` of its window.
enum FocusFlags : std::uint8_t {
    FOCUS_NONE = 0,
    FOCUS_REPORT_GAIN = 0x1,
    FOCUS_DEFAULT_ON_GAIN = 0x2,  ///< It becomes the default button.
    FOCUS_REPORT_LOSS = 0x4,
    FOCUS_PLAIN_ON_LOSS = 0x8,  ///< It stops being the default button.
    FOCUS_ALL = 0xF,
};

/// Whether a button that is held down sends its command again and again.
enum class Repeat : std::uint8_t { None, Steady, Accelerating };

/// A push button. A click gives its command value to its parent's `ControlCommand`.
class TButton : public kit::PushButton {
public:
    TButton(const Rect& bounds, std::string_view text, int command);
    TButton(const Rect& bounds, int command, const ButtonPicture& picture);

    EventType Event(const tKitEvent& event) override;

    int Command() const { return command_; }

    /// Acts as a click, unless the button is disabled.
    void Press();

    void SetDefaultStyle(bool on) { SetDefault(on); }
    void SetBalloonText(MessageId text) { balloonText_ = text; }
    void SetFocusFlags(FocusFlags flags) { focusFlags_ = flags; }
    void SetRepeat(Repeat repeat) { repeat_ = repeat; }

protected:
    void OnSelect() override;
    void OnTimer(int id) override;
    void OnFocusGained(kit::Object* from) override;
    void OnFocusLost(kit::Object* to) override;

private:
    void BeginHold();

    int command_;
    std::optional<MessageId> balloonText_;
    FocusFlags focusFlags_ = FOCUS_NONE;
    Repeat repeat_ = Repeat::None;
    int repeatDelay_ = 0;
    bool repeated_ = false;  ///< The present press has sent commands, so its release sends none.
};

}  // namespace hv
