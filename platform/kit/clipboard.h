#pragma once

#include <string>
#include <string_view>

namespace hv::kit {

/// Whether the desktop's clipboard holds text.
bool ClipboardHasText();
/// The text of the desktop's clipboard; empty when it holds none.
std::string ClipboardText();
void SetClipboardText(std::string_view text);

}  // namespace hv::kit
