#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace hv::kit {

/// Brings the program to the front when somebody calls for it. It needs no event of the program's, so it also
/// works while a box, a menu or a file dialog holds the queue.
class CallWatcher {
public:
    /// `wasCalled` is asked a few times a second, and must not throw.
    explicit CallWatcher(std::function<bool()> wasCalled);
    ~CallWatcher();

private:
    std::unique_ptr<QTimer> timer_;
};

}  // namespace hv::kit
