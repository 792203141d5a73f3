/*
 * Deletes, fills, renames and searches people lists for the windows, and settles them when the
 * program ends. Deleting and filling go through a local `TPeopleListCmd`, which is loaded, altered
 * and run at once, so no undo outlives the call. Renaming and settling work on the table within
 * one batch. The searches only read, first the names in the store and then the notes table.
 */
#include "commands/people_list_operations.h"

#include <algorithm>

#include "commands/people_list_cmd.h"
#include "core/db/store.h"
#include "core/db/tables/notes_table.h"
#include "core/db/tables/people_list_tables.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "texts/people_commands.h"

namespace hv {
namespace {

constexpr std::string_view kSelectedPeopleName = "Selected People";

bool IsTemporary(const tListInfoData& list) {
    return list.HasFlag(tListInfoData::kTemporary);
}

/// The line of the text that holds the position.
std::string_view LineAt(std::string_view text, std::size_t position) {
    constexpr std::string_view kLineEnds = "\r\n";
    // The search ends just before the position. For "ab\r\ncd" and position 4 it finds the line
    // end at 3, so 4 characters go and "cd" is left. Without a line end on one side, the line runs
    // to that end of the text.
    const std::size_t lastEnd = text.substr(0, position).find_last_of(kLineEnds);
    if (lastEnd != std::string_view::npos) text.remove_prefix(lastEnd + 1);
    return text.substr(0, text.find_first_of(kLineEnds));
}

}  // namespace

bool DeletePeopleList(ListId listId) {
    TPeopleListCmd command;
    command.Load(listId);
    return command.Delete(DispatchMode::Now, NoteMode::Immediate) == EditResult::Done;
}

ListId MakeSelectedPeopleList(const TPeopleList& people) {
    const TPeopleListList& lists = Store().peopleLists;
    // The flag, not the name, marks the list to use again, so it is found even after a rename.
    const auto existing = std::ranges::find_if(lists, IsTemporary);
    const bool isNew = existing == lists.end();

    TPeopleListCmd command;
    // No stored list has the new id, so `Load` gives an empty one for `CMD_ADD`; `CMD_CHANGE`
    // needs the stored list as its start.
    command.Load(isNew ? lists.NewListId() : existing->listId);
    if (isNew) {
        command.List().name = kSelectedPeopleName;
        command.List().flags = tListInfoData::kTemporary;
    }
    command.List().members = people;
    const EditResult result =
        command.Run(isNew ? CMD_ADD : CMD_CHANGE, DispatchMode::Now, NoteMode::Immediate);
    return result == EditResult::Done ? command.CurrentId() : kNoList;
}

bool IsTemporaryPeopleList(ListId listId) {
    const tPeopleListData* list = Store().FindPeopleList(listId);
    return list && IsTemporary(*list);
}

bool IsReservedListName(std::string_view name) {
    return EqualIgnoringCase(name, kSelectedPeopleName) || EqualIgnoringCase(name, "All") ||
           EqualIgnoringCase(name, "Choose People");
}

const tListInfoData* FindPeopleListNamed(std::string_view name) {
    // The first match wins. The pointer leads into the store's own list, so do not hold it across
    // a change of the lists.
    for (const tPeopleListData& list : Store().peopleLists)
        if (EqualIgnoringCase(list.name, name)) return &list;
    return nullptr;
}

bool RenamePeopleLists(const TLabelList& names) {
    const auto write = [&] {
        TOpen<TDPeopleListInfo> table;
        bool anyRenamed = false;
        for (const tLabelData& entry : names) {
            const tPeopleListData* stored = Store().FindPeopleList(entry.code);
            // An entry without a stored list is passed over and is no failure. The comparison
            // heeds case, so "staff" to "Staff" is still written.
            if (!stored || stored->name == entry.name) continue;
            tListInfoData renamed = stored->Info();
            renamed.name = entry.name;
            RequireWritten(table.Rewrite(renamed));
            anyRenamed = true;
        }
        // One note covers all the renames and waits for the commit, so that nobody reloads names
        // that may yet be rolled back.
        if (anyRenamed) AnnounceWhenCommitted(ChangeNote(NOTE_LISTS_RELOAD), NoteMode::Queued);
        return true;
    };
    return RunBatch(write) == EditResult::Done;
}

bool AskKeepPeopleList(const tListInfoData& list) {
    if (list.HasFlag(tListInfoData::kKeptAtExit)) return true;
    constexpr int kDiscard = 240;
    MessageBox box;
    box.title = Msg::KeepListTitle;
    box.body = MessageText(Msg::KeepList, list.name);
    box.buttons = {{Msg::KeepButton, MBR_PROCEED}, {Msg::DeleteButton, kDiscard}};
    // Any answer but the delete button keeps the list.
    return ShowMessageBox(box) != kDiscard;
}

void SettlePeopleListsAtExit(bool ask) {
    TPeopleListList lists;
    TDPeopleListInfo().LoadAll(lists);
    // Lists with both flags stay as they are stored, so they need neither a question nor a write.
    lists.RemoveIf([](const tListInfoData& list) { return list.IsFlag4() && list.IsFlag8(); });
    for (tListInfoData& list : lists) {
        // A list without flag 4 is deleted below without a question, even when `ask` is set.
        if (ask && list.IsFlag4() && AskKeepPeopleList(list)) list.flags |= tListInfoData::kKeptAtExit;
    }
    // Data that may not be changed are no reason for a box at exit when there is nothing to write.
    if (lists.IsEmpty()) return;
    RunBatch([&] {
        for (const tListInfoData& list : lists) {
            if (list.IsFlag4() && list.IsFlag8()) {
                RequireWritten(TOpen<TDPeopleListInfo>().Rewrite(list));
            } else {
                DeleteStoredList(list);
            }
        }
        return true;
    });
}

void FindPeopleByFilter(const tPeopleFilter& filter, TNameList& names, TNotesList& noteLines) {
    names.Clear();
    for (const tNameData& name : Store().names) {
        if (CodeMatches(filter.group, name.group) && CodeMatches(filter.title, name.title) &&
            CodeMatches(filter.scheduleType, name.scheduleType)) {
            names.Add(name);
        }
    }
    FindNoteLines(filter.notesText, names, noteLines);
    // Without this return an empty text would remove everyone, since `FindNoteLines` then leaves
    // no lines.
    if (filter.notesText.empty()) return;
    names.RemoveIf([&](const tNameData& name) { return !noteLines.FindPerson(name.personId); });
}

void FindNoteLines(std::string_view text, const TNameList& people, TNotesList& noteLines) {
    noteLines.Clear();
    if (text.empty()) return;
    const TOpen<TDNotes> table;
    for (const tNameData& name : people) {
        const std::optional<TNotesData> notes = table.Get({name.personId});
        if (!notes) continue;
        if (const auto position = FindSubstring(notes->text, text)) {
            noteLines.Add(name.personId, LineAt(notes->text, *position));
        }
    }
}

}  // namespace hv
