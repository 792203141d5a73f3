#include "shell/balloon_help.h"

#include <algorithm>
#include <cstdlib>

#include "core/services/messages.h"
#include "platform/os/system.h"
#include "shell/hv_frame.h"
#include "shell/placement.h"
#include "texts/shell.h"
#include "ui/bevel.h"

namespace hv {
namespace {

constexpr int kDelayTimer = 1173;
constexpr int kPointerHeight = 16;

int NumberIn(MessageId text) {
    return std::atoi(MessageText(text).c_str());
}

/// Reads "red,green,blue".
Rgb ColourIn(MessageId text) {
    const char* rest = MessageText(text).c_str();
    const auto next = [&rest] {
        char* end = nullptr;
        const long value = std::strtol(rest, &end, 10);
        rest = *end == ',' ? end + 1 : end;
        return static_cast<std::uint8_t>(value);
    };
    return {next(), next(), next()};
}

}  // namespace

TBalloonHelp::TBalloonHelp()
    : colour_(ColourIn(Msg::BalloonColor)),
      bevelled_(NumberIn(Msg::Balloon3D) != 0),
      delay_(NumberIn(Msg::BalloonDelay)),
      gracePeriod_(NumberIn(Msg::BalloonGracePeriod)) {
    SetFlag(UF_SKIP_FOCUS);
    SetVisible(false);
}

void TBalloonHelp::Track(kit::Object& control, MessageId text) {
    if (!IsOn() || suppressed_ || control_ == &control || !Parent()->Contains(&control)) return;
    Hide();
    control_ = &control;
    textId_ = text;
    if (os::TickCount() < quickUntil_) {
        Show();
    } else {
        StartTimer(kDelayTimer, delay_);
    }
}

void TBalloonHelp::Filter(const tKitEvent& message) {
    switch (message.type) {
        case WM_TIMER:
            if (control_.IsGone()) Hide();
            break;
        case WM_MOUSEMOVE:
            if (control_ != message.window.Get()) Hide();
            break;
        case WM_KEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            Hide();
            quickUntil_ = 0;
            break;
        default: Hide();
    }
}

void TBalloonHelp::Suppress(bool suppress) {
    suppressed_ = suppress;
    Hide();
}

bool TBalloonHelp::IsOn() {
    return Config().prefs.toolTipsOn;
}

void TBalloonHelp::SetOn(bool on) {
    Config().prefs.toolTipsOn = on;
    Hide();
}

void TBalloonHelp::Render(const Rect& /*area*/) {
    kit::Canvas& canvas = Display();
    canvas.FillRect(LocalRect(), colour_);
    canvas.FrameRect(LocalRect(), Colour::Black);
    if (bevelled_) Draw3DBevel(canvas, LocalRect().Shrunk(1), Relief::Raised);
    canvas.DrawText(TextOffset(), text_, kNormalFont, Colour::Black);
}

void TBalloonHelp::OnTimer(int /*id*/) {
    StopTimer(kDelayTimer);
    if (control_) Show();
}

void TBalloonHelp::Show() {
    text_ = textId_ == Msg::UndoTip ? Frame().Menu().ShortUndoText() : MessageText(textId_);
    const Size size{kit::TextWidth(kNormalFont, text_) + 2 * TextOffset().x,
                    kit::TextHeight(kNormalFont) + 2 * TextOffset().y};

    kit::Window& frame = *Parent();
    const Rect control = Rect::At(frame.FromScreen(control_->ToScreen({})), control_->Bounds().Extent());
    const Point corner{
        control.left - (size.width - control.Width()) / 2,
        std::max(control.bottom + 1, frame.FromScreen(kit::MousePosition()).y + kPointerHeight)};
    SetBounds(FitInto(Rect::At(corner, size), frame.LocalRect()));
    Invalidate();
    SetVisible(true);
    Raise();
}

void TBalloonHelp::Hide() {
    if (!control_ && !control_.IsGone()) return;
    if (IsVisible()) quickUntil_ = os::TickCount() + gracePeriod_;
    StopTimer(kDelayTimer);
    SetVisible(false);
    control_ = {};
}

Point TBalloonHelp::TextOffset() const {
    constexpr Point kPlain{3, 2};
    return bevelled_ ? kPlain + Point{kBevelWidth, kBevelWidth} : kPlain;
}

}  // namespace hv
