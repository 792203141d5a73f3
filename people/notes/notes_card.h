#pragma once

#include <string_view>

#include "commands/notes_edit_cmd.h"
#include "commands/people_list_cmd.h"
#include "people/window/people_card.h"

namespace hv {

class TNotesWindow;
class TPersonListTable;

/// The Notes & Lists card: a person's notes, and the people lists that they are on.
class TNotesCard : public TPeopleCard {
public:
    TNotesCard(const Rect& bounds, TEditMenu& menu);

    void SetPerson(CodeId group, PersonId person) override;
    void ChooseReport(tSelectionData& selection) const override;

    /// Selects the first place where the notes have a text, whatever its case and accents.
    void SelectText(std::string_view text);

    void DoCommand(CommandId command, const Payload& data) override;

protected:
    bool MayLeave(const kit::LeaveQuery& query) override;

private:
    TNotesEditCmd notes_;
    TPeopleListCmd lists_;
    TNotesWindow* pane_;
    TPersonListTable* table_;
};

}  // namespace hv
