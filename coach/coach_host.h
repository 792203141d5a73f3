#pragma once

#include <memory>

#include "ui/view_hooks.h"

namespace hv {

class TCoach;
struct tCoachEvent;

/// Runs the lessons of the Coach menu, one at a time, and tells the running one what the hooks report.
class TCoachHost : public CoachHooks {
public:
    TCoachHost();
    ~TCoachHost() override;

    void SeeEvent(const tKitEvent& event) override;
    void NotifyChange(const ChangeNote& note) override;
    void NotifyControl(int value, kit::Object* control) override;
    void NotifyCommand(CommandId command, const Payload& data) override;
    void RunCommand(CommandId command) override;
    kit::Window* CoachWindow() override;

private:
    void Start(std::unique_ptr<TCoach> lesson);
    void Stop();
    void Tell(const tCoachEvent& event);

    std::unique_ptr<TCoach> lesson_;
};

}  // namespace hv
