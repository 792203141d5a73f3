#include "scheduling/shift_actions.h"

#include "commands/shift_edit_cmd.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/memory_guard.h"
#include "people/chooser/choose_person.h"
#include "shell/document_windows.h"
#include "shell/hv_menu.h"

namespace hv {

void UpdateShiftItems(THVMenu& menu, const TShiftEditCmd& command) {
    auto& types = menu.Item(CMD_CHANGE_SCHEDULE_TYPE).items;
    types.clear();
    for (const tLabelData& type : Store().LabelList(LBL_LIMCODE))
        types.push_back(TSettingsMenuItem(CMD_SCHEDULE_TYPE_FIRST, type.name.View(), type.code));

    for (const CommandId item : {CMD_LOCK, CMD_CHANGE_SCHEDULE_TYPE, CMD_CHANGE_PERSON})
        menu.EnableItem(item, command.HasSelection());
}

void ChangePersonOfSelection(TShiftEditCmd& command) {
    if (!CheckFreeMemory(kEditMemoryKb)) return;
    if (const PersonId person = ChoosePerson(); person != kNoPerson) command.ChangePerson(person);
}

void LockSelection(TShiftEditCmd& command) {
    command.SetPlacesBreaks(false);
    command.Lock(DispatchMode::Queued);
}

std::optional<PersonId> OnlySelectedPerson(const TShiftEditCmd& command) {
    const TShiftList& selection = command.Selection();
    return selection.Count() == 1 ? std::optional(selection.Front()->personId) : std::nullopt;
}

void OpenPeopleWindowOn(std::optional<PersonId> person) {
    if (person && FindDocumentWindow(WK_PEOPLE)) {
        BeginBusyCursor();
        BroadcastChange(NOTE_SHOW_PERSON, Store().NameOf(*person), NoteMode::Immediate);
    } else if (person) {
        tPeopleState& state = Config().state.people;
        state.person = *person;
        if (state.group != kNoCode) state.group = Store().GroupOfPerson(*person);
        state.tab = PeopleTab::Profile;
    }
    RequestOpenWindow(WK_PEOPLE);
}

}  // namespace hv
