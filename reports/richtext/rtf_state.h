#pragma once

#include <cstdint>

#include "reports/richtext/rtf_reader.h"
#include "reports/richtext/rtf_window.h"
#include "reports/richtext/tab_ruler.h"

namespace hv {

/// The part of a page that a paragraph belongs to.
enum class RTFZone : std::uint8_t { Body, Header, Footer };

struct tRTFBorders {
    bool top = false;
    bool left = false;
    bool bottom = false;
    bool right = false;
    bool thick = false;
    bool topDrawn = false;

    /// Carries out a border word or `\pard`; any other word changes nothing.
    void Apply(RTFWord word);
};

/// The formatting that carries over from one paragraph to the next, and where the layout stands.
struct tRTFState {
    TTabRuler ruler;
    tRTFBorders borders;
    int font = kDefaultReportFont;
    tTabStop anchor;  ///< Where and how the next run is placed.
    int leaderStart = 0;
    bool visible = true;  ///< False for a run that `\invis` hides.
    DocumentY y = 0;      ///< The top of the line.
    DocumentY baseline = 0;
};

/// What must be known of a paragraph before its first letter can be placed.
struct tRTFScan {
    RTFZone zone = RTFZone::Body;
    tRTFBorders borders;
};

}  // namespace hv
