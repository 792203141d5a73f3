#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <source_location>
#include <string>

#include "core/services/message_id.h"

namespace hv {

/// An error's class, plus its number within the class, plus `ERR_SHOWN` once the user has been told.
enum ErrorCode : std::uint16_t {
    ERR_NONE = 0,
    ERR_OUT_OF_MEMORY = 0x200,
    ERR_INTERNAL = 0x400,

    ERR_CLASS_FILE = 0x800,
    FILE_ERR_MISSING = 0x801,
    FILE_ERR_OPEN,
    FILE_ERR_READ,
    FILE_ERR_WRITE,
    FILE_ERR_CLOSE,
    FILE_ERR_NOT_DIR,
    FILE_ERR_DISK_FULL,

    ERR_CLASS_ISAM = 0x2000,
    ISAM_ERR_OPEN = ERR_CLASS_ISAM,
    ISAM_ERR_READ,
    ISAM_ERR_WRITE,
    ISAM_ERR_CLOSE,

    ERR_SHOWN = 0x8000,
};

constexpr ErrorCode ErrorClass(ErrorCode code) {
    return static_cast<ErrorCode>(code & ~0x81FF);
}

/// The code with the mark that its message has been shown.
constexpr ErrorCode AlreadyShown(ErrorCode code) {
    return static_cast<ErrorCode>(code | ERR_SHOWN);
}

/// What every raise throws. Code that can recover catches it; the main loop reports it and ends the program.
class THVError : public std::exception {
public:
    explicit THVError(ErrorCode code, MessageId pendingNumber = {}, std::string pendingText = {});

    ErrorCode Code() const { return code_; }
    ErrorCode Class() const { return ErrorClass(code_); }
    bool WasShown() const { return (code_ & ERR_SHOWN) != 0; }

    /// The message that is still to be shown, or nothing, and the title that goes with it.
    const std::string& PendingText() const { return pendingText_; }
    MessageId PendingNumber() const { return pendingNumber_; }

    const char* what() const noexcept override;

private:
    ErrorCode code_;
    MessageId pendingNumber_;
    std::string pendingText_;
};

/// A failure that keeps the program from starting. Its text goes into a system box and the exit code is 1.
class FatalError : public std::exception {
public:
    explicit FatalError(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

/// Each of these closes the progress box, then throws a `THVError`.
[[noreturn]] void RaiseError(ErrorCode code);
[[noreturn]] void RaiseErrorText(ErrorCode code, MessageId title, std::string text);

/// A failed internal check. The place is written to the error log and shown to the user.
[[noreturn]] void InternalError(std::source_location place = std::source_location::current());

/// What a file error means for the file at `path`.
std::string FileErrorText(ErrorCode code, const std::filesystem::path& path);

/// Whether the system's error says that the disk, or the user's share of it, has no room.
bool IsDiskFull(int systemError);

/// Why the system refused a write, or what it reported, for a box: "The disk has no room for it (system
/// error 28)."
std::string SystemErrorReason(int systemError);

/// What any error means; `path` is the file or table that it is about, if known.
std::string ErrorText(ErrorCode code, const std::filesystem::path& path);

/// Lets the table layer word the errors of `ERR_CLASS_ISAM`.
using ErrorFormatter = std::string (*)(ErrorCode code, const std::filesystem::path& path);
void SetTableErrorFormatter(ErrorFormatter formatter);

/// Tells the user: the pending text if there is one, else the message of the error's class unless it was
/// shown.
void ReportError(const THVError& error);

/// Raises an error through three nested frames, for the debug menu.
[[noreturn]] void TestSignal1();

}  // namespace hv
