#pragma once

#include <filesystem>
#include <string_view>

namespace hv::os {

/// A lock that only one process of a user can hold. It ends with this object or with the process, however
/// that ends. Its files lie in XDG_RUNTIME_DIR, else in a private folder of the temporary directory.
class InstanceLock {
public:
    /// Takes the lock; when another holds it, calls that one instead.
    explicit InstanceLock(std::string_view name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// False also where no lock can be made at all: that must not keep the program from starting.
    bool HeldByAnother() const { return heldByAnother_; }

    /// Whether somebody has found the lock taken since this was last asked. It does not wait.
    bool TakeCall();

private:
    std::filesystem::path callFile_;
    int descriptor_ = -1;
    bool heldByAnother_ = false;
};

}  // namespace hv::os
