/*
 * Holds what the two limits panes share: the caption, the reload on notes, the stepping of spins
 * and the storing of edits on leaving. Derived panes supply Load and IsChanged, and the base
 * decides when to call them.
 */
#include "settings/limits/limits_pane.h"

#include "core/db/store.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "texts/settings.h"
#include "ui/controls/check_button.h"
#include "ui/controls/hrs_mins_control.h"

namespace hv {

TLimitsPane::TLimitsPane(const Rect& bounds, TLimitsEditCmd& command, std::string_view heading)
    : TSettingsPanel(bounds, {}), command_(command), heading_(heading) {
    SetCaption(Caption());
}

std::string TLimitsPane::Caption() const {
    return heading_ + ": " + Store().CodeName(LBL_LIMCODE, Limits().limitsCode);
}

void TLimitsPane::Notify(const ChangeNote& note) {
    if (!note.TryAs<tCodeNote>() && !note.TryAs<tLimitsNote>() && note.Code() != NOTE_RELOAD_ALL) return;
    SetCaption(Caption());
    Load();
}

TCheckButton& TLimitsPane::AddBox(int left, int top, int command, std::string_view label) {
    const int centred = top + (THrsMinsControl::kHeight - CheckButtonHeight()) / 2;
    auto& box = Add<TCheckButton>(left, centred, CheckButtonWidth(label), command, label);
    box.Pen().SetPalette(PAL_PANEL);
    return box;
}

void TLimitsPane::DrawTitle(int left, int right, int top, MessageId text) {
    const auto bold = Pen().UseFont(kBoldFont);
    Pen().DrawTextIn({left, top, right, top + Pen().TextHeight()}, MessageText(text), Alignment::Centre);
}

void TLimitsPane::Step(THrsMinsControl& spin, std::int16_t& minutes, const LimitBound& least,
                       const LimitBound& most) {
    // Set before stepping, since the bounds may have moved with other fields.
    spin.SetLimits(least.minutes, most.minutes);
    const StepResult result = spin.Step();
    minutes = static_cast<std::int16_t>(spin.Value());
    if (result == StepResult::Stepped) return;
    // Every result but Stepped and AtMinimum takes the upper bound's reason; an empty reason shows
    // no message.
    const std::string& reason = (result == StepResult::AtMinimum ? least : most).reason;
    if (!reason.empty()) ShowMessageText(Msg::LimitReachedTitle, reason);
}

bool TLimitsPane::MayLeave(const kit::LeaveQuery& query) {
    // The order counts: moving within the pane stores nothing, and the command runs only when
    // something differs.
    if (Contains(query.target) || !IsChanged() || command_.Change(DispatchMode::Now) == EditResult::Done)
        return true;
    Limits() = command_.StoredLimits();
    Load();
    return false;
}

}  // namespace hv
