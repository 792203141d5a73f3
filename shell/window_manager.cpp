/*
 * Sorts out change notes, the end of the desktop session and key presses, and leaves other events
 * to the base class. A key that HandleKey answers false for goes on to the base class too, so that
 * answer decides whether a key is used up here or travels further.
 */
#include "shell/window_manager.h"

#include "core/db/store.h"
#include "core/services/app_state.h"
#include "platform/kit/text_control.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"
#include "shell/hv_window.h"

namespace hv {
namespace {

struct Shortcut {
    char keyWithCtrl;
    CommandId command;
};

constexpr Shortcut kShortcuts[] = {
    {'Z', CMD_UNDO},
    {'X', CMD_CUT},
    {'C', CMD_COPY},
    {'V', CMD_PASTE},
    {'P', CMD_PRINT_REPORT},
    {'I', CMD_FIND_PEOPLE},
    {'F', CMD_FIND_SCHEDULE},
    {'G', CMD_FIND_AGAIN},
    {'A', CMD_SELECT_ALL},
    {'E', CMD_SCHEDULE_PEOPLE},
    {'U', CMD_AUTOSCHEDULE_BREAKS},
    {'=', CMD_AUTOSCHEDULE_BREAKS},
    {'+', CMD_AUTOSCHEDULE_BREAKS},
    {'L', CMD_LOCK},
    {'H', CMD_SCHEDULES_VIEW},
    {'K', CMD_BREAKS_VIEW},
    {'B', CMD_BOTH_VIEWS},
    {'D', CMD_TOTALS_DAY},
    {'W', CMD_TOTALS_WEEK},
    {'T', CMD_REDRAW_TIMEBARS},
    {'N', CMD_NEW_PERSON},
};

CommandId CommandOfKey(const tKitEvent& event) {
    if (event.IsKeyDown(Key::F1)) return CMD_HELP_TOPIC;
    for (const Shortcut& shortcut : kShortcuts)
        if (event.IsKeyDown(CharKey(shortcut.keyWithCtrl), kit::kCtrl)) return shortcut.command;
    return CMD_NONE;
}

/// Where the window has no use for these commands, their keys still work in its text fields.
bool FieldKnows(CommandId command, const kit::Object* focus) {
    const bool editsText =
        command == CMD_CUT || command == CMD_COPY || command == CMD_PASTE || command == CMD_SELECT_ALL;
    // With no focus the cast gives null, and so the answer is false.
    return editsText && dynamic_cast<const kit::TextControl*>(focus);
}

void RestoreMinimisedScheduler() {
    THVWindow* active = Frame().ActiveDocument();
    if (active && active->Kind() == WK_SCHED && active->Border().IsMinimised()) active->Border().Restore();
}

}  // namespace

EventType HV_WINDOW_MANAGER::Event(const tKitEvent& event) {
    switch (event.type) {
        case EV_DATA_CHANGED: DistributeChange(event); return event.type;
        case WM_QUERYENDSESSION: return HandleEndOfDesktop(event);
        case WM_KEYDOWN:
            if (HandleKey(event)) return event.type;
            break;
        default: break;
    }
    return TViewManager::Event(event);
}

bool HV_WINDOW_MANAGER::HandleKey(const tKitEvent& event) {
    if (IsModal()) return false;
    if (event.IsKeyDown(Key::F6, kit::kAlt)) {
        // The key counts as used even when leaving is refused.
        if (MayLeaveFor(nullptr)) Activate(*Windows().back());
        return true;
    }
    if (First() != &Frame()) return false;

    // No shortcut uses these two keys, so they still go on to the base class after the restore.
    if (event.IsKeyDown(Key::Enter) || event.IsKeyDown(Key::Escape)) RestoreMinimisedScheduler();

    const CommandId command = CommandOfKey(event);
    if (command == CMD_NONE) return false;
    // A key that stays within a text field asks no leave query.
    if (FieldKnows(command, FocusObject()) && Frame().Menu().ItemDisabled(command)) return false;
    // A held shortcut runs its command once. The field check comes first, so a held Ctrl+V still
    // goes on to a text field each time while Paste is gray.
    if (event.repeat) return true;
    // The item may turn out gray only now. Then Ctrl+C in a text field still goes on, while Ctrl+Z
    // is used up here.
    return Frame().SendMenuCommand(command) != THVFrame::Sent::ItemGray ||
           !FieldKnows(command, FocusObject());
}

void HV_WINDOW_MANAGER::DistributeChange(const tKitEvent& event) {
    const ChangeNote& note = *event.payload.As<ChangeNote>();
    Store().OnBroadcast(note);
    // A note that was a window request is not passed to the windows, but the Coach still hears of
    // it.
    if (!HandleWindowRequest(note)) TViewManager::Event(event);
    Coach().NotifyChange(note);
    if (note.Code() == NOTE_RELOAD_ALL) Frame().InvalidateAll();
}

EventType HV_WINDOW_MANAGER::HandleEndOfDesktop(const tKitEvent& event) {
    // While a box is modal the frame is not asked and the base class alone decides. A refusal here
    // returns before the base class sees the event.
    if (!IsModal() && !Frame().AskLeave()) return EV_LEAVE_REFUSED;
    const EventType answer = TViewManager::Event(event);
    if (answer == EV_EXIT) AppState().exitConfirmed = true;
    return answer;
}

void HV_WINDOW_MANAGER::OnToolOpened() {
    Frame().KeepToolWindowsClear();
}

void HV_WINDOW_MANAGER::OnModalOpening() {
    // A box may open before there is a frame.
    if (FrameExists()) Frame().RefreshToolBar();
}

}  // namespace hv
