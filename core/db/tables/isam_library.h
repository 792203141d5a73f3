#pragma once

#include "platform/isam/record_manager.h"

namespace hv {

/// The record manager's file in the program directory.
inline constexpr const char* kIsamLibraryName = "libhvisam.so";

/// The address of an entry point of the loaded library. A missing one is a fatal error.
void* GetIsamProc(const char* name);

/// The entry points of the record manager, bound by their names when the table is made.
struct IsamEntryTable {
    // NOLINTBEGIN(bugprone-macro-parentheses): the argument is the name that the line declares
#define HV_ISAM_ENTRY(name) \
    decltype(&isam::name) name = reinterpret_cast<decltype(&isam::name)>(GetIsamProc(#name))
    // NOLINTEND(bugprone-macro-parentheses)
    HV_ISAM_ENTRY(INTISAM);
    HV_ISAM_ENTRY(CLISAM);
    HV_ISAM_ENTRY(OPNRFIL);
    HV_ISAM_ENTRY(OPNFIL);
    HV_ISAM_ENTRY(CREIFIL);
    HV_ISAM_ENTRY(RBLIFIL);
    HV_ISAM_ENTRY(DELFIL);
    HV_ISAM_ENTRY(CLRFIL);
    HV_ISAM_ENTRY(DATENT);
    HV_ISAM_ENTRY(FRSREC);
    HV_ISAM_ENTRY(LSTREC);
    HV_ISAM_ENTRY(NXTREC);
    HV_ISAM_ENTRY(PRVREC);
    HV_ISAM_ENTRY(GTEREC);
    HV_ISAM_ENTRY(LTEREC);
    HV_ISAM_ENTRY(FRSSET);
    HV_ISAM_ENTRY(NXTSET);
    HV_ISAM_ENTRY(EQLREC);
    HV_ISAM_ENTRY(ADDREC);
    HV_ISAM_ENTRY(RWTREC);
    HV_ISAM_ENTRY(DELREC);
    HV_ISAM_ENTRY(DELALL);
    HV_ISAM_ENTRY(check_writable);
    HV_ISAM_ENTRY(begin_batch);
    HV_ISAM_ENTRY(describe_batch);
    HV_ISAM_ENTRY(commit_batch);
    HV_ISAM_ENTRY(rollback_batch);
    HV_ISAM_ENTRY(is_commit_unfinished);
    HV_ISAM_ENTRY(was_commit_interrupted);
    HV_ISAM_ENTRY(was_commit_completed);
    HV_ISAM_ENTRY(was_commit_withdrawn);
    HV_ISAM_ENTRY(get_settled_description);
    HV_ISAM_ENTRY(clear_interrupted_commit);
    HV_ISAM_ENTRY(get_isam_err);
    HV_ISAM_ENTRY(get_uerr_cod);
    HV_ISAM_ENTRY(get_sysiocod);
    HV_ISAM_ENTRY(get_failed_table);
    HV_ISAM_ENTRY(get_failed_file);
#undef HV_ISAM_ENTRY
};

/// Loads the library and binds it, unless that has been done. A failure is a fatal error.
void LoadIsamLibrary();
void FreeIsamLibrary();
bool IsIsamLibraryLoaded();

/// It is an internal error if the library is not loaded.
const IsamEntryTable& Isam();

}  // namespace hv
