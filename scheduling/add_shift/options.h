#pragma once

#include <cstdint>

#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

class ColumnLayout;
class TButton;

/// The pane under the Add Shift grid: which people show, and the two buttons under the columns that they
/// copy from. The check boxes set the preferences. Every control command goes on to the parent.
class TOptions : public TView {
public:
    static constexpr int kHeight = 2 * metrics::kControlHeight + 6;

    enum Control : std::uint16_t {
        kShowScheduled = 2240,
        kSchedule = 2260,
        kUpdate = 2263,
        kShowOffOrAway = 4140
    };

    explicit TOptions(const ColumnLayout& columns);

    TButton& ScheduleButton() const { return *schedule_; }
    TButton& UpdateButton() const { return *update_; }

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Paint(const Rect& area) override;

private:
    int typicalLeft_;
    int actualLeft_;
    TButton* schedule_ = nullptr;
    TButton* update_ = nullptr;
};

}  // namespace hv
