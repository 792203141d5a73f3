#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/kit/mdi_area.h"
#include "shell/hv_menu.h"
#include "shell/win_help.h"
#include "ui/view.h"
#include "ui/view_hooks.h"

namespace hv {

class TBackupCmd;
class TBalloonHelp;
class THVWindow;
class TToolBar;

/// The main window: the menu bar, the toolbar and the document windows, which it owns. There is one, from the
/// start of the run to its end.
class THVFrame : public TView, private ShellHooks {
public:
    /// The timer that keeps the loop turning and by which the Coach waits.
    static constexpr int kTimerId = 1;
    static constexpr int kTimerMilliseconds = 100;

    THVFrame();
    ~THVFrame() override;

    EventType Event(const tKitEvent& event) override;
    kit::Window* InputWindow() override;
    /// A toolbar button was clicked.
    void ControlCommand(int value, kit::Object* control) override;

    THVMenu& Menu() { return menu_; }
    TToolBar& ToolBar() { return toolBar_; }
    /// Makes the toolbar's Cut, Copy, Paste and Undo follow their menu items as they are now.
    void RefreshToolBar();
    TBalloonHelp& BalloonHelp() { return balloonHelp_; }
    TWinHelp& HelpLink() { return helpLink_; }
    /// Backs up and restores. It is here because a restore closes every document window.
    TBackupCmd& BackupCmd() { return *backupCmd_; }

    /// Acts as if the command's menu item were chosen: sends the id of its pull-down and then, unless that
    /// was refused or the item is gray, the command. `CMD_TOOL_...` stand for the Window menu's entries.
    enum class Sent : std::uint8_t { Yes, Refused, ItemGray };
    Sent SendMenuCommand(CommandId command);

    /// The document windows, the one used last first.
    const std::vector<THVWindow*>& Documents() const { return documents_; }
    THVWindow* ActiveDocument() const { return active_; }
    /// Where document windows may open, in the frame's coordinates.
    Rect DocumentRoom() const;

    // These ask no leave query; shell/document_windows.h has the operations that do.

    void AddDocument(std::unique_ptr<THVWindow> window);
    void BringToFront(THVWindow& window);
    /// The tool windows make way for the active document window, or it for them, as in
    /// `kit::WindowManager::KeepToolsClearOf`. Where it moves, its remembered place stays as it was.
    void KeepToolWindowsClear();
    /// Closes a window and deletes it later. When it was the last one, the program asks to exit.
    void DestroyDocument(THVWindow& window);
    /// While all windows are being closed, none becomes active and the last one does not end the program.
    void SetClosingAll(bool closingAll) { closingAll_ = closingAll; }
    /// Deletes them all now, for the end of the run.
    void DeleteDocuments();

protected:
    void OnSize() override;
    void OnCreate() override;
    void Idle() override;
    void OnCloseRequest() override;
    bool OnKeyDown(const tKitEvent& event) override;
    bool MayLeave(const kit::LeaveQuery& query) override;

private:
    friend class THVWindow;

    void TrackBalloonHelp(kit::Object& control, MessageId text) override;
    void FilterBalloonHelp(const tKitEvent& message) override;
    void SuppressBalloonHelp(bool suppress) override;
    void IdleRefresh() override;
    void RequestHelp(int context) override;

    EventType SendCommand(int command, const Payload& data = {});
    void SetActiveDocument(THVWindow* window);
    void UpdateMenus();
    void RememberPlacement();

    THVMenu menu_{*this};
    kit::MdiArea area_{*this};
    TToolBar& toolBar_;
    TBalloonHelp& balloonHelp_;
    TWinHelp helpLink_;
    std::unique_ptr<TBackupCmd> backupCmd_;
    std::vector<THVWindow*> documents_;
    THVWindow* active_ = nullptr;
    bool closingAll_ = false;
};

/// The frame, which must exist.
THVFrame& Frame();
/// Whether the frame has been made and not yet destroyed.
bool FrameExists();

/// `SendMenuCommand` after the events that are waiting.
void PostMenuCommand(CommandId command);

void DisableToolBar();
void EnableToolBar();

}  // namespace hv
