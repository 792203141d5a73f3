/*
 * Takes Enter, Escape and Shift+F8 before the kit's window manager sees them, and finds the active
 * window and its current view. HandleDialogKey settles the leave query and any typing in a grid's
 * cell before the active window hears of the key, and leaves to the kit the keys it has no use
 * for.
 */
#include "ui/view_manager.h"

#include "core/services/messages.h"
#include "platform/kit/text_control.h"
#include "texts/controls.h"
#include "ui/grid/ed_string.h"
#include "ui/grid/edit_data.h"
#include "ui/view.h"
#include "ui/view_hooks.h"

namespace hv {
namespace {

/// The grid whose cell editor has the focus; else null.
TEditData* GridOfEditor(kit::Object* focus) {
    // Both casts must succeed: a cell editor whose parent is no grid gives null as well.
    return dynamic_cast<TEdString*>(focus) ? dynamic_cast<TEditData*>(focus->Parent()) : nullptr;
}

/// The grid whose cell editor has the focus, while the edit holds typing; else null.
TEditData* GridTypedInto(kit::Object* focus) {
    TEditData* grid = GridOfEditor(focus);
    return grid && grid->HasTyping() ? grid : nullptr;
}

}  // namespace

EventType TViewManager::Event(const tKitEvent& event) {
    if (event.IsKeyDown(Key::Enter)) return HandleDialogKey(event, EV_KEY_ENTER, UF_WANTS_ENTER);
    if (event.IsKeyDown(Key::Escape)) return HandleDialogKey(event, EV_KEY_ESCAPE, UF_WANTS_ESCAPE);
    if (event.IsKeyDown(Key::F8, kit::kShift)) {
        // Repeats of a held key are used up without a flip, or the state would flicker while the
        // key is down.
        if (!event.repeat) keyToggle_ = !keyToggle_;
        return EV_KEY_TOGGLE;
    }
    return WindowManager::Event(event);
}

EventType TViewManager::HandleDialogKey(const tKitEvent& event, EventType key, kit::UserFlag wanted) {
    // Held as a reference because the leave query below may close the window; it is tested again
    // after the query.
    const kit::ObjectRef active = ActiveWindow();
    const bool startsLine = key == EV_KEY_ENTER && dynamic_cast<kit::TextEdit*>(FocusObject());
    // An Enter that belongs to a multi-line text, and any key while the keyboard is not with the
    // first window, go to the kit without a leave query.
    if (!active || startsLine || KeyboardWindow() != First()) return WindowManager::Event(event);

    // Noted before the leave query, which may itself end the typing or destroy the grid; asking
    // afterwards could miss that this Enter belonged to a cell.
    const kit::ObjectRef typedInto = key == EV_KEY_ENTER ? GridTypedInto(FocusObject()) : nullptr;
    if (!active->AskLeave(kit::kStaying) || !active) return EV_LEAVE_REFUSED;
    // The Enter that ends what was typed into a cell ends only that; the user has yet to see what it gave.
    if (auto* grid = static_cast<TEditData*>(typedInto.Get()))
        return grid->EndEdit() ? key : EV_LEAVE_REFUSED;
    // The grid vanished during the query, so the Enter is spent. A reference that never held a
    // grid is not gone, and the key goes on.
    if (typedInto.IsGone()) return key;
    if (!active->HasFlag(wanted)) return WindowManager::Event(event);
    // A held key reaches the window once; its repeats are still answered as handled.
    if (!event.repeat) active->Event({.type = key, .window = active});
    return key;
}

bool TViewManager::FocusHoldsUntakenTyping() const {
    const TEditData* grid = GridOfEditor(FocusObject());
    return grid && grid->HoldsUntakenTyping();
}

std::string TViewManager::RefusedCharacterNote(std::string_view letter, bool pasted) const {
    return MessageText(pasted ? Msg::PasteNotStored : Msg::CharacterNotStored, letter);
}

void TViewManager::OnHelpKey(int context) {
    Shell().RequestHelp(context);
}

TViewManager& WindowManager() {
    auto* manager = dynamic_cast<TViewManager*>(kit::WindowManager::Instance());
    // Reached both when no manager exists and when the existing one is of another type.
    if (!manager) InternalError();
    return *manager;
}

TView* ActiveWindow() {
    const kit::WindowManager* manager = kit::WindowManager::Instance();
    return manager ? dynamic_cast<TView*>(manager->ActiveWindow()) : nullptr;
}

TView* CurrentView() {
    TView* view = ActiveWindow();
    // Stops at the first current child that is no TView, so the answer is the view that holds it.
    while (view && dynamic_cast<TView*>(view->CurrentChild()))
        view = static_cast<TView*>(view->CurrentChild());
    return view;
}

void MakeViewCurrent(kit::Object& view) {
    // Kept as a reference since moving the focus runs handlers that may destroy the window.
    const kit::ObjectRef owner = &view.OwningWindow();
    view.SetFocus();
    if (owner && !owner->IsCurrent()) owner->SetFocus();
}

bool KeyToggleState() {
    return WindowManager().KeyToggleState();
}

}  // namespace hv
