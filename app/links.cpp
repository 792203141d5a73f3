#include "app/links.h"

#include "shell/hv_window.h"

namespace hv {
namespace {

template <typename Window>
std::unique_ptr<THVWindow> Make() {
    return std::make_unique<Window>();
}

}  // namespace

tLinks ProgramLinks() {
    tLinks links;

    // People: their windows, and the dialogs of the Lists menu.

    // Scheduling.

    // Settings.

    // Reports: their windows, names and fonts.

    // The Coach.

    return links;
}

}  // namespace hv
