#pragma once

#include "ui/view_manager.h"

namespace hv {

/// Gets every event of the main loop. It turns shortcuts into menu commands and distributes change notes: to
/// the store first, then to the windows, and to the Coach last. It carries out window requests itself.
class HV_WINDOW_MANAGER : public TViewManager {
public:
    EventType Event(const tKitEvent& event) override;

protected:
    void OnToolOpened() override;
    void OnModalOpening() override;

private:
    bool HandleKey(const tKitEvent& event);
    void DistributeChange(const tKitEvent& event);
    EventType HandleEndOfDesktop(const tKitEvent& event);
};

}  // namespace hv
