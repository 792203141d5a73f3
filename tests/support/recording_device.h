#pragma once

#include <string>
#include <vector>

#include "reports/richtext/rtf_window.h"

namespace hv::test {

/// Notes what is drawn, as "text@x,baseline". Every character is 100 wide. With its gap a line is 200 high,
/// or 400 in font 0, and has its baseline 50 above its bottom. A bare page has a body from 510 to 2640.
class RecordingDevice : public TRTFWindow {
public:
    int PageLength() const override { return 3000; }
    int LineWidth() const override { return kReportBodyWidth; }
    void SelectFont(int slot) override { font_ = slot; }
    int LineHeight() const override { return font_ == 0 ? 390 : 190; }
    int Descent() const override { return 50; }
    int TextWidth(std::string_view text) const override { return 100 * static_cast<int>(text.size()); }
    void DrawText(int x, DocumentY y, std::string_view text) override {
        marks.push_back(std::string(text) + '@' + std::to_string(x) + ',' + std::to_string(y));
    }
    void DrawRule(int, int right, DocumentY y, int thickness) override {
        DrawText(right, y, "rule" + std::to_string(thickness));
    }

    std::vector<std::string> marks;

private:
    int font_ = 0;
};

}  // namespace hv::test
