#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/lists/list_pools.h"
#include "platform/kit/menu_bar.h"
#include "platform/kit/text_control.h"
#include "ui/view.h"

namespace hv {

/// The resource monitor of the debug menu: free memory and disk space, and the use of the memory pools. It
/// shows present values or the largest seen, and can write each refresh to the error log.
class TResourceWindow : public TView {
public:
    /// Opens the monitor, or brings it to the front.
    static void Show();

    TResourceWindow();

    EventType Event(const tKitEvent& event) override;

protected:
    void OnSize() override;
    void Idle() override;

private:
    struct PoolUse {
        std::int64_t items = 0;
        std::int64_t bytes = 0;
        bool operator==(const PoolUse&) const = default;
    };
    struct Measurement {
        std::int64_t memory = 0;
        std::int64_t diskSpace = 0;
        std::array<PoolUse, 1 + kListPoolCount> pools;  ///< The main pool, then the lists'.
        bool operator==(const Measurement&) const = default;
    };

    void Switch(int item);
    bool IsOn(int item);
    /// Answers whether anything has changed.
    bool Measure();
    void Refresh();
    std::string ReportText();

    kit::MenuBar menu_;
    kit::TextEdit& pane_;
    Measurement current_;
    Measurement maxima_;
    bool changeUnseen_ = false;
};

}  // namespace hv
