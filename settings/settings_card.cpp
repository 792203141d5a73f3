#include "settings/settings_card.h"

#include "commands/edit_cmd.h"

namespace hv {

void TSettingsCard::Notify(const ChangeNote& note) {
    if (EditCmd()) EditCmd()->Notify(note);
}

std::pair<Rect, Rect> TSettingsCard::SideBySide(int height) const {
    const int width = (InnerRect().Width() - kMargin) / 2;
    const Rect left = Rect::At(kMargin, (Height() - height) / 2, width, height);
    return {left, left.Moved(width + kMargin, 0)};
}

void TSettingsCard::Idle() {
    if (std::exchange(firstIdle_, false)) TakeFirstFocus();
}

}  // namespace hv
