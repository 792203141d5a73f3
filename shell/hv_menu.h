#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "commands/edit_host.h"
#include "core/services/command_id.h"
#include "core/services/ids.h"
#include "platform/kit/menu_bar.h"

namespace hv {

using TMenuItem = kit::MenuItem;

/// The pull-downs, in the order of the bar.
enum MenuIndex : std::uint8_t {
    MENU_FILE,
    MENU_EDIT,
    MENU_SCHEDULER,
    MENU_PEOPLE,
    MENU_LISTS,
    MENU_COACH,
    MENU_WINDOW,
    MENU_HELP,
};

/// The payload of a gray pull-down's id, sent at idle to bring its items up to date because it cannot open.
/// It asks no leave query and is no step of the user's.
struct PullDownRefresh {};

/// The item that stands for an entry of a code list. Its command's payload is the `CodeId`.
TMenuItem TSettingsMenuItem(CommandId command, std::string_view name, CodeId code);

/// The item that stands for a window. Its command is `CMD_WINDOW_ENTRY` and its payload the `WindowId`.
TMenuItem TWindowsMenuItem(std::string text, const WindowId& window);

/// The one menu bar, which all document windows share. Items are named by their commands; naming one that
/// does not exist is an internal error.
class THVMenu : public kit::MenuBar, public TEditMenu {
public:
    explicit THVMenu(kit::Window& frame);

    TMenuItem& Item(CommandId command);
    /// The pull-down that holds a command's item.
    MenuIndex PullDownOf(CommandId command);

    /// Enables or grays an item. Enabling one enables its pull-down, and graying its last one grays it. The
    /// frame refreshes a gray pull-down at every idle turn, so it comes back with its first usable item.
    void EnableItem(CommandId command, bool enabled = true);
    void DisableItem(CommandId command) { EnableItem(command, false); }
    void DisableItems(std::initializer_list<CommandId> commands);
    /// Whether the item or its pull-down is gray.
    bool ItemDisabled(CommandId command);
    void CheckItem(CommandId command, bool checked) { Item(command).checked = checked; }
    void DisablePullDown(MenuIndex index) { EnablePullDown(index, false); }

    /// Enables every pull-down and every item directly in one, but Undo Import until an import has run and
    /// the Coach's lessons while one runs.
    void Reset();
    /// Grays what a window that edits nothing cannot do: Page Setup, Undo to Delete, Find Again, Select All,
    /// and the Scheduler and People pull-downs.
    void DisableEditing();

    void EnableEditItem(CommandId item, bool enabled) override { EnableItem(item, enabled); }
    void SetUndoText(std::optional<std::string_view> word) override;
    bool HoldsUntakenTyping() const override;
    /// The Undo item's text for a tool-tip.
    const std::string& ShortUndoText() const { return shortUndoText_; }

    /// Ends the File pull-down with the maintenance items, or with Exit.
    void RebuildFileMenuTail(bool withMaintenance);
    /// Lists the Coach window and the open windows after the three main ones, and checks the active one.
    void RebuildWindowMenu();

private:
    std::string shortUndoText_;
};

}  // namespace hv
