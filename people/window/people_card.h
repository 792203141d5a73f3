#pragma once

#include "core/services/ids.h"
#include "ui/controls/tab_card.h"

namespace hv {

struct tSelectionData;

/// The base of the People window's cards. A card is empty until it is given a person.
class TPeopleCard : public TTabCard {
public:
    using TTabCard::TTabCard;

    /// Shows a person as stored. Only the Profile card takes `kBlankPerson`, a new person, who starts in
    /// `group`.
    virtual void SetPerson(CodeId group, PersonId person) = 0;

    /// Chooses the report that goes with the card, and its days if the card has some selected.
    virtual void ChooseReport(tSelectionData& selection) const = 0;
};

}  // namespace hv
