#pragma once

#include <vector>

#include "core/services/config.h"
#include "shell/hv_window.h"

namespace hv {

struct tNameData;
class TPeopleCard;
class TPeopleCtl;
class TTabCardControl;

/// Shows and edits one person at a time, on the card of the chosen tab. The configuration remembers its
/// person, work group and tab.
class TPeopleWindow : public THVWindow {
public:
    TPeopleWindow();

    /// The person is `kBlankPerson` while a new one is being typed, and always when the group is empty.
    const tPeopleState& State() const { return state_; }

    void DoCommand(CommandId command, const Payload& data) override;
    void ControlCommand(int value, kit::Object* control) override;
    void Notify(const ChangeNote& note) override;
    void UpdateMenus() override;
    int HelpContext() const override;

protected:
    bool MayLeave(const kit::LeaveQuery& query) override;
    void Idle() override;

private:
    /// Lists the people of the chosen work group, in name order.
    void LoadNames();
    /// The place of a person in that list; -1 for somebody who is not in it.
    int IndexOf(PersonId person) const;
    /// The person at a place, or at the nearest one that the list has.
    PersonId PersonAt(int index) const;
    /// Moves a chosen work group, but not "All", to this person's.
    void FollowGroup(const tNameData& name);
    /// The work group that a new person starts in.
    CodeId GroupForNewPerson() const;

    /// Puts a person on the card of a tab.
    void ShowCard(PersonId person, PeopleTab tab);
    void CreateCard();
    /// Brings the bar, the tabs, the menus and the configuration in line with the state.
    void ShowState();

    void ChooseTab(PeopleTab tab);
    void SetGroupFilter(CodeId group);
    void GoTo(int index);
    void Step(int distance);
    void ShowPerson(const tNameData& name, PeopleTab tab);
    void ShowFoundPerson();
    void FindAgain();
    void NewPerson();
    void DeletePerson();
    void PrintReport() const;

    void OnPersonRemoved(PersonId person);
    void OnPersonSaved(const tNameData& name);
    /// Keeps the person and the work group if they still exist.
    void Reload();

    tPeopleState state_;
    std::vector<PersonId> people_;
    /// The person whose name the bar shows while previous or next is held; the card follows on the release.
    std::optional<PersonId> steppedTo_;
    TPeopleCtl* bar_;
    TTabCardControl* tabs_;
    TPeopleCard* card_ = nullptr;
};

}  // namespace hv
