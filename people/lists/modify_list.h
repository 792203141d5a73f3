#pragma once

#include "people/lists/people_dialog.h"
#include "ui/controls/people_menu.h"

namespace hv {

/// The dialog that changes who is on the user's lists, of which there must be one. Turning to another list
/// stores the one that is left.
class TModifyList : public TPeopleDialog {
public:
    TModifyList();

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Ok() override;
    bool IsLeftOut(PersonId person) const override;

private:
    void SwitchList(ListId listId);
    /// False if that failed; the user has been told.
    bool StoreChanges();

    bool membersOnly_ = false;
    TPeopleMenu& listMenu_;
};

}  // namespace hv
