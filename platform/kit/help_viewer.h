#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/kit/colour.h"

namespace hv::kit {

/// The window that shows a help file: its pages, a way back and a search. It runs beside the program's own
/// windows, without its events, and closes with this object.
class HelpViewer {
public:
    HelpViewer(const std::filesystem::path& file, std::string_view title, const Bitmap& icon);
    ~HelpViewer();

    // Both open the window and bring it to the front.

    /// Shows the contents when no topic has the context.
    void ShowContext(int context);
    void ShowSearch();

private:
    class Widget;
    std::unique_ptr<Widget> widget_;
};

}  // namespace hv::kit
