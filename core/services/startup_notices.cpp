#include "core/services/startup_notices.h"

#include "core/services/prompts.h"
#include "texts/startup.h"

namespace hv {
namespace {

std::vector<tStartupNotice> pending;

bool Show(const tStartupNotice& notice) {
    if (notice.choice == StartupChoice::None) {
        ShowMessageText(notice.title, notice.text);
        return true;
    }
    constexpr int kQuit = 1;
    const MessageBox box{.title = notice.title,
                         .body = notice.text,
                         .buttons = {{Msg::ButtonGoOn, MBR_PROCEED}, {Msg::ButtonQuit, MBR_CANCEL}},
                         .defaultButton = kQuit,
                         .cancelButton = kQuit};
    return ShowMessageBox(box) == MBR_PROCEED;
}

}  // namespace

void QueueStartupNotice(tStartupNotice notice) {
    pending.push_back(std::move(notice));
}

bool ShowStartupNotices() {
    const std::vector<tStartupNotice> notices = std::exchange(pending, {});
    for (const tStartupNotice& notice : notices)
        if (!Show(notice)) return false;
    return true;
}

const std::vector<tStartupNotice>& PendingStartupNotices() {
    return pending;
}

void ClearStartupNotices() {
    pending.clear();
}

}  // namespace hv
