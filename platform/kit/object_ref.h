#pragma once

#include <memory>

namespace hv::kit {

class Object;

/// Names an object without owning it, and becomes null when the object is deleted.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const Object* object);

    Object* Get() const { return slot_ ? *slot_ : nullptr; }
    Object* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether it named an object that no longer exists.
    bool IsGone() const { return slot_ && !*slot_; }

    friend bool operator==(const ObjectRef& ref, const Object* object) { return ref.Get() == object; }

private:
    std::shared_ptr<Object* const> slot_;
};

}  // namespace hv::kit
