#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace hv::dde {

enum class ExecuteResult : std::uint8_t { Done, Rejected, TimedOut };

/// A client's conversation with a DDE service. The one service is "PROGMAN", with the topic "PROGMAN": it
/// carries the Program Manager's commands out on the user's application menu.
///
/// CreateGroup and ShowGroup choose the group to which AddItem, DeleteItem and ReplaceItem apply; the choice
/// lasts from one conversation of the process to the next. ReloadGroup and ExitProgman have nothing to do.
class Conversation {
public:
    /// Nothing when no such service answers, or the user has no home for a menu.
    static std::optional<Conversation> Connect(std::string_view service, std::string_view topic);

    /// Carries out one command text (see `Command`), waiting at most `timeout` for another process that is
    /// changing the menu.
    ExecuteResult Execute(std::string_view commandText, std::chrono::milliseconds timeout) const;

private:
    Conversation(std::filesystem::path dataHome, std::filesystem::path configHome);

    std::filesystem::path dataHome_;
    std::filesystem::path configHome_;
};

}  // namespace hv::dde
