#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/hv_window.h"
#include "tests/support/driver/driver.h"
#include "ui/controls/string_field.h"

namespace hv::test {

/// A document window for the shell's tests. It has the field "Name" and the button "Go", refuses to be left
/// while the field says "bad", and records its commands.
class ProbeWindow : public THVWindow {
public:
    explicit ProbeWindow(WindowKind kind, int value = WindowId::kUnused, int instance = WindowId::kUnused);

    void DoCommand(CommandId command, const Payload& data) override;
    void ControlCommand(int value, kit::Object* control) override;
    void UpdateMenus() override;
    void Notify(const ChangeNote& note) override;

    TString& field;
    std::vector<CommandId> commands;  ///< All but `CMD_REFRESH_EDIT` and the refreshes of gray pull-downs.
    std::function<void()> onGo;
    std::function<void(const ChangeNote&)> onNotify;

protected:
    void Paint(const Rect& area) override;
    bool MayLeave(const kit::LeaveQuery& query) override;
};

/// The program with probes for its working windows. That of Find People cannot be sized and edits nothing.
class ProbeDriver : public Driver {
public:
    explicit ProbeDriver(const std::function<void()>& seed = {});
    explicit ProbeDriver(NotStarted);

    ProbeWindow& Active() const { return Get<ProbeWindow>(); }
    /// Opens a window as its owner would.
    void Open(WindowKind kind, int value = WindowId::kUnused, int instance = WindowId::kUnused);
};

}  // namespace hv::test
