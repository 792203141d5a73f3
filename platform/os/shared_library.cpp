/*
 * Loads a library with dlopen while the object lives, by an absolute path, since dlopen would
 * search the system's folders for a bare name.
 */
#include "platform/os/shared_library.h"

#include <dlfcn.h>

namespace hv::os {

SharedLibrary::SharedLibrary(const std::filesystem::path& file)
    : handle_(dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL)) {}

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

void* SharedLibrary::Find(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace hv::os
