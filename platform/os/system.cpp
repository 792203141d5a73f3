/*
 * Asks libc and /proc for the time, the memory, the environment and the paths of this process. The
 * memory available is the smaller of two figures, and one that cannot be told counts as unlimited,
 * so that the other decides.
 */
#include "platform/os/system.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>

namespace hv::os {
namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

std::uint64_t FreeMemoryAndSwap() {
    std::ifstream info("/proc/meminfo");
    std::optional<std::uint64_t> total;
    std::string name;
    // Takes a name and a number and drops the rest of the line, the unit: "SwapFree: 2048 kB" adds
    // 2,097,152 bytes.
    for (std::uint64_t kb = 0; info >> name >> kb; info.ignore(std::numeric_limits<int>::max(), '\n'))
        if (name == "MemAvailable:" || name == "SwapFree:") total = total.value_or(0) + kb * 1024;
    return total.value_or(kUnlimited);
}

std::uint64_t FreeAddressSpace() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnlimited;
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    // The first number in statm is the whole address space in pages. The min keeps the unsigned
    // difference from wrapping below 0.
    return limit.rlim_cur - std::min<std::uint64_t>(limit.rlim_cur, pages * sysconf(_SC_PAGESIZE));
}

}  // namespace

std::int64_t LocalSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Unlike localtime, localtime_r need not take up the time zone by itself.
    tzset();
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::int64_t TickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint64_t AvailableMemory() {
    return std::min(FreeMemoryAndSwap(), FreeAddressSpace());
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return value;
}

std::filesystem::path ExecutablePath() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown);
}

std::filesystem::path HomeDirectory() {
    return Environment("HOME").value_or("/");
}

}  // namespace hv::os
