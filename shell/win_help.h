#pragma once

#include <functional>
#include <memory>

namespace hv {

namespace kit {
class HelpViewer;
}

/// The link to the help. A request waits for the next idle turn, when the menu or key that made it has been
/// dealt with; a later one replaces it. The help window closes with this object.
class TWinHelp {
public:
    static constexpr int kContents = 0;
    static constexpr int kCoach = 901;  ///< The page of the Coach window, which is no document window.

    TWinHelp();
    ~TWinHelp();

    void RequestHelp(int context);
    void RequestSearch();
    void RunPendingHelp();

private:
    std::unique_ptr<kit::HelpViewer> viewer_;
    std::function<void(kit::HelpViewer&)> pending_;
};

}  // namespace hv
