#pragma once

#include "commands/text_edit_cmd.h"
#include "core/db/records.h"

namespace hv {

/// Edits and saves one person's notes.
class TNotesEditCmd : public TTextEditCmd {
public:
    static constexpr std::size_t kMaxLength = 8191;

    explicit TNotesEditCmd(TEditMenu* owner = nullptr);

    /// `kBlankPerson` while nobody's notes are shown.
    PersonId Person() const { return stored_.personId; }

    /// Turns to another person, with an empty text until `Load`. What was not saved is lost.
    void SetPersonId(PersonId personId);

    /// Reads and shows the person's notes.
    void Load();

    /// Whether the text differs from the one that was loaded or last saved.
    bool IsModified() const { return Text() != textAsSaved_; }

    /// Saves a modified text, unless the person no longer exists. False if that failed: the user has been
    /// told, and the notes must not be left.
    [[nodiscard]] bool SaveBeforeLeaving();

    /// Empties and saves the notes.
    EditResult DeleteNotes();

    /// Tabs become spaces, on the clipboard too.
    EditResult DoPaste() override;

    /// Saves the text; an empty one takes the person's record away.
    EditResult DoChange() override { return Save(Text()); }

private:
    void ShowStored();
    EditResult Save(const std::string& text);
    EditResult SaveAndShow(const std::string& text);

    TNotesData stored_;
    std::string textAsSaved_;  ///< As the control gave it, which may have its own form of line ends.
};

}  // namespace hv
