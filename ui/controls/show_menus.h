#pragma once

#include <cstdint>

#include "ui/controls/combo_box.h"

// The drop-down lists in grid headers that choose what a column shows.
namespace hv {

/// Chooses the code that a grid of shifts or people shows. It starts on `kTitle`.
class TShowTableMenu : public TComboBox {
public:
    static constexpr int kCommand = 3175;
    enum Choice : std::uint8_t { kTitle, kGroup, kScheduleType, kSchedule };
    enum class WithSchedule : std::uint8_t { No, Yes };

    TShowTableMenu(int left, int top, int width, WithSchedule withSchedule);
};

/// Chooses between people's schedule types and their notes. It starts on `kScheduleType`.
class TShowColumnMenu : public TComboBox {
public:
    static constexpr int kCommand = 3177;
    enum Choice : std::uint8_t { kScheduleType, kNotes };

    TShowColumnMenu(int left, int top, int width);
};

}  // namespace hv
