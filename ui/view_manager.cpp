#include "ui/view_manager.h"

#include "core/services/messages.h"
#include "platform/kit/text_control.h"
#include "texts/controls.h"
#include "ui/view.h"
#include "ui/view_hooks.h"

namespace hv {

EventType TViewManager::Event(const tKitEvent& event) {
    if (event.IsKeyDown(Key::Enter)) return HandleDialogKey(event, EV_KEY_ENTER, UF_WANTS_ENTER);
    if (event.IsKeyDown(Key::Escape)) return HandleDialogKey(event, EV_KEY_ESCAPE, UF_WANTS_ESCAPE);
    if (event.IsKeyDown(Key::F8, kit::kShift)) {
        if (!event.repeat) keyToggle_ = !keyToggle_;
        return EV_KEY_TOGGLE;
    }
    return WindowManager::Event(event);
}

EventType TViewManager::HandleDialogKey(const tKitEvent& event, EventType key, kit::UserFlag wanted) {
    const kit::ObjectRef active = ActiveWindow();
    const bool startsLine = key == EV_KEY_ENTER && dynamic_cast<kit::TextEdit*>(FocusObject());
    if (!active || startsLine || KeyboardWindow() != First()) return WindowManager::Event(event);

    if (!active->AskLeave(kit::kStaying) || !active) return EV_LEAVE_REFUSED;
    if (!active->HasFlag(wanted)) return WindowManager::Event(event);
    if (!event.repeat) active->Event({.type = key, .window = active});
    return key;
}

std::string TViewManager::RefusedCharacterNote(std::string_view letter, bool pasted) const {
    return MessageText(pasted ? Msg::PasteNotStored : Msg::CharacterNotStored, letter);
}

void TViewManager::OnHelpKey(int context) {
    Shell().RequestHelp(context);
}

TViewManager& WindowManager() {
    auto* manager = dynamic_cast<TViewManager*>(kit::WindowManager::Instance());
    if (!manager) InternalError();
    return *manager;
}

TView* ActiveWindow() {
    const kit::WindowManager* manager = kit::WindowManager::Instance();
    return manager ? dynamic_cast<TView*>(manager->ActiveWindow()) : nullptr;
}

TView* CurrentView() {
    TView* view = ActiveWindow();
    while (view && dynamic_cast<TView*>(view->CurrentChild()))
        view = static_cast<TView*>(view->CurrentChild());
    return view;
}

void MakeViewCurrent(kit::Object& view) {
    const kit::ObjectRef owner = &view.OwningWindow();
    view.SetFocus();
    if (owner && !owner->IsCurrent()) owner->SetFocus();
}

bool KeyToggleState() {
    return WindowManager().KeyToggleState();
}

}  // namespace hv
