/*
 * Lays out two check boxes at the left and a button under each of two column groups, at positions
 * taken from the grid's columns. The column edges are read once, in the constructor, and Paint
 * draws its dividers at the same places.
 */
#include "scheduling/add_shift/options.h"

#include "core/services/config.h"
#include "core/services/messages.h"
#include "scheduling/add_shift/add_shift_cells.h"
#include "texts/add_shift.h"
#include "ui/controls/button.h"
#include "ui/controls/check_button.h"

namespace hv {
namespace {

constexpr int kMargin = 5;
constexpr int kButtonWidth = 88;

Rect ButtonBetween(int left, int right) {
    // Centres the button between two edges: for 100 and 300 the left side is (400 - 88) / 2 + 1 =
    // 157.
    return Rect::At((left + right - kButtonWidth) / 2 + 1, (TOptions::kHeight - metrics::kButtonHeight) / 2,
                    kButtonWidth, metrics::kButtonHeight);
}

}  // namespace

TOptions::TOptions(const ColumnLayout& columns)
    : typicalLeft_(columns.CellLeft(TAddShiftCells::kTypicalStart)),
      actualLeft_(columns.CellLeft(TAddShiftCells::kDate)) {
    Pen().SetPalette(PAL_PANEL);

    tPreferences& prefs = Config().prefs;
    const int width = typicalLeft_ - 2 * kMargin;
    // The height that the two boxes leave is split in three: above, between and below them.
    const int gap = (kHeight - 2 * CheckButtonHeight()) / 3;
    Add<TCheckButton>(kMargin, gap, width, kShowScheduled, MessageText(Msg::ShowScheduled),
                      &prefs.addShiftShowScheduled);
    Add<TCheckButton>(kMargin, 2 * gap + CheckButtonHeight(), width, kShowOffOrAway,
                      MessageText(Msg::ShowOffOrAway), &prefs.addShiftShowOffAway);

    schedule_ = &Add<TButton>(ButtonBetween(typicalLeft_, actualLeft_), "Schedule >", kSchedule);
    schedule_->SetDefaultStyle(true);
    update_ = &Add<TButton>(ButtonBetween(actualLeft_, columns.TotalWidth()), "< Update", kUpdate);
}

// The parent gets the control's value unchanged, so it is the one to act on both buttons and
// boxes.
void TOptions::ControlCommand(int value, kit::Object* control) {
    SendControlCommand(*Parent(), value, control);
}

void TOptions::Paint(const Rect& area) {
    TView::Paint(area);
    for (const int x : {typicalLeft_, actualLeft_}) Pen().DrawLine(x, 0, x, Height() - 1);
}

}  // namespace hv
