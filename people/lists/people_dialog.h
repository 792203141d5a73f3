#pragma once

#include <cstdint>
#include <string_view>

#include "commands/people_list_cmd.h"
#include "people/lists/people_list_cmd_table.h"
#include "people/lists/people_select.h"
#include "ui/controls/button.h"
#include "ui/modal_window.h"

namespace hv {

/// The base of the dialogs in which people are checked for a list. The checked people are the members of its
/// command's list, and nothing is stored until a subclass runs that command.
class TPeopleDialog : public THVModalWindow {
public:
    /// The command values of its buttons.
    enum Command : std::uint16_t { kCancel = 4200, kOk = 4205, kCheckAll = 4210, kUncheckAll = 4215 };

    /// After the dialog has ended: the list that it stored or chose, or `kNoList` if it was cancelled.
    ListId Result() const { return command_.CurrentId(); }

    const TPeopleList& CheckedPeople() const { return command_.List().members; }
    TPeopleListCmdTable& Table() const { return table_; }
    TPeopleSelect& Strip() const { return strip_; }

    void Close() override;
    void Notify(const ChangeNote& note) override;
    void ControlCommand(int value, kit::Object* control) override;

protected:
    explicit TPeopleDialog(std::string_view title);

    TPeopleListCmd& ListCommand() { return command_; }
    tPeopleListData& List() { return command_.List(); }

    /// Puts the control that names the list after its label, and another one at the right of the top strip.
    void PlaceNameControl(kit::Object& control);
    void PlaceAtTopRight(kit::Object& control);

    /// Shows the people who match the selection, from the top.
    void FindPeople();
    /// Takes the selection under which people were last checked for the list.
    void RestoreSelection();
    /// Checks one more person, as the user would have.
    void Check(PersonId person);

    /// OK was pressed, and the dialog has not ended yet.
    virtual void Ok() = 0;
    /// Whether a person who matches the selection is left out all the same.
    virtual bool IsLeftOut(PersonId /*person*/) const { return false; }

    void Paint(const Rect& area) override;
    void OnEnterKey() override;
    void OnEscapeKey() override { cancel_.Press(); }

private:
    void Layout();
    void PlaceCheckButtons(int right);
    Rect NameLabelBox() const;
    Rect CountBox() const;

    void FollowStrip();
    void CheckAll();
    void UncheckAll();
    void AnnounceChecks(int countBefore);

    tPeopleFilter selection_;
    TNameList shown_;
    TNotesList noteLines_;
    TPeopleListCmd command_;
    TButton& checkAll_;
    TButton& uncheckAll_;
    TPeopleListCmdTable& table_;
    TPeopleSelect& strip_;
    TButton& cancel_;
    TButton& ok_;
};

}  // namespace hv
