#pragma once

#include "platform/kit/box_loop.h"
#include "ui/boxes/msw_dialog.h"

namespace hv {

/// The window of a progress box. From `Start` to its end no other window gets input.
class TMSWProgress : public TMSWDialog, public ProgressBox {
public:
    /// The body holds the bar and a reserved rectangle for the status line.
    TMSWProgress(MessageId title, std::string_view body, bool cancellable);

    void Start() override;

    /// The bar only grows until the next `Start`.
    void Update(double fraction, std::string_view status) override;
    bool Cancelled() const override { return WasPressed(); }

protected:
    void Render(const Rect& area) override;
    void OnCloseRequest() override {}

    /// Keeps the focus off Cancel, so that a stray Enter or space cancels nothing.
    void OnActivate() override { TakeFocus(); }

private:
    void DrawBar(const FormatItem& bar);

    double fraction_ = 0;
    std::string status_;
    std::optional<kit::BoxLoop> loop_;
};

}  // namespace hv
