// A library that tests preload into a program to make one of its file calls fail, as a failing disk would.
//
// The environment says which call:
//   HV_FAULT_CALLS    the kinds that are counted, separated by commas: open (for writing), write, fsync,
//                     rename, unlink, close (of a file opened for writing; the file is closed all the same,
//                     as the system does). The first four when it is not set.
//   HV_FAULT_AT       the number of the counted call that fails, from 1; none when it is 0 or not set.
//   HV_FAULT_ERRNO    what it fails with: EIO (the default), EACCES, EPERM, EROFS, ENOSPC or a number.
//   HV_FAULT_STICKY   1: every counted call from that one on fails too, as a disk that has died.
//   HV_FAULT_PATH     only calls on files whose path holds this text are counted.
//   HV_FAULT_ARM_ON   counting begins once a file whose path holds this text has been opened for writing.
//   HV_FAULT_REPORT   a file that is given the number of counted calls whenever counting stops.
//   HV_FAULT_WAIT     1: counting begins only when the program calls `hv_fault_arm`.
// Otherwise counting runs from the start. `hv_fault_disarm` ends it.

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

enum Kind : unsigned { kOpen = 1, kWrite = 2, kSync = 4, kRename = 8, kUnlink = 16, kClose = 32 };

struct Settings {
    unsigned kinds = kOpen | kWrite | kSync | kRename;
    long at = 0;
    int error = EIO;
    bool sticky = false;
    const char* path = nullptr;
    const char* armOn = nullptr;
    const char* report = nullptr;
};

Settings settings;
std::atomic<bool> armed{true};
std::atomic<long> counted{0};
std::atomic<long> failed{0};

constexpr int kTrackedFiles = 65536;
std::atomic<bool> matching[kTrackedFiles];  // Whether a file descriptor was opened on a path that matches.
std::atomic<bool> writing[kTrackedFiles];   // Whether it was opened for writing.

int ErrorNumber(const char* name) {
    struct Named {
        const char* name;
        int number;
    };
    static constexpr Named kNames[] = {{"EIO", EIO},     {"EACCES", EACCES}, {"EPERM", EPERM},
                                       {"EROFS", EROFS}, {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}};
    for (const Named& named : kNames)
        if (strcmp(name, named.name) == 0) return named.number;
    return atoi(name) > 0 ? atoi(name) : EIO;
}

unsigned KindsOf(const char* list) {
    unsigned kinds = 0;
    if (strstr(list, "open")) kinds |= kOpen;
    if (strstr(list, "write")) kinds |= kWrite;
    if (strstr(list, "sync")) kinds |= kSync;
    if (strstr(list, "rename")) kinds |= kRename;
    if (strstr(list, "unlink")) kinds |= kUnlink;
    if (strstr(list, "close")) kinds |= kClose;
    return kinds;
}

__attribute__((constructor)) void ReadSettings() {
    if (const char* kinds = getenv("HV_FAULT_CALLS")) settings.kinds = KindsOf(kinds);
    if (const char* at = getenv("HV_FAULT_AT")) settings.at = atol(at);
    if (const char* error = getenv("HV_FAULT_ERRNO")) settings.error = ErrorNumber(error);
    if (const char* sticky = getenv("HV_FAULT_STICKY")) settings.sticky = atoi(sticky) != 0;
    settings.path = getenv("HV_FAULT_PATH");
    settings.armOn = getenv("HV_FAULT_ARM_ON");
    settings.report = getenv("HV_FAULT_REPORT");
    const char* wait = getenv("HV_FAULT_WAIT");
    if (settings.armOn || (wait && atoi(wait) != 0)) armed = false;
}

template <class Function>
Function Next(Function, const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
#define HV_NEXT(name) static const auto next = Next(&::name, #name)

bool PathMatches(const char* path) {
    return !settings.path || (path && strstr(path, settings.path));
}

bool FileMatches(int file) {
    if (!settings.path) return true;
    return file >= 0 && file < kTrackedFiles && matching[file];
}

/// Whether this call is to fail. It sets errno if so.
bool Fails(Kind kind, bool matches) {
    if (!armed || !(settings.kinds & kind) || !matches) return false;
    const long number = ++counted;
    if (settings.at <= 0 || (settings.sticky ? number < settings.at : number != settings.at)) return false;
    ++failed;
    errno = settings.error;
    return true;
}

bool IsForWriting(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

bool IsForWriting(const char* mode) {
    return strpbrk(mode, "wa+") != nullptr;
}

/// Whether the close of a file that was opened for writing is to fail. The file is forgotten either way.
bool CloseFails(int file) {
    if (file < 0 || file >= kTrackedFiles || !writing[file].exchange(false)) return false;
    return Fails(kClose, FileMatches(file));
}

/// Notes what an open for writing means for the counting; false when it is to fail.
bool BeforeOpen(const char* path, bool forWriting) {
    if (!forWriting) return true;
    if (!armed && settings.armOn && path && strstr(path, settings.armOn)) {
        armed = true;
        return true;
    }
    return !Fails(kOpen, PathMatches(path));
}

int AfterOpen(int file, const char* path, bool forWriting) {
    if (file >= 0 && file < kTrackedFiles) {
        matching[file] = PathMatches(path);
        writing[file] = forWriting;
    }
    return file;
}

int ModeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, int) : 0;
}

void WriteReport() {
    if (!settings.report) return;
    static const auto openNext = Next(&::open, "open");
    static const auto writeNext = Next(&::write, "write");
    const int file = openNext(settings.report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return;
    char text[64];
    const int length = snprintf(text, sizeof text, "%ld %ld\n", counted.load(), failed.load());
    if (writeNext(file, text, length) != length) perror(settings.report);
    static const auto closeNext = Next(&::close, "close");
    closeNext(file);
}

__attribute__((destructor)) void ReportAtExit() {
    WriteReport();
}

}  // namespace

extern "C" {

/// Starts counting afresh.
__attribute__((visibility("default"))) void hv_fault_arm() {
    counted = 0;
    failed = 0;
    armed = true;
}

/// Stops counting, and answers the number of calls counted.
__attribute__((visibility("default"))) long hv_fault_disarm() {
    armed = false;
    WriteReport();
    return counted;
}

__attribute__((visibility("default"))) long hv_fault_failed() {
    return failed;
}

// ---- Opening ----

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (!BeforeOpen(path, IsForWriting(flags))) return -1;
    HV_NEXT(open);
    return AfterOpen(next(path, flags, mode), path, IsForWriting(flags));
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (!BeforeOpen(path, IsForWriting(flags))) return -1;
    HV_NEXT(open64);
    return AfterOpen(next(path, flags, mode), path, IsForWriting(flags));
}

int openat(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (!BeforeOpen(path, IsForWriting(flags))) return -1;
    HV_NEXT(openat);
    return AfterOpen(next(directory, path, flags, mode), path, IsForWriting(flags));
}

int openat64(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (!BeforeOpen(path, IsForWriting(flags))) return -1;
    HV_NEXT(openat64);
    return AfterOpen(next(directory, path, flags, mode), path, IsForWriting(flags));
}

int creat(const char* path, mode_t mode) {
    return open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int creat64(const char* path, mode_t mode) {
    return open64(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

FILE* fopen(const char* path, const char* mode) {
    if (!BeforeOpen(path, IsForWriting(mode))) return nullptr;
    HV_NEXT(fopen);
    FILE* stream = next(path, mode);
    if (stream) AfterOpen(fileno(stream), path, IsForWriting(mode));
    return stream;
}

FILE* fopen64(const char* path, const char* mode) {
    if (!BeforeOpen(path, IsForWriting(mode))) return nullptr;
    HV_NEXT(fopen64);
    FILE* stream = next(path, mode);
    if (stream) AfterOpen(fileno(stream), path, IsForWriting(mode));
    return stream;
}

// ---- Writing ----

ssize_t write(int file, const void* bytes, size_t count) {
    if (Fails(kWrite, FileMatches(file))) return -1;
    HV_NEXT(write);
    return next(file, bytes, count);
}

ssize_t pwrite(int file, const void* bytes, size_t count, off_t offset) {
    if (Fails(kWrite, FileMatches(file))) return -1;
    HV_NEXT(pwrite);
    return next(file, bytes, count, offset);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    if (Fails(kWrite, FileMatches(file))) return -1;
    HV_NEXT(pwrite64);
    return next(file, bytes, count, offset);
}

ssize_t writev(int file, const struct iovec* pieces, int count) {
    if (Fails(kWrite, FileMatches(file))) return -1;
    HV_NEXT(writev);
    return next(file, pieces, count);
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* stream) {
    if (Fails(kWrite, FileMatches(fileno(stream)))) return 0;
    HV_NEXT(fwrite);
    return next(bytes, size, count, stream);
}

int fsync(int file) {
    if (Fails(kSync, FileMatches(file))) return -1;
    HV_NEXT(fsync);
    return next(file);
}

int fdatasync(int file) {
    if (Fails(kSync, FileMatches(file))) return -1;
    HV_NEXT(fdatasync);
    return next(file);
}

// ---- Renaming ----

int rename(const char* from, const char* to) {
    if (Fails(kRename, PathMatches(from) || PathMatches(to))) return -1;
    HV_NEXT(rename);
    return next(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    if (Fails(kRename, PathMatches(from) || PathMatches(to))) return -1;
    HV_NEXT(renameat);
    return next(fromDirectory, from, toDirectory, to);
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) {
    if (Fails(kRename, PathMatches(from) || PathMatches(to))) return -1;
    HV_NEXT(renameat2);
    return next(fromDirectory, from, toDirectory, to, flags);
}

// ---- Closing ----

int close(int file) {
    const bool fails = CloseFails(file);
    HV_NEXT(close);
    const int result = next(file);
    if (!fails) return result;
    errno = settings.error;
    return -1;
}

int fclose(FILE* stream) {
    const bool fails = CloseFails(fileno(stream));
    HV_NEXT(fclose);
    const int result = next(stream);
    if (!fails) return result;
    errno = settings.error;
    return EOF;
}

// ---- Removing ----

int unlink(const char* path) {
    if (Fails(kUnlink, PathMatches(path))) return -1;
    HV_NEXT(unlink);
    return next(path);
}

int unlinkat(int directory, const char* path, int flags) {
    if (Fails(kUnlink, PathMatches(path))) return -1;
    HV_NEXT(unlinkat);
    return next(directory, path, flags);
}

int remove(const char* path) {
    if (Fails(kUnlink, PathMatches(path))) return -1;
    HV_NEXT(remove);
    return next(path);
}
}
