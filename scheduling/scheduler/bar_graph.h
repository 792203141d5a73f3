#pragma once

#include <optional>

#include "commands/sched_cmd.h"
#include "core/services/config.h"
#include "scheduling/scheduler/bar_layout.h"
#include "scheduling/time_axis.h"
#include "ui/metrics.h"
#include "ui/scroller.h"
#include "ui/view.h"

namespace hv {

/// The time bars: the command's shifts or their breaks, in lanes that scroll. The mouse selects bars, moves
/// them and stretches shifts at either end.
class TBarGraph : public TView {
public:
    static constexpr int kLaneHeight = metrics::kBarRowHeight;

    explicit TBarGraph(TSchedCmd& command);

    /// Shows the command's shifts on another axis or in another view, from the first lane on.
    void Show(const TimeAxis& axis, SchedViewMode mode);

    /// Packs the lanes afresh. A drag that is under way is dropped.
    void Rebuild();

    /// Where the bar of a shift or break is; none if the view does not have it.
    std::optional<Rect> BarRect(ShiftId shift, PartMask part) const;

    EventType Event(const tKitEvent& event) override;
    void Notify(const ChangeNote& note) override;

protected:
    void Paint(const Rect& area) override;
    void OnSize() override;
    void OnScrollVert(const Scroll& scroll) override;
    void Idle() override;

    void OnMouseMove(const MouseEvent& mouse) override;
    void OnMouseDown(const MouseEvent& mouse) override;
    void OnMouseDrag(const MouseEvent& mouse) override;
    void OnMouseUp(const MouseEvent& mouse) override;
    void OnDoubleClick(const MouseEvent& mouse) override;

private:
    /// When somebody is available, marked from the top down to the lane of their shift.
    struct Availability {
        int start;
        int end;
        int lane;
    };

    /// A press on a bar, until it is released.
    struct Press {
        int minute;
        std::int64_t time;
        std::optional<Availability> availability;
    };

    // Lanes and painting: bar_graph.cpp.

    const TShiftList& Shifts() const { return *command_.WindowList(); }
    const tGridSettings& Grid() const { return Config().GridOf(mode_); }
    BarsOf Kind() const { return mode_ == SchedViewMode::Breaks ? BarsOf::Breaks : BarsOf::Shifts; }
    bool IsSelected(const TBarElement& bar) const;
    int LaneTop(int lane) const { return lane * kLaneHeight - scrollOffset_; }
    int LaneAt(int y) const { return (y + scrollOffset_) / kLaneHeight; }
    Rect BarsArea() const;
    Rect RectOf(const TBarElement& bar, int lane) const;
    std::vector<TBarElement> BarsWithin(const TBarElement& bar, const tShiftData& shift) const;

    void SetScrollOffset(int pixels);
    void ScrollToShow(const TShiftList& shifts);

    void DrawGridLines(const Rect& area);
    void DrawBar(const TBarElement& bar, int lane);
    void DrawLabel(const TBarElement& bar, int lane, const tShiftData& shift);
    void DrawDragOutlines(const TBarElement& bar, int lane);
    void DrawAvailability(const Availability& hours);

    // The mouse: bar_graph_mouse.cpp.

    std::optional<TBarElement> BarAt(Point point) const;
    DragKind DragKindAt(const TBarElement& bar, Point point) const;
    MouseImage MouseImageAt(Point point) const;
    void SelectByPress(const TBarElement& bar, bool extend);
    std::optional<Availability> AvailabilityFor(const tShiftData& shift) const;
    bool DragChangesAnything() const;
    void CancelPress();

    TSchedCmd& command_;
    TScroller& scroller_;
    TimeAxis axis_;
    SchedViewMode mode_ = SchedViewMode::Schedules;
    TBarArray bars_;
    int scrollOffset_ = 0;
    std::int64_t inputTime_ = 0;
    std::optional<Press> press_;
};

}  // namespace hv
