#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "coach/window/coach_format.h"
#include "core/services/prompts.h"
#include "platform/kit/button.h"
#include "platform/kit/window.h"

namespace hv {

/// What the user did in the Coach window.
enum class CoachWindowEvent : std::uint8_t {
    Closed,
    Button,  ///< Enter and Escape press it too.
    EnterInField,
};

struct tCoachPage {
    MessageId caption;
    std::string body;           ///< In the language of `TCoachFormat`.
    ControlValues values = {};  ///< One for each control of the body; with none, the controls are left out.
};

/// The small window in which a lesson talks to the user: a page and one button. It stays on top at the right
/// edge of the screen, opens without taking the keyboard, and is usable beside a modal window. It reports
/// what the user does and never closes itself.
class TCoachDialog : public kit::Window {
public:
    using Listener = std::function<void(CoachWindowEvent)>;

    TCoachDialog(const tCoachPage& page, Listener listener);

    /// The window keeps its top left corner and takes the new page's size. Its button reads "Cancel" again.
    void ChangePage(const tCoachPage& page);
    const TCoachFormat& Page() const { return page_; }

    /// The text in the page's box.
    const std::string& BoxText() const { return boxText_; }
    void SetBoxText(std::string text);
    /// The lines of that text, which may be more than the box holds.
    std::vector<std::string> BoxLines() const;

    /// Highlights a hot region, which the page must have, or none.
    void HighlightRegion(int region);
    int HighlightedRegion() const { return highlighted_; }

    void SetButtonText(std::string_view text) { button_.SetText(text); }

protected:
    void Render(const Rect& area) override;
    bool OnKeyDown(const tKitEvent& event) override;
    void OnCloseRequest() override { listener_(CoachWindowEvent::Closed); }

private:
    void LayOut(const tCoachPage& page);
    void CreateControls(const ControlValues& values);
    kit::Control& CreateControl(const CoachItem& item, const ControlValue& value);

    void DrawText(kit::Canvas& canvas, const CoachItem& item) const;
    void DrawPointer(kit::Canvas& canvas) const;
    void DrawBox(kit::Canvas& canvas) const;

    Listener listener_;
    kit::PushButton& button_;
    std::vector<kit::Control*> controls_;
    TCoachFormat page_;
    Point origin_;  ///< Of the page.
    std::string boxText_;
    int highlighted_ = kNoRegion;
};

}  // namespace hv
