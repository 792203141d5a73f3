#pragma once

#include "commands/name_edit_cmd.h"
#include "people/profile/pers_hrs_cells.h"
#include "people/window/people_card.h"

namespace hv {

class TLeftHdr;
class TPersHrsTable;
class TRightHdr;

/// The Profile card: a person's name, details and typical week. What was typed is stored when its field is
/// left, and a new person as soon as they have a last name.
class TPersonalCard : public TPeopleCard {
public:
    TPersonalCard(const Rect& bounds, TEditMenu& menu);

    void SetPerson(CodeId group, PersonId person) override;
    void ChooseReport(tSelectionData& selection) const override;

    EventType Event(const tKitEvent& event) override;
    void DoCommand(CommandId command, const Payload& data) override;
    void ControlCommand(int value, kit::Object* control) override;
    void Notify(const ChangeNote& note) override;

protected:
    bool MayLeave(const kit::LeaveQuery& query) override;
    void StringLostFocus(int id) override;

private:
    bool IsNewPerson() const { return name_.Person() == kBlankPerson; }
    TPersHrsEditCmd& Hours() { return name_.Hours(); }
    void ShowFields();

    /// Checks and stores the fields. What is refused, or cannot be stored, shows its stored value again, and
    /// the answer is false. A name that somebody else has is put back without holding the user up.
    bool CommitChanges();
    bool CommitLastName();
    bool AddPerson();
    /// Tells the user if somebody else has the edited name.
    bool CheckSameName() const;
    template <typename Command>
    bool StoreChange(Command& command);
    /// Asks whether to go on with a new person who has no last name yet. True if the user discards what was
    /// entered: the new person is dropped, and the window shows its first person.
    bool OfferToDiscard();

    /// The command whose last operation can be undone; if there is none, any of them.
    TEditCmd& UndoCommand();
    void UpdateEditItems();
    void AddShifts();
    void AddWeekdayRows(const WeekdayFlags& days);
    void ReplaceRemovedCodes();
    void ReloadHours();

    TNameEditCmd name_;
    TInfoEditCmd info_;
    TLeftHdr* left_;
    TRightHdr* right_;
    TPersHrsTable* week_;
    bool changed_ = false;  ///< Something was entered since the card got its person.
    bool committing_ = false;
};

}  // namespace hv
