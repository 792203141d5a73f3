/*
 * Carries a failure from the place where it is found to the user. The raising functions close the
 * progress box and throw a THVError with a code and perhaps a finished text; ReportError later
 * shows that text, or picks a message by the code's class. File errors are worded from the message
 * texts, table errors by a formatter that has to be registered first.
 */
#include "core/services/error.h"

#include <cerrno>

#include "core/services/app_state.h"
#include "core/services/error_log.h"
#include "core/services/memory_guard.h"
#include "core/services/progress.h"
#include "platform/os/encoding.h"
#include "texts/services.h"

namespace hv {
namespace {

ErrorFormatter tableErrorFormatter = nullptr;

[[noreturn]] void TestSignal3() {
    // ERR_NONE has no message of its own, so ReportError shows this one only because its text is
    // pending.
    RaiseErrorText(ERR_NONE, Msg::ErrorTestTitle, "Error handling test succeeded");
}

[[noreturn]] void TestSignal2() {
    try {
        TestSignal3();
    } catch (const THVError&) {
        throw;
    }
}

}  // namespace

THVError::THVError(ErrorCode code, MessageId pendingNumber, std::string pendingText)
    : code_(code), pendingNumber_(pendingNumber), pendingText_(std::move(pendingText)) {}

const char* THVError::what() const noexcept {
    return pendingText_.empty() ? "program error" : pendingText_.c_str();
}

void RaiseError(ErrorCode code) {
    RaiseErrorText(code, {}, {});
}

void RaiseErrorText(ErrorCode code, MessageId title, std::string text) {
    EndProgressDialog();
    throw THVError(code, title, std::move(text));
}

void InternalError(std::source_location place) {
    const std::string module = std::filesystem::path(place.file_name()).filename();
    std::string text = MessageText(Msg::InternalCheckFailed, module, place.line());
    // Comes before the throw, so that an open log gets the place even if a caller catches the
    // error.
    AppendErrorLog(text);
    RaiseErrorText(ERR_INTERNAL, Msg::InternalErrorTitle, std::move(text));
}

std::string FileErrorText(ErrorCode code, const std::filesystem::path& path) {
    // The messages must stand in the order of the FILE_ERR codes. FILE_ERR_WRITE is 0x804 and
    // takes the one 3 after FileMissing; 0x8804 gives the same, since ERR_SHOWN is masked off.
    return MessageText(Msg::FileMissing + ((code & ~ERR_SHOWN) - FILE_ERR_MISSING), os::PathText(path));
}

bool IsDiskFull(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

std::string SystemErrorReason(int systemError) {
    if (IsDiskFull(systemError)) return MessageText(Msg::ReasonDiskFull, systemError);
    switch (systemError) {
        case 0: return MessageText(Msg::ReasonUnknown);
        case EACCES: return MessageText(Msg::ReasonNoPermission, systemError);
        case EPERM: return MessageText(Msg::ReasonLockedFile, systemError);
        case EROFS: return MessageText(Msg::ReasonReadOnlyDisk, systemError);
        case ELOOP: return MessageText(Msg::ReasonLinkAtName, systemError);
        case EEXIST: return MessageText(Msg::ReasonInTheWayAtName, systemError);
        default: return MessageText(Msg::ReasonDiskError, systemError);
    }
}

std::string ErrorText(ErrorCode code, const std::filesystem::path& path) {
    if (MessageTextsLoaded()) {
        if (ErrorClass(code) == ERR_CLASS_FILE) return FileErrorText(code, path);
        if (ErrorClass(code) == ERR_CLASS_ISAM && tableErrorFormatter) return tableErrorFormatter(code, path);
    }
    return "Not enough memory";
}

void SetTableErrorFormatter(ErrorFormatter formatter) {
    tableErrorFormatter = formatter;
}

void ReportError(const THVError& error) {
    // Done ahead of the returns below, so that it also happens for an error with pending text or
    // one already shown.
    if (error.Class() == ERR_OUT_OF_MEMORY) {
        DropMemoryReserve();
        AppState().Set(APP_OUT_OF_MEMORY_SHOWN);
    }
    // Pending text wins over the shown mark. A THVFile that has told the user raises a marked code
    // without text, and the next line then keeps a second box from appearing.
    if (!error.PendingText().empty()) return ShowMessageText(error.PendingNumber(), error.PendingText());
    if (error.WasShown()) return;

    switch (error.Class()) {
        case ERR_OUT_OF_MEMORY: return ShowOutOfMemory();
        case ERR_INTERNAL: return ShowMessage(Msg::ProgramErrorTitle, Msg::ProgramError);
        case ERR_CLASS_FILE: return ShowMessageText(Msg::FileErrorTitle, ErrorText(error.Code(), {}));
        case ERR_CLASS_ISAM: return ShowMessageText(Msg::TableErrorTitle, ErrorText(error.Code(), {}));
        default: return;
    }
}

void TestSignal1() {
    try {
        TestSignal2();
    } catch (const THVError&) {
        throw;
    }
}

}  // namespace hv
