#pragma once

#include "scheduling/filter_bar.h"

namespace hv {

class TMenuButton;

/// The strip at the top of the Add Shift window. The Lock button's control value is `CMD_LOCK`.
class TSelection : public TFilterBar {
public:
    /// The control value of a sort order is this plus its `AddShiftSort`.
    static constexpr int kFirstSort = 2300;
    static constexpr int kSortCount = 4;

    TSelection();

    void EnableLock(bool enabled) { lock_.SetEnabled(enabled); }

protected:
    void OnSize() override;

private:
    TButton& previousDay_;
    TButton& nextDay_;
    TMenuButton& sort_;
    TButton& lock_;
};

}  // namespace hv
