/*
 * Keeps notices in two lists that last as long as the process, and puts them to the user one box
 * at a time on request. Unknown entries share a single notice, whose text is built again from the
 * whole list of paths at each addition. Showing and clearing both empty the two lists, so a path
 * noted later starts a new list.
 */
#include "core/services/startup_notices.h"

#include <algorithm>

#include "core/services/hv_file.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "texts/startup.h"

namespace hv {
namespace {

std::vector<tStartupNotice> pending;
std::vector<std::filesystem::path> unknownEntries;

bool Show(const tStartupNotice& notice) {
    if (notice.choice == StartupChoice::None) {
        ShowMessageText(notice.title, notice.text);
        return true;
    }
    // The place of Quit in the button list below; it must change with their order.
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

void NoteUnknownEntry(const std::filesystem::path& path) {
    if (std::ranges::find(unknownEntries, path) != unknownEntries.end()) return;
    unknownEntries.push_back(path);
    std::string lines;
    for (const std::filesystem::path& entry : unknownEntries)
        lines += "\n" + os::PathText(entry) + "\n    (" + DescribeEntry(entry) + ")";
    std::string text = MessageText(Msg::UnknownEntriesNotUsed, lines);
    const auto box = std::ranges::find(pending, Msg::StrangersTitle, &tStartupNotice::title);
    if (box == pending.end()) return pending.push_back({Msg::StrangersTitle, std::move(text)});
    // The notice keeps its place in the queue; just its text grows.
    box->text = std::move(text);
}

bool ShowStartupNotices() {
    unknownEntries.clear();
    // The queue is emptied before the first box opens, so quitting also drops the notices that
    // were not reached.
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
    unknownEntries.clear();
}

}  // namespace hv
