#pragma once

#include <memory>

#include "core/services/prompts.h"
#include "core/services/selection_data.h"
#include "reports/richtext/report_heading.h"
#include "shell/hv_window.h"

namespace hv {

class THVFile;
class TPreview;
class TProgressDialog;
class TRTFWindow;
class TScroller;

/// Shows a generated report, and prints it. Make it, generate the report over `Device()`, give it the file
/// with `Load`, and show it with `RequestActivateWindow`.
class TPreviewWindow : public THVWindow {
public:
    /// Making one more is an internal error.
    static constexpr int kMostOpen = 3;
    static int OpenCount();

    explicit TPreviewWindow(const tSelectionData& selection);
    ~TPreviewWindow() override;

    TRTFWindow& Device() const;
    /// Takes over the open report file, which is deleted with the window, and paginates it.
    MessageResult Load(std::unique_ptr<THVFile> file, TProgressDialog* progress = nullptr);

    void ControlCommand(int value, kit::Object* control) override;
    void UpdateMenus() override;

protected:
    void Paint(const Rect& area) override;
    void OnSize() override;
    void OnScrollVert(const Scroll& scroll) override;
    void OnScrollHorz(const Scroll& scroll) override;
    bool OnKeyDown(const tKitEvent& event) override;
    void OnEnterKey() override;

private:
    void ScrollTo(int left, int line);
    void Print();

    tReportHeading heading_;
    std::unique_ptr<THVFile> file_;
    TPreview& view_;
    TScroller& vertical_;
    TScroller& horizontal_;
};

}  // namespace hv
