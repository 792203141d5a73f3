#pragma once

#include <cstdint>

namespace hv {

/// The kinds of document window.
enum WindowKind : std::int8_t {
    WK_COACH = -1,  ///< No document window: a request to open it moves the focus to the Coach.
    WK_SETTINGS,
    WK_PEOPLE,
    WK_SCHED,
    WK_PRINTREP,
    WK_SCHPEO,
    WK_FINDSCH,
    WK_PREVIEW,
    WK_SCHLIST,
    WK_FINDPEO,
    WK_PEOLIST,
    WK_HELP,
    WK_IMPORT,
    WK_SHIFTCHART,
};

inline constexpr int kWindowKindCount = WK_SHIFTCHART + 1;

/// The kinds of which the last one used opens again at the next start.
constexpr bool IsMainWindowKind(WindowKind kind) {
    return kind == WK_SETTINGS || kind == WK_PEOPLE || kind == WK_SCHED;
}

/// Names one document window.
struct WindowId {
    static constexpr int kUnused = -1;

    WindowKind kind = WK_SETTINGS;
    int value = kUnused;     ///< A preview's report.
    int instance = kUnused;  ///< The number of a preview or schedule list, or the id of a people list.

    bool operator==(const WindowId&) const = default;
};

}  // namespace hv
