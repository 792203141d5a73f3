/*
 * Keeps the tab stops and limits of a paragraph, and works out where a tab leads and how far a run
 * may reach. Stops stay in the order they were added.
 */
#include "reports/richtext/tab_ruler.h"

#include <algorithm>
#include <utility>

#include "reports/richtext/rtf_reader.h"

namespace hv {
namespace {

constexpr int kDefaultTab = 720;
constexpr std::size_t kMostLimits = 15;

void AddLimit(std::vector<int>& limits, int x) {
    if (limits.size() == kMostLimits) RefuseTemplate();
    limits.push_back(x);
}

}  // namespace

void TTabRuler::AddStop(int x) {
    // Alignment and leader serve one stop only, and are used up even if `x` already has a stop,
    // which then stays as it was.
    tTabStop stop = std::exchange(pending_, {});
    stop.x = x;
    if (std::ranges::find(stops_, x, &tTabStop::x) == stops_.end()) stops_.push_back(stop);
}

void TTabRuler::AddLabelledStop(int x, int gap) {
    // The first `AddStop` uses this up, so the value's stop is left-aligned.
    pending_.alignment = kit::Alignment::Right;
    AddStop(x - gap);
    AddStop(x);
}

void TTabRuler::AddLeftLimit(int x) {
    AddLimit(leftLimits_, x);
}

void TTabRuler::AddRightLimit(int x) {
    AddLimit(rightLimits_, x);
}

tTabStop TTabRuler::NextStop(int x) const {
    const tTabStop* nearest = nullptr;
    for (const tTabStop& stop : stops_)
        if (stop.x > x && (!nearest || stop.x < nearest->x)) nearest = &stop;
    // Without a stop, a tab at 720 leads to 1440, not to where it stands.
    return nearest ? *nearest : tTabStop{.x = (x / kDefaultTab + 1) * kDefaultTab};
}

int TTabRuler::LeftBound(int x) const {
    // Searched from the back, which finds the nearest when stops were added from left to right. A
    // stop at 1440 gives 1584, but a limit counts without a gap.
    const auto stop =
        std::find_if(stops_.rbegin(), stops_.rend(), [x](const tTabStop& s) { return s.x < x; });
    const auto limit = std::find_if(leftLimits_.rbegin(), leftLimits_.rend(), [x](int at) { return at < x; });
    return std::max(stop != stops_.rend() ? stop->x + kGap : 0, limit != leftLimits_.rend() ? *limit : 0);
}

int TTabRuler::RightBound(int x, int bodyWidth) const {
    const auto stop = std::ranges::find_if(stops_, [x](const tTabStop& s) { return s.x > x; });
    const auto limit = std::ranges::find_if(rightLimits_, [x](int at) { return at > x; });
    return std::min(stop != stops_.end() ? stop->x - kGap : bodyWidth,
                    limit != rightLimits_.end() ? *limit : bodyWidth);
}

}  // namespace hv
