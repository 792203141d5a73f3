#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hv::test {

class ScriptedPrompter;

/// One reader of bytes from outside, with all that it needs to run. An object serves any number of inputs.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;

    /// Feeds the reader, and checks with `EXPECT_...` what must hold for any input. False if it was refused.
    virtual bool Run(std::string_view input) = 0;
};

/// How to make each target, by its name, which is also that of its file in targets/.
using FuzzTargets = std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>>;
FuzzTargets& AllFuzzTargets();

template <class Target>
bool RegisterFuzzTarget(const char* name) {
    return AllFuzzTargets().emplace(name, [] { return std::make_unique<Target>(); }).second;
}

/// Takes the first byte off an input, as a number below `count`.
int TakeChoice(std::string_view& input, int count);

/// Whether `action` gets through. An error that ends it must be one of a file, and be told to the user.
bool SucceedsOrExplains(ScriptedPrompter& prompter, const std::function<void()>& action);

}  // namespace hv::test
