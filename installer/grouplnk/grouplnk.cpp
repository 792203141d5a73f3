/*
 * Turns calls of exported C functions into commands for Program Manager, sent over DDE. The PM
 * exports turn null texts into empty ones and build the argument list; SendExecCmd then checks the
 * command, connects, executes it and reduces the outcome to 1 or 0. Each command opens a
 * conversation of its own, so nothing is kept here between calls.
 */
#include "installer/grouplnk/grouplnk.h"

#include "platform/dde/command.h"
#include "platform/dde/conversation.h"

namespace {

using namespace hv::dde;

constexpr std::size_t kLongestCommand = 255;
constexpr std::chrono::milliseconds kTimeout{1000};

std::string Text(const char* argument) {
    return argument ? argument : "";
}

/// Sends a command whose first argument must be given.
std::int16_t SendExecCmd(const Command& command) {
    const std::string text = command.Text();
    // Later arguments are not checked: a null caption goes out as an empty text. The list must
    // hold at least one argument, because front() needs an element.
    if (command.arguments.front().empty() || text.size() > kLongestCommand) return 0;
    const auto conversation = Conversation::Connect("PROGMAN", "PROGMAN");
    return conversation && conversation->Execute(text, kTimeout) == ExecuteResult::Done ? 1 : 0;
}

}  // namespace

std::int16_t PMCREATEGROUP(const char* group, const char* path) {
    // An empty path is left out of the command rather than sent as an empty argument.
    if (Text(path).empty()) return SendExecCmd({"CreateGroup", {Text(group)}});
    return SendExecCmd({"CreateGroup", {Text(group), path}});
}

std::int16_t PMDELETEGROUP(const char* group) {
    return SendExecCmd({"DeleteGroup", {Text(group)}});
}

std::int16_t PMSHOWGROUP(const char* group, std::uint16_t showCommand) {
    return SendExecCmd({"ShowGroup", {Text(group), std::to_string(showCommand)}});
}

std::int16_t PMADDITEM(const char* commandLine, const char* caption, const char* iconPath,
                       std::uint16_t iconIndex) {
    if (Text(iconPath).empty()) return SendExecCmd({"AddItem", {Text(commandLine), Text(caption)}});
    // The path cannot be null here, so it goes in without Text.
    return SendExecCmd({"AddItem", {Text(commandLine), Text(caption), iconPath, std::to_string(iconIndex)}});
}

std::int16_t PMDELETEITEM(const char* item) {
    return SendExecCmd({"DeleteItem", {Text(item)}});
}

std::int16_t PMREPLACEITEM(const char* item) {
    return SendExecCmd({"ReplaceItem", {Text(item)}});
}

std::int16_t PMRELOAD(const char* group) {
    return SendExecCmd({"ReloadGroup", {Text(group)}});
}

std::int16_t PMEXIT(std::int16_t saveGroups) {
    return SendExecCmd({"ExitProgman", {saveGroups != 0 ? "1" : "0"}});
}

void* DDECALLBACK(std::uint16_t, std::uint16_t, void*, void*, void*, void*, std::uint32_t, std::uint32_t) {
    return nullptr;
}

void WEP(int /*exitCode*/) {}
