#pragma once

#include "platform/kit/window_manager.h"
#include "ui/kit_types.h"

namespace hv {

class TView;

/// The kit's window manager with what every view relies on: Enter, Escape, Shift+F8 and F1. The program's
/// own adds shortcuts, the store and document windows to it.
class TViewManager : public kit::WindowManager {
public:
    /// Enter and Escape first ask the active window's leave query, and then go to that window if it has
    /// `UF_WANTS_ENTER` or `UF_WANTS_ESCAPE`. An Enter that ends what was typed into a grid's cell goes no
    /// further, to no window and no default button. Shift+F8 flips the key toggle state.
    EventType Event(const tKitEvent& event) override;

    bool KeyToggleState() const { return keyToggle_; }
    /// Whether the focus is in a grid's cell editor that holds typed text which the grid has not yet taken.
    /// The Edit pull-down takes it as a typing step before it shows, so Undo is offered for it meanwhile.
    bool FocusHoldsUntakenTyping() const;

    std::string RefusedCharacterNote(std::string_view letter, bool pasted) const override;

protected:
    void OnHelpKey(int context) override;

private:
    EventType HandleDialogKey(const tKitEvent& event, EventType key, kit::UserFlag wanted);

    bool keyToggle_ = false;
};

/// The one window manager, which must exist.
TViewManager& WindowManager();

/// The window that gets input: a modal or other top-level window in front, else the active document window.
/// Null when there is none.
TView* ActiveWindow();
/// The innermost current view of the active window, or null.
TView* CurrentView();
/// Brings the focus to a view, making each window around it current.
void MakeViewCurrent(kit::Object& view);
/// Whether Shift+F8 has switched the grids' add mode on.
bool KeyToggleState();

}  // namespace hv
