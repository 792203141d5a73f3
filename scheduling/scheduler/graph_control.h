#pragma once

#include "scheduling/filter_bar.h"

namespace hv {

class TMenuButton;

/// The Scheduler's top strip: the filter, the date between its four buttons, and the tool buttons. Those that
/// stand for a menu command have that command's id as their value.
class TGraphControl : public TFilterBar {
public:
    static constexpr int kEarlier = 2120;
    static constexpr int kLater = 2122;
    static constexpr int kFirstZoomLevel = 1690;  ///< The other levels follow.
    static constexpr int kSwitchTotals = 3260;

    TGraphControl();

    /// Brings the zoom and view menus in line with the configuration.
    void UpdateMenuButtons();
    void EnableLock(bool enabled);
    bool DateButtonHeld() const;

protected:
    void OnSize() override;

private:
    TButton& AddDateButton(int width, int command, std::string_view picture, MessageId tip);
    TMenuButton& AddMenuButton(std::string_view picture, MessageId tip);

    TButton& previousDay_;
    TButton& earlier_;
    TButton& later_;
    TButton& nextDay_;
    TButton& schedulePeople_;
    TMenuButton& zoom_;
    TMenuButton& view_;
    TButton& totals_;
    TButton& lock_;
};

}  // namespace hv
