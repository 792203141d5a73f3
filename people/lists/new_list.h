#pragma once

#include <cstdint>
#include <string>

#include "people/lists/people_dialog.h"

namespace hv {

/// The dialog that makes a list to keep. It names the list after the checked people until the user types a
/// name.
class TNewList : public TPeopleDialog {
public:
    TNewList() : TNewList("New List") {}

    TString& NameField() const { return name_; }

    void Close() override;
    void Notify(const ChangeNote& note) override;

protected:
    explicit TNewList(std::string_view title);

    void Ok() override;
    void StringLostFocus(int /*id*/) override { TakeTypedName(); }

    /// The first step of OK. With nobody checked, it checks the person under the cursor, if there is one.
    void CompleteEntries();
    /// That person is about to be checked.
    virtual void OnCursorPicked() {}

    /// The one person's name, a few last names, or else a numbered name that is free.
    std::string ProposeName() const;
    bool IsNameTyped() const { return nameTyped_; }
    void SetListName(std::string_view name);

    /// Checks the name and stores the list. False if either failed; the user has been told.
    bool StoreList(ListId id, std::uint16_t flags);

private:
    void TakeTypedName();
    void AnnounceName();
    bool CheckName();

    TString& name_;
    bool nameTyped_ = false;
};

/// The same dialog for a filter: its list lasts only until the program ends.
class TChoosePeople : public TNewList {
public:
    TChoosePeople() : TNewList("Choose People") {}

    void Close() override;

protected:
    void Ok() override;
    void OnCursorPicked() override;

private:
    bool ChooseOne(PersonId person);
    bool ChooseSeveral();
};

}  // namespace hv
