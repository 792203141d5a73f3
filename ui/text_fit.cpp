/*
 * Cuts text to a width by measuring ever longer prefixes and stopping before the first that is too
 * wide.
 */
#include "ui/text_fit.h"

namespace hv {

std::string FitTextToWidth(const Font& font, int width, std::string_view text) {
    if (text.empty() || TextWidth(font, text) <= width) return std::string(text);
    std::size_t length = 1;
    while (length < text.size() && TextWidth(font, text.substr(0, length + 1)) <= width) ++length;
    return std::string(text.substr(0, length));
}

}  // namespace hv
