#pragma once

#include "ui/controls/tab_card.h"

namespace hv {

/// The base of the Settings window's cards.
class TSettingsCard : public TTabCard {
public:
    using TTabCard::TTabCard;

    /// Passes the note to the card's edit command, if it has one, before the card's panes hear it.
    void Notify(const ChangeNote& note) override;

protected:
    /// The space around a card's panels and between them.
    static constexpr int kMargin = 15;

    /// Where the panels go.
    Rect InnerRect() const { return LocalRect().Shrunk(kMargin); }
    /// The places of two panels of a height, side by side in the middle of the card.
    std::pair<Rect, Rect> SideBySide(int height) const;

    /// Puts the focus where the work begins, on the card's first idle turn.
    virtual void TakeFirstFocus() { SetFocus(); }

    void Idle() override;

private:
    bool firstIdle_ = true;
};

}  // namespace hv
