#pragma once

#include <functional>
#include <vector>

#include "tests/support/driver/ui_fixture.h"

namespace hv::test {

/// A window that remembers what its controls tell it.
class OwnerView : public TView {
public:
    OwnerView() : TView(Rect::At(0, 0, 400, 300)) { SetFlag(UF_MODAL); }

    void ControlCommand(int value, kit::Object* control) override {
        commands_.push_back(value);
        lastControl = control;
        if (onCommand) onCommand();
    }

    /// The values since the last call.
    std::vector<int> TakeCommands() { return std::exchange(commands_, {}); }

    std::function<void()> onCommand;
    kit::Object* lastControl = nullptr;
    std::vector<int> leftFields;
    std::vector<bool> buttonFocus;

protected:
    void StringLostFocus(int id) override { leftFields.push_back(id); }
    void OnButtonFocus(kit::Object&, bool gained) override { buttonFocus.push_back(gained); }

private:
    std::vector<int> commands_;
};

using Commands = std::vector<int>;

class ControlFixture : public UiFixture {
protected:
    /// Runs the program until something holds, for five seconds at most.
    static bool RunUntil(const std::function<bool()>& condition) {
        for (int turn = 0; turn < 500 && !condition(); ++turn) RunFor(10);
        return condition();
    }

    OwnerView& owner = Show<OwnerView>();
};

}  // namespace hv::test
