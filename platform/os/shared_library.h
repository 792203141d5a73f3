#pragma once

#include <filesystem>

namespace hv::os {

/// A shared library, loaded for the life of this object.
class SharedLibrary {
public:
    explicit SharedLibrary(const std::filesystem::path& file);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool IsLoaded() const { return handle_ != nullptr; }

    /// The address of an exported name; null when there is none.
    void* Find(const char* name) const;

private:
    void* handle_;
};

}  // namespace hv::os
