#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace hv {

/// How far the start-up has come.
enum AppFlag : std::uint8_t {
    APP_POOLS_MADE = 0x04,
    APP_DB_OPEN = 0x10,
    APP_WM_MADE = 0x20,
    APP_LOOP_STARTED = 0x40,
    APP_OUT_OF_MEMORY_SHOWN = 0x80,
};

/// The few values that the start-up fills and the whole program reads.
struct tAppState {
    bool Has(AppFlag flag) const { return (flags & flag) != 0; }
    void Set(AppFlag flag) { flags |= flag; }

    unsigned flags = 0;
    int testLevel = 0;  ///< From `HVTEST`; any but 0 adds the debug items to the Help menu.
    std::string versionText;
    /// The backup that this run's last import wrote, for File > Undo Import; empty if there is none.
    std::filesystem::path importBackup;
    bool exitConfirmed = false;
};

inline tAppState& AppState() {
    static tAppState state;
    return state;
}

}  // namespace hv
