#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace hv::test {

/// One of the installation libraries, loaded by name as an installation program would.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& name)
        : handle_(dlopen((HV_INSTALLER_DIR "/lib" + name + ".so").c_str(), RTLD_NOW)) {
        if (!handle_) throw std::runtime_error(dlerror());
    }
    ~LoadedLibrary() { dlclose(handle_); }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    template <typename Function>
    Function* Find(const char* name) const {
        void* address = dlsym(handle_, name);
        if (!address) throw std::runtime_error(dlerror());
        return reinterpret_cast<Function*>(address);
    }

private:
    void* handle_;
};

}  // namespace hv::test

/// The export `name` of `library`, with the type that its header declares.
#define EXPORT_OF(library, name) (library).Find<decltype(::name)>(#name)
