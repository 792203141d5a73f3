/*
 * Turns a command into its text and back. Parse shortens one string_view from the front through
 * the Take helpers, so each starts where the last one stopped. Quoted and TakeArgument have to
 * follow the same quoting rules, or Parse could not read what Text writes.
 */
#include "platform/dde/command.h"

#include <algorithm>

namespace hv::dde {
namespace {

constexpr std::string_view kPunctuation = ",()[]\"";

// An unsigned byte keeps codes from 0x80 up from comparing as negative and so counting as control
// characters.
bool IsControl(unsigned char character) {
    return character < ' ' || character == '\x7F';
}

std::string Quoted(const std::string& argument) {
    if (argument.find_first_of(kPunctuation) == std::string::npos) return argument;
    std::string quoted = "\"";
    for (const char character : argument) quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

bool Take(std::string_view& rest, std::string_view expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(expected.size());
    return true;
}

std::string TakeUntil(std::string_view& rest, std::string_view stops) {
    const std::string taken(rest.substr(0, rest.find_first_of(stops)));
    rest.remove_prefix(taken.size());
    return taken;
}

std::string TakeArgument(std::string_view& rest) {
    if (!Take(rest, "\"")) return TakeUntil(rest, kPunctuation);
    // `"a""b"` yields `a`, then a quote and `b`. If the closing quote is missing, everything is
    // consumed and Parse refuses the empty remainder.
    std::string argument = TakeUntil(rest, "\"");
    // A doubled quote stands for one.
    while (Take(rest, "\"\"")) argument += '"' + TakeUntil(rest, "\"");
    Take(rest, "\"");
    return argument;
}

}  // namespace

std::string Command::Text() const {
    std::string text = "[" + name + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) text += (i > 0 ? "," : "") + Quoted(arguments[i]);
    return text + ")]";
}

std::optional<Command> Command::Parse(std::string_view text) {
    if (std::ranges::any_of(text, IsControl) || !Take(text, "[")) return std::nullopt;
    Command command{TakeUntil(text, kPunctuation), {}};
    if (!Take(text, "(")) return std::nullopt;
    // The body runs at least once, so `[X()]` has one empty argument, not none.
    do {
        command.arguments.push_back(TakeArgument(text));
    } while (Take(text, ","));
    if (text != ")]") return std::nullopt;
    return command;
}

}  // namespace hv::dde
