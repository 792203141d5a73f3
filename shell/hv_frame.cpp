#include "shell/hv_frame.h"

#include <algorithm>

#include "commands/backup_cmd.h"
#include "platform/kit/storage.h"
#include "shell/app_commands.h"
#include "shell/balloon_help.h"
#include "shell/document_windows.h"
#include "shell/hv_window.h"
#include "shell/links.h"
#include "shell/placement.h"
#include "shell/tool_bar.h"
#include "ui/main_loop.h"
#include "ui/metrics.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

THVFrame* theFrame = nullptr;

/// The payload of an `EV_COMMAND` that has yet to pass its menu item.
struct ThroughMenu {};

std::optional<WindowKind> WindowOfTool(CommandId command) {
    switch (command) {
        case CMD_TOOL_SETTINGS: return WK_SETTINGS;
        case CMD_TOOL_PEOPLE: return WK_PEOPLE;
        case CMD_TOOL_SCHEDULER: return WK_SCHED;
        default: return std::nullopt;
    }
}

/// The screen less the title and border that the desktop puts around the frame.
Rect RoomForFrame() {
    Rect room = kit::ScreenArea();
    room.right -= 2 * metrics::kFrameMargin;
    room.bottom -= metrics::kFrameAndCaption + metrics::kFrameMargin;
    return room;
}

void DeliverWaitingEvents() {
    DisableToolBar();
    const ScopeExit enable(EnableToolBar);
    while (!EventManager().Queue().empty()) MainLoopTurn();
}

}  // namespace

THVFrame::THVFrame()
    : toolBar_(Add<TToolBar>()),
      balloonHelp_(Add<TBalloonHelp>()),
      backupCmd_(std::make_unique<TBackupCmd>(DeliverWaitingEvents)) {
    theFrame = this;
    SetShellHooks(this);
    SetName("HVFRAME");
    SetStyle(kit::WindowStyle::Resizable);
    SetTitle("Halvora Deluxe");
    SetIcon(kit::StoredBitmap("HV_APP").value_or(Bitmap{}));
    Pen().SetPalette(PAL_PANEL);
    menu_.Place(FitInto(RectOf(Config().state.frame), RoomForFrame()));
    RememberPlacement();
    UpdateMenus();
}

THVFrame::~THVFrame() {
    DeleteDocuments();
    SetShellHooks(nullptr);
    theFrame = nullptr;
}

EventType THVFrame::Event(const tKitEvent& event) {
    switch (event.type) {
        case EV_COMMAND:
            if (!event.payload.As<ThroughMenu>()) return SendCommand(event.code, event.payload);
            SendMenuCommand(static_cast<CommandId>(event.code));
            return event.type;
        case WM_ACTIVATEAPP:
            if (kit::Window* coach = Coach().CoachWindow()) coach->SetTopmost(event.code != 0);
            break;
        case WM_FONTCHANGE:
            if (Links().resetReportFonts) Links().resetReportFonts();
            break;
        case KEV_SIZE:
        case WM_MOVE: RememberPlacement(); break;
        default: break;
    }
    return TView::Event(event);
}

kit::Window* THVFrame::InputWindow() {
    return active_;
}

void THVFrame::ControlCommand(int value, kit::Object* /*control*/) {
    SendMenuCommand(static_cast<CommandId>(value));
}

THVFrame::Sent THVFrame::SendMenuCommand(CommandId command) {
    const std::optional<WindowKind> tool = WindowOfTool(command);
    if (tool) command = CMD_WINDOW_ENTRY;
    if (SendCommand(menu_.PullDown(menu_.PullDownOf(command)).id) == EV_LEAVE_REFUSED) return Sent::Refused;
    if (menu_.ItemDisabled(command)) return Sent::ItemGray;
    const EventType answer = SendCommand(command, tool ? Payload::Of(WindowId{*tool}) : Payload());
    return answer == EV_LEAVE_REFUSED ? Sent::Refused : Sent::Yes;
}

Rect THVFrame::DocumentRoom() const {
    return {1, metrics::kToolBarHeight + 1, Width() - 1, Height() - 1};
}

void THVFrame::AddDocument(std::unique_ptr<THVWindow> window) {
    WindowId& id = window->id_;
    if (id.kind == WK_PREVIEW || id.kind == WK_SCHLIST) {
        const THVWindow* highest = FindDocumentWindow(id.kind, id.value);
        id.instance = highest ? highest->Id().instance + 1 : 1;
        window->UpdateTitle();
    }
    area_.Insert(*window);
    documents_.push_back(window.get());
    BringToFront(Add(std::move(window)));
}

void THVFrame::BringToFront(THVWindow& window) {
    if (window.Border().IsMinimised()) window.Border().Restore();
    window.SetFocus();
    SetActiveDocument(&window);
    KeepToolWindowsClear();
}

void THVFrame::KeepToolWindowsClear() {
    auto* manager = kit::WindowManager::Instance();
    if (!manager) return;
    const bool shown = active_ && active_->IsCreated() && !active_->Border().IsMinimised() &&
                       !active_->Border().IsMaximised();
    const Point origin = ToScreen({});
    const Rect place = shown ? active_->Border().Placement().Moved(0, metrics::kToolBarHeight) : Rect{};
    const Rect clear = manager->KeepToolsClearOf(place.Moved(origin), DocumentRoom().Moved(origin));
    if (shown && clear != place.Moved(origin)) active_->StandAside(clear.Moved(Point{} - origin));
}

void THVFrame::DestroyDocument(THVWindow& window) {
    if (std::ranges::find(documents_, &window) == documents_.end()) return;
    window.OnClosing();
    std::erase(documents_, &window);
    const bool wasActive = active_ == &window;
    if (wasActive) SetActiveDocument(nullptr);
    Post({.type = EV_DELETE_LATER, .object = &window, .payload = Payload::Of(window.Id())});
    area_.Remove(window);
    Destroy(window);
    if (closingAll_) return;

    if (documents_.empty()) {
        EventManager().PutOnce({.type = EV_EXIT});
    } else if (wasActive) {
        documents_.front()->SetFocus();
    }
}

void THVFrame::DeleteDocuments() {
    active_ = nullptr;
    area_.ShowActive(nullptr);
    for (THVWindow* window : std::exchange(documents_, {})) Remove(*window);
}

void THVFrame::OnSize() {
    toolBar_.SetBounds(0, 0, Width(), metrics::kToolBarHeight);
    area_.SetBounds({0, metrics::kToolBarHeight, Width() - 1, Height() - 1});
}

void THVFrame::OnCreate() {
    StartTimer(kTimerId, kTimerMilliseconds);
}

void THVFrame::Idle() {
    helpLink_.RunPendingHelp();
}

void THVFrame::OnCloseRequest() {
    if (AskLeave()) EventManager().PutOnce({.type = EV_EXIT});
}

bool THVFrame::OnKeyDown(const tKitEvent& event) {
    if (!active_) return false;
    if (event.IsKeyDown(Key::F4, kit::kCtrl)) {
        if (!event.repeat) active_->Post({.type = WM_CLOSE});
        return true;
    }
    if (event.IsKeyDown(Key::F6, kit::kCtrl) || event.IsKeyDown(Key::Tab, kit::kCtrl)) {
        ActivateDocumentWindow(*documents_.back());
        return true;
    }
    return false;
}

bool THVFrame::MayLeave(const kit::LeaveQuery& query) {
    return !active_ || active_->AskLeave(query);
}

void THVFrame::TrackBalloonHelp(kit::Object& control, MessageId text) {
    balloonHelp_.Track(control, text);
}

void THVFrame::FilterBalloonHelp(const tKitEvent& message) {
    balloonHelp_.Filter(message);
}

void THVFrame::SuppressBalloonHelp(bool suppress) {
    balloonHelp_.Suppress(suppress);
}

void THVFrame::IdleRefresh() {
    SendCommand(CMD_REFRESH_EDIT);
    for (int index = 0; index < menu_.PullDownCount(); ++index)
        if (!menu_.PullDown(index).enabled)
            SendCommand(menu_.PullDown(index).id, Payload::Of(PullDownRefresh{}));
    RefreshToolBar();
}

void THVFrame::RefreshToolBar() {
    toolBar_.Refresh(menu_);
}

void THVFrame::RequestHelp(int context) {
    helpLink_.RequestHelp(context);
}

EventType THVFrame::SendCommand(int command, const Payload& data) {
    if (active_) return active_->Event({.type = EV_COMMAND, .code = command, .payload = data});
    RunApplicationCommand(static_cast<CommandId>(command), data, nullptr);
    return EV_COMMAND;
}

void THVFrame::SetActiveDocument(THVWindow* window) {
    THVWindow* former = std::exchange(active_, window);
    if (former == window) return;
    if (former && window && former->Border().IsMaximised()) {
        former->Border().Restore();
        former->FitIntoFrame(DocumentRoom());
    }
    area_.ShowActive(window);
    const tKitEvent activation{.type = WM_MDIACTIVATE, .object = window};
    if (former) former->Event(activation);
    UpdateMenus();
    if (window) {
        std::ranges::stable_partition(documents_, [window](const THVWindow* each) { return each == window; });
        if (IsMainWindowKind(window->Kind())) Config().state.lastMainWindow = window->Kind();
        window->Event(activation);
    }
    KeepToolWindowsClear();
}

void THVFrame::UpdateMenus() {
    if (active_) return active_->UpdateMenus();
    menu_.Reset();
    menu_.DisableEditing();
    menu_.DisableItem(CMD_CLOSE);
}

void THVFrame::RememberPlacement() {
    if (!menu_.IsWindowMinimised()) Config().state.frame = PlacementOf(menu_.Placement());
}

THVFrame& Frame() {
    if (!theFrame) InternalError();
    return *theFrame;
}

bool FrameExists() {
    return theFrame != nullptr;
}

void PostMenuCommand(CommandId command) {
    Frame().Post({.type = EV_COMMAND, .code = command, .payload = Payload::Of(ThroughMenu{})});
}

void DisableToolBar() {
    Frame().ToolBar().Disable();
}

void EnableToolBar() {
    Frame().ToolBar().Enable();
}

}  // namespace hv
