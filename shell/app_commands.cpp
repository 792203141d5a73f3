#include "shell/app_commands.h"

#include <charconv>
#include <cmath>

#include "commands/backup_cmd.h"
#include "core/db/backup/backup_writer.h"
#include "core/db/backup/staged_database.h"
#include "core/db/consistency_check.h"
#include "core/db/database.h"
#include "core/db/store.h"
#include "core/services/app_state.h"
#include "core/services/directories.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/text_utils.h"
#include "shell/balloon_help.h"
#include "shell/hv_frame.h"
#include "shell/hv_window.h"
#include "shell/links.h"
#include "shell/resource_window.h"
#include "texts/backup.h"
#include "texts/shell.h"
#include "ui/boxes/file_dialogs.h"
#include "ui/main_loop.h"

namespace hv {
namespace {

constexpr int kBoxMemoryKb = 10;
constexpr int kWindowMemoryKb = 50;
constexpr int kFlashes = 20;

std::string BackupFilter() {
    return MessageText(Msg::BackupFileType) + '|' + MessageText(Msg::BackupFilePattern);
}

/// Both wait for the idle turn: a restore closes the window whose handler is running now.
void RunBackupCmd(CommandId code, const std::filesystem::path& file) {
    Frame().BackupCmd().SetFileName(file);
    Frame().BackupCmd().Run(code, DispatchMode::WhenIdle);
}

void AskBackup() {
    if (RefuseWhileNotBackedUp()) return;
    const auto file = AskSaveFileName(BackupFolder() / BackupFileName(), MessageText(Msg::BackupTitle),
                                      BackupFilter(), "HVB");
    if (file) RunBackupCmd(CMD_BACKUP, *file);
}

void AskRestore() {
    // Before a backup is chosen: a restore that could not be made is refused as every change is.
    if (RefuseWhileNotRestorable()) return;
    if (const auto file = AskBackupToRestore()) RunBackupCmd(CMD_RESTORE, *file);
}

void ShowAboutBox() {
    ShowMessageText(Msg::AboutTitle, MessageText(Msg::About, AppState().versionText));
}

void AskFontScale() {
    if (!Links().fontScale) return;
    std::string entry = FormatReal(Links().fontScale(), 4, 2);
    if (AskProceedCancel(Msg::FontScaleTitle, MessageText(Msg::AskFontScale), DefaultAnswer::Proceed,
                         {&entry}) != MBR_PROCEED)
        return;
    double factor = 0;
    const std::string_view digits = Trimmed(entry);
    std::from_chars(digits.data(), digits.data() + digits.size(), factor);
    if (!std::isnormal(factor) || factor < 0) return;
    Links().setFontScale(factor);
    Links().resetReportFonts();
}

void FlashWindow(const WindowId& id) {
    for (int flash = 0; flash < kFlashes; ++flash) {
        RequestOpenWindow(id.kind, id.value, id.instance);
        RequestCloseWindow(id.kind, id.value, id.instance);
    }
}

void OpenWindowEntry(const WindowId& entry, THVWindow* from) {
    const bool showsShifts = from && (from->Kind() == WK_SCHED || from->Kind() == WK_SCHPEO);
    if (entry.kind == WK_PEOPLE && showsShifts) {
        from->DoCommand(CMD_TOOL_PEOPLE, {});
    } else {
        RequestOpenWindow(entry.kind, entry.value, entry.instance);
    }
}

void UpdateListsMenu(THVMenu& menu) {
    const TPeopleListList& lists = Store().peopleLists;
    for (const CommandId command : {CMD_LIST_OPEN, CMD_LIST_MODIFY, CMD_LIST_RENAME})
        menu.EnableItem(command, lists.CountFlag4() > 0);
    menu.EnableItem(CMD_LIST_DELETE, lists.Count() > 0);
}

bool UpdatePullDown(CommandId pullDown, const THVWindow* window) {
    THVMenu& menu = Frame().Menu();
    switch (pullDown) {
        case CMD_REFRESH_EDIT:
        case CMD_EDIT_MENU:
            if (window && window->EditCmd()) window->EditCmd()->UpdateMenus();
            return true;
        case CMD_FILE_MENU: menu.RebuildFileMenuTail(kit::HeldModifiers().ctrl); return true;
        case CMD_WINDOW_MENU: menu.RebuildWindowMenu(); return true;
        case CMD_LISTS_MENU:
            if (menu.PullDown(MENU_LISTS).enabled) UpdateListsMenu(menu);
            return true;
        case CMD_HELP_MENU: menu.CheckItem(CMD_SMART_CURSOR, TBalloonHelp::IsOn()); return true;
        default: return false;
    }
}

/// A command that is the same with or without a window.
struct Action {
    CommandId command;
    void (*run)();
    int memoryKb = 0;
};

constexpr Action kActions[] = {
    {CMD_PRINT_REPORT, [] { RequestOpenWindow(WK_PRINTREP); }},
    {CMD_BACKUP, AskBackup, kWindowMemoryKb},
    {CMD_RESTORE, AskRestore, kWindowMemoryKb},
    {CMD_IMPORT_PEOPLE, [] { RequestOpenWindow(WK_IMPORT); }},
    {CMD_UNDO_IMPORT, [] { RunBackupCmd(CMD_RESTORE, AppState().importBackup); }},
    {CMD_OPEN_SHIFTCHART, [] { RequestOpenWindow(WK_SHIFTCHART); }},
    {CMD_EXIT,
     [] {
         if (Frame().AskLeave()) EventManager().PutOnce({.type = EV_EXIT});
     }},
    {CMD_FIND_SCHEDULE, [] { RequestOpenWindow(WK_FINDSCH); }},
    {CMD_FIND_PEOPLE, [] { RequestOpenWindow(WK_FINDPEO); }},
    {CMD_TOOL_PEOPLE, [] { RequestOpenWindow(WK_PEOPLE); }},
    {CMD_HELP_CONTENTS, [] { Frame().HelpLink().RequestHelp(TWinHelp::kContents); }},
    {CMD_HELP_SEARCH, [] { Frame().HelpLink().RequestSearch(); }},
    {CMD_SMART_CURSOR, [] { Frame().BalloonHelp().SetOn(!TBalloonHelp::IsOn()); }},
    {CMD_ABOUT, ShowAboutBox, kBoxMemoryKb},
    {CMD_RESOURCES, TResourceWindow::Show},
    {CMD_TEST_ERROR, TestSignal1},
    {CMD_CHECK_DB, [] { CheckDatabase(); }, kEditMemoryKb},
    {CMD_RECALC_HOURS,
     [] {
         RecalcHourlyTotals();
         BroadcastChange(NOTE_RELOAD_ALL);
     },
     kEditMemoryKb},
    {CMD_REINDEX, RebuildAllTables, kEditMemoryKb},
    {CMD_REDRAW_ON, [] { BroadcastChange(NOTE_REDRAW_ON); }},
    {CMD_TIGHTEN_FONTS, AskFontScale},
    {CMD_FORCE_DB_FAILURE, CorruptTableBytes, kEditMemoryKb},
};

bool RunAction(CommandId command) {
    for (const Action& action : kActions) {
        if (action.command != command) continue;
        if (action.memoryKb == 0 || CheckFreeMemory(action.memoryKb)) action.run();
        return true;
    }
    return false;
}

bool RunWindowCommand(CommandId command, const Payload& data, THVWindow* window) {
    switch (command) {
        case CMD_CLOSE:
            if (window && window->AskLeave()) Frame().DestroyDocument(*window);
            return true;
        case CMD_WINDOW_ENTRY: OpenWindowEntry(*data.As<WindowId>(), window); return true;
        case CMD_HELP_TOPIC:
            Frame().HelpLink().RequestHelp(CoachWindowHasFocus() ? TWinHelp::kCoach
                                           : window              ? window->HelpContext()
                                                                 : TWinHelp::kContents);
            return true;
        case CMD_FLASHER:
            if (window) FlashWindow(window->Id());
            return true;
        default: return false;
    }
}

bool RunLinkedCommand(CommandId command) {
    if (command >= CMD_COACH_COPY_SCHED && command <= CMD_COACH_STOP) {
        Coach().RunCommand(command);
        return true;
    }
    const auto dialog = Links().dialogs.find(command);
    if (dialog == Links().dialogs.end()) return false;
    dialog->second();
    return true;
}

}  // namespace

bool RunApplicationCommand(CommandId command, const Payload& data, THVWindow* window) {
    return UpdatePullDown(command, window) || RunAction(command) || RunWindowCommand(command, data, window) ||
           RunLinkedCommand(command);
}

std::optional<std::filesystem::path> AskBackupToRestore() {
    return AskOpenFileName(BackupFolder(), MessageText(Msg::RestoreTitle), BackupFilter(), "HVB");
}

}  // namespace hv
