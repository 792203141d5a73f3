/*
 * Loads, edits and saves the notes of one person, with an empty text standing for no record.
 * `stored_` is the record and `textAsSaved_` the text that modifications are measured against, so
 * both are set together on loading and saving. Saving runs as a batch that puts both back if it
 * fails.
 */
#include "commands/notes_edit_cmd.h"

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/notes_table.h"
#include "core/services/prompts.h"
#include "texts/people_commands.h"

namespace hv {

TNotesEditCmd::TNotesEditCmd(TEditMenu* owner) : TTextEditCmd(kMaxLength, owner) {
    AddKind(EDK_NOTES);
    stored_.personId = kBlankPerson;
}

void TNotesEditCmd::SetPersonId(PersonId personId) {
    stored_ = {};
    stored_.personId = personId;
    ShowStored();
}

void TNotesEditCmd::Load() {
    // Clears the old text first, so that a person without a record gets empty notes.
    SetPersonId(Person());
    if (const auto found = TOpen<TDNotes>().Get({Person()})) stored_ = *found;
    ShowStored();
}

void TNotesEditCmd::ShowStored() {
    ShowText(stored_.text);
    textAsSaved_ = Text();
}

bool TNotesEditCmd::SaveBeforeLeaving() {
    // Unchanged notes, or those of a person who has since been deleted, can be left without
    // saving.
    return !IsModified() || !Store().names.HasPerson(Person()) || DoChange() == EditResult::Done;
}

EditResult TNotesEditCmd::DeleteNotes() {
    return SaveAndShow({});
}

EditResult TNotesEditCmd::SaveAndShow(const std::string& text) {
    const EditResult result = Save(text);
    if (result == EditResult::Done) ShowStored();
    return result;
}

EditResult TNotesEditCmd::DoPaste() {
    if (PasteRefused()) return EditResult::NothingDone;
    std::optional<std::string> text = ClipboardText();
    if (!text) {
        ShowMessage(Msg::NotesPasteTitle, Msg::NotesPasteRefused);
        return EditResult::NothingDone;
    }
    std::ranges::replace(*text, '\t', ' ');
    SetClipboardText(*text);
    return ReplaceSelection(*text);
}

EditResult TNotesEditCmd::Save(const std::string& text) {
    if (Person() == kBlankPerson) return EditResult::NothingDone;
    return RunBatch([&] {
        TOpen<TDNotes> table;
        table.record = stored_;
        table.record.text = text;
        if (text.empty()) {
            RequireWritten(table.Delete());
        } else {
            // One more than the length is asked for: 101 for a text of 100 characters.
            if (!table.CheckSpace(std::ssize(text) + 1)) return false;
            RequireWritten(table.Exists() ? table.Rewrite() : table.Add());
        }
        RestoreOnRollback(stored_, textAsSaved_);
        stored_ = table.record;
        textAsSaved_ = text;
        Announce(text.empty() ? NOTE_NOTES_REMOVED : NOTE_NOTES_SAVED, Person());
        return true;
    });
}

}  // namespace hv
