#pragma once

#include <vector>

#include "platform/kit/geometry.h"

namespace hv {

struct tTabStop {
    int x = 0;
    kit::Alignment alignment = kit::Alignment::Left;
    bool leader = false;  ///< Dots lead up to the text.
};

/// The tab stops and limits of a paragraph, in twips from the left margin.
class TTabRuler {
public:
    /// The least space between a text and the next column.
    static constexpr int kGap = 144;

    /// The stop that the next `AddStop` places.
    tTabStop& PendingStop() { return pending_; }
    void AddStop(int x);
    /// A right-aligned stop for a label, and a stop at `x` for its value.
    void AddLabelledStop(int x, int gap = kGap);
    /// A sixteenth limit on a side is a fault of the template.
    void AddLeftLimit(int x);
    void AddRightLimit(int x);

    /// Where a tab at `x` leads: to the nearest stop on the right, or else to the next half inch.
    tTabStop NextStop(int x) const;
    /// How far a run that is anchored at `x` may reach.
    int LeftBound(int x) const;
    int RightBound(int x, int bodyWidth) const;

private:
    std::vector<tTabStop> stops_;
    std::vector<int> leftLimits_;
    std::vector<int> rightLimits_;
    tTabStop pending_;
};

}  // namespace hv
