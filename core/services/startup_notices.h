#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/message_id.h"

// What the start-up finds before it can show a box. The program shows it once its frame is up, before the
// database opens.
namespace hv {

enum class StartupChoice : std::uint8_t {
    None,        ///< A notice with OK.
    GoOnOrQuit,  ///< Quit is the default.
};

struct tStartupNotice {
    MessageId title;
    std::string text;
    StartupChoice choice = StartupChoice::None;
};

void QueueStartupNotice(tStartupNotice notice);

/// Names an entry that stands where the program keeps files or folders of its own, which it did not make and
/// leaves as it is. All that are noted before the notices are shown go into one of them, each once.
void NoteUnknownEntry(const std::filesystem::path& path);

/// Shows the kept notices in their order and forgets them. False when the user chose to quit; the notices
/// after that one are not shown.
[[nodiscard]] bool ShowStartupNotices();

/// Those not yet shown.
const std::vector<tStartupNotice>& PendingStartupNotices();

/// Forgets them unshown, for a new start.
void ClearStartupNotices();

}  // namespace hv
