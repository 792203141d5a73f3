#pragma once

#include <cstdint>
#include <string>

#include "core/services/message_id.h"
#include "platform/kit/window.h"
#include "ui/kit_types.h"

namespace hv {

/// The tool-tip ("Smart Cursor"): a child of the frame that shows under a control on which the mouse has
/// rested. For a while after one tip the next shows at once, unless the user has clicked or typed.
class TBalloonHelp : public kit::Window {
public:
    TBalloonHelp();

    /// The mouse moved over a control that has a tip.
    void Track(kit::Object& control, MessageId text);
    /// Takes the tip away when a message says that the user has gone on.
    void Filter(const tKitEvent& message);
    void Suppress(bool suppress);

    /// The switch is kept in the preferences.
    static bool IsOn();
    void SetOn(bool on);

protected:
    void Render(const Rect& area) override;
    void OnTimer(int id) override;

private:
    void Show();
    void Hide();
    Point TextOffset() const;

    const Rgb colour_;
    const bool bevelled_;
    const int delay_;
    const int gracePeriod_;

    kit::ObjectRef control_;  ///< The one whose tip shows or is waited for.
    MessageId textId_;
    std::string text_;
    std::int64_t quickUntil_ = 0;
    bool suppressed_ = false;
};

}  // namespace hv
