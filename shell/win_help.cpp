/*
 * Keeps at most one help request as a function and runs it later, on a viewer made at the first
 * run and then reused.
 */
#include "shell/win_help.h"

#include <utility>

#include "core/services/directories.h"
#include "platform/kit/help_viewer.h"
#include "platform/kit/storage.h"

namespace hv {

TWinHelp::TWinHelp() = default;
TWinHelp::~TWinHelp() = default;

void TWinHelp::RequestHelp(int context) {
    pending_ = [context](kit::HelpViewer& viewer) { viewer.ShowContext(context); };
}

void TWinHelp::RequestSearch() {
    pending_ = &kit::HelpViewer::ShowSearch;
}

void TWinHelp::RunPendingHelp() {
    if (!pending_) return;
    if (!viewer_) {
        viewer_ = std::make_unique<kit::HelpViewer>(ProgramFile("WHV.HLP"), "Halvora Deluxe Help",
                                                    kit::StoredBitmap("HELP").value_or(kit::Bitmap{}));
    }
    // Emptied before the call, so that a request made during it is kept for the next turn.
    std::exchange(pending_, nullptr)(*viewer_);
}

}  // namespace hv
