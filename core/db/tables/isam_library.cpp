/*
 * Holds the program's one copy of the record manager's library and its bound entry points.
 * `LoadIsamLibrary` must come before `Isam`, and a filled `entries` is the mark that loading
 * succeeded.
 */
#include "core/db/tables/isam_library.h"

#include <optional>
#include <string>

#include "core/services/directories.h"
#include "core/services/error.h"
#include "platform/os/shared_library.h"

namespace hv {
namespace {

std::optional<os::SharedLibrary> library;
std::optional<IsamEntryTable> entries;

}  // namespace

void* GetIsamProc(const char* name) {
    if (void* address = library ? library->Find(name) : nullptr) return address;
    throw FatalError(std::string("Unable to GetProcAddress of ") + name + " in " + kIsamLibraryName + ".");
}

void LoadIsamLibrary() {
    if (entries) return;
    if (!library.emplace(ProgramFile(kIsamLibraryName)).IsLoaded())
        throw FatalError(std::string("Unable to load ") + kIsamLibraryName);
    // Making the table looks up each name through `GetIsamProc`, so `library` must be set by now.
    entries.emplace();
}

void FreeIsamLibrary() {
    // The closing call goes through the library's own code, so it has to come before the
    // unloading.
    if (entries) entries->CLISAM();
    entries.reset();
    library.reset();
}

bool IsIsamLibraryLoaded() {
    return entries.has_value();
}

const IsamEntryTable& Isam() {
    if (!entries) InternalError();
    return *entries;
}

}  // namespace hv
