#pragma once

#include <string>
#include <string_view>

namespace hv::kit {

/// Whether the desktop's clipboard holds text.
bool ClipboardHasText();
/// The text of the desktop's clipboard, with accents composed with their letters; empty when it holds none.
/// A character that the program cannot store comes out as "?": see `TextControl::RefusesClipboardText`.
std::string ClipboardText();
void SetClipboardText(std::string_view text);

}  // namespace hv::kit
