#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::dde {

/// One command of the DDE command language: "[Name(argument,argument)]".
struct Command {
    std::string name;
    std::vector<std::string> arguments;

    /// The command's text. An argument that holds a comma, a bracket or a quote is put in quotes, with its
    /// own quotes doubled, so that no argument can change the command.
    std::string Text() const;

    /// Nothing unless `text` is exactly one well-formed command without control characters.
    static std::optional<Command> Parse(std::string_view text);

    bool operator==(const Command&) const = default;
};

}  // namespace hv::dde
