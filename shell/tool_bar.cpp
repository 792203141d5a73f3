/*
 * Builds a row of buttons from kTools and keeps it laid out and in step with the menu. buttons_ is
 * filled in table order, so an index means the same tool in both, and Refresh and OnSize rely on
 * that. The buttons start on top of each other at the origin until OnSize spreads them out.
 */
#include "shell/tool_bar.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "shell/hv_menu.h"
#include "texts/shell.h"
#include "ui/controls/button.h"
#include "ui/metrics.h"

namespace hv {
namespace {

/// What lies between a button and the one to its left.
enum class Gap : std::uint8_t { None, Small, Stretching };

struct Tool {
    CommandId command;
    MessageId tip;
    Gap gap;
    std::string_view bitmap;
    std::string_view grayBitmap;  ///< Only the buttons that have one are ever gray.
};

constexpr std::array<Tool, 11> kTools{{
    {CMD_BACKUP, Msg::BackupTip, Gap::None, "BACKUP"},
    {CMD_PRINT_REPORT, Msg::ReportsTip, Gap::None, "REPORTS"},
    {CMD_CUT, Msg::CutTip, Gap::Small, "CUT", "GRAY_CUT"},
    {CMD_COPY, Msg::CopyTip, Gap::None, "COPY", "GRAY_COPY"},
    {CMD_PASTE, Msg::PasteTip, Gap::None, "PASTE", "GRAY_PASTE"},
    {CMD_UNDO, Msg::UndoTip, Gap::Small, "UNDO", "GRAY_UNDO"},
    {CMD_FIND_SCHEDULE, Msg::FindScheduleTip, Gap::Stretching, "FS"},
    {CMD_FIND_PEOPLE, Msg::FindPeopleTip, Gap::None, "FP"},
    {CMD_TOOL_SCHEDULER, Msg::SchedulerTip, Gap::Stretching, "SCHEDULER"},
    {CMD_TOOL_PEOPLE, Msg::PeopleTip, Gap::None, "PEOPLE"},
    {CMD_TOOL_SETTINGS, Msg::SettingsTip, Gap::None, "SETTINGS"},
}};

constexpr int kButtonWidth = metrics::kButtonUnit * 3 / 2;
constexpr int kLeftMargin = 3;
constexpr int kSmallGap = 12;
/// The width of everything but the two stretching gaps.
constexpr int kFixedWidth = static_cast<int>(kTools.size()) * kButtonWidth + 23;

}  // namespace

TToolBar::TToolBar() {
    SetName("TOOLBAR");
    SetFlag(UF_SKIP_FOCUS);
    Pen().SetPalette(PAL_TAB);
    for (const Tool& tool : kTools) {
        auto& button = Add<TButton>(Rect::At(0, 0, kButtonWidth, metrics::kButtonHeight), tool.command,
                                    ButtonPicture{tool.bitmap, tool.grayBitmap});
        button.SetBalloonText(tool.tip);
        // Gray until the first refresh says otherwise, so that nothing seems possible behind a start-up box.
        if (!tool.grayBitmap.empty()) button.SetEnabled(false);
        buttons_.push_back(&button);
    }
}

void TToolBar::ControlCommand(int value, kit::Object* control) {
    SendControlCommand(*Parent(), value, control);
}

void TToolBar::Refresh(THVMenu& menu) {
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        // A disabled bar leaves its buttons as they are.
        if (kTools[i].grayBitmap.empty() || !IsEnabled()) continue;
        const bool enabled = !menu.ItemDisabled(kTools[i].command);
        if (buttons_[i]->IsEnabled() != enabled) buttons_[i]->SetEnabled(enabled);
    }
}

void TToolBar::OnSize() {
    // With button width W and gap g, the last button's right edge falls on 11W + 20 + 2g. The 23
    // in kFixedWidth thus puts it at Width() - 3, or one less when the spare width is odd. In a
    // narrow bar the gap stays at 12 and the row may run past the edge.
    const int stretchingGap = std::max(kSmallGap, (Width() - kFixedWidth) / 2);
    int x = kLeftMargin;
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        // Neighbours overlap by a pixel, as x advances by one less than the button width. The
        // added 1 makes up for it, so 12 pixels stay free.
        if (kTools[i].gap == Gap::Small) x += kSmallGap + 1;
        if (kTools[i].gap == Gap::Stretching) x += stretchingGap + 1;
        // An odd spare pixel goes above: 5 spare rows give 3 above and 2 below.
        buttons_[i]->MoveTo(x, (Height() - metrics::kButtonHeight + 1) / 2);
        x += kButtonWidth - 1;
    }
    Invalidate();
}

void TToolBar::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().DrawLine(0, Height() - 1, Width() - 1, Height() - 1);
}

}  // namespace hv
