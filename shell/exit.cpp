#include "shell/exit.h"

#include "commands/people_list_operations.h"
#include "core/services/app_state.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "shell/hv_frame.h"
#include "texts/shell.h"
#include "ui/main_loop.h"

namespace hv {
namespace {

constexpr int kQuestionMemoryKb = 10;

}  // namespace

bool ConfirmExit() {
    bool& confirmed = AppState().exitConfirmed;
    if (!confirmed)
        confirmed = AskSystemQuestion(Msg::ConfirmExitTitle, MessageText(Msg::ConfirmExit)) == MBR_PROCEED;
    return confirmed;
}

bool QuitConfirmed() {
    if (!MainLoop().QuitRequested()) return false;
    if (!CheckFreeMemory(kQuestionMemoryKb, Report::Silent)) return true;
    if (ConfirmExit()) {
        SettlePeopleListsAtExit(true);
        return true;
    }
    MainLoop().CancelQuit();
    ReopenLastMainWindow();
    return false;
}

}  // namespace hv
