#pragma once

#include <cstdint>

#include "people/lists/people_list_table.h"
#include "shell/hv_window.h"

namespace hv {

/// The window that shows the members of one stored people list. It follows the list, its people and their
/// notes, and closes when the list is gone.
class TPeopleListWin : public THVWindow {
public:
    /// `Behind` hands the front back to the window that is active now.
    enum class Opens : std::uint8_t { InFront, Behind };

    TPeopleListWin(ListId listId, Opens opens);

    void Notify(const ChangeNote& note) override;
    void DoCommand(CommandId command, const Payload& data) override;
    void UpdateMenus() override;

protected:
    void OnSize() override;
    void Idle() override;

private:
    /// Reads the list again, or closes the window if there is none.
    void LoadMembers();
    void FindNotes();
    void FollowPerson(const ChangeNote& note);
    /// Shows a member in the People window, where Find Again goes on through the list.
    void ShowPerson(const tNameData& member) const;
    void OpenReport() const;

    ListId listId_;
    TNameList names_;
    TNotesList noteLines_;
    TPeopleListTable& table_;
    kit::ObjectRef windowInFront_;  ///< Until it has been given the front back.
};

}  // namespace hv
