/*
 * Lays out the list of schedule types beside the hour limits, with the break rules below, all
 * three on the card's one edit command. Selecting a type or editing its limits thus concerns the
 * same data in every pane.
 */
#include "settings/limits/limits_card.h"

#include "core/db/store.h"
#include "core/services/config.h"
#include "settings/codes/label_window.h"
#include "settings/limits/breaks_limits_window.h"
#include "settings/limits/hours_limits_window.h"

namespace hv {
namespace {

CodeId RememberedType() {
    // The remembered type may no longer exist; the first in the list then replaces it. An empty
    // list has no first entry, so the code is kept as it is.
    const CodeId type = Config().state.settingsWindow.scheduleType;
    const TLabelList& types = Store().LabelList(LBL_LIMCODE);
    return types.FindCode(type) || types.IsEmpty() ? type : types.Front()->code;
}

}  // namespace

TLimitsCard::TLimitsCard(const Rect& bounds) : TSettingsCard(bounds), command_(nullptr, RememberedType()) {
    SetEditCmd(&command_);
    Rect breaks = InnerRect();
    // The bottom edge belongs to the rectangle, hence the 1.
    breaks.top = breaks.bottom + 1 - TBreaksLimitsWindow::kHeight;
    const int upperHeight = breaks.top - 2 * kMargin;

    types_ = &Add<TLabelWindow>(command_, TLabelWindow::Buttons::Below, upperHeight);
    types_->MoveTo(kMargin, kMargin);
    Add<THoursLimitsWindow>(
        Rect{types_->Bounds().right + 1 + kMargin, kMargin, breaks.right, kMargin + upperHeight - 1},
        command_);
    Add<TBreaksLimitsWindow>(breaks, command_).SetEnabled(Config().settings.autoBreaksOn);
}

void TLimitsCard::Notify(const ChangeNote& note) {
    TSettingsCard::Notify(note);
    Config().state.settingsWindow.scheduleType = command_.StoredLimits().limitsCode;
}

bool TLimitsCard::MayLeave(const kit::LeaveQuery& query) {
    // Stops at the first pane that refuses, so later ones aren't asked.
    return std::ranges::all_of(Children(), [&query](const auto& pane) { return pane->AskLeave(query); });
}

void TLimitsCard::TakeFirstFocus() {
    types_->EditCurrentName();
}

}  // namespace hv
