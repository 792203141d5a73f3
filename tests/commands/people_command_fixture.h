#pragma once

#include <algorithm>

#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "tests/support/command_host.h"
#include "tests/support/database_fixture.h"

namespace hv::test {

/// Rewrites a stored record as it is, so that every copy of it is out of date and writing one fails.
template <class Table, class Record, class... Arguments>
void ChangeBehindTheBack(const Record& record, Arguments... arguments) {
    ASSERT_EQ(TOpen<Table>(arguments...).ForceRewrite(record), TBL_OK);
}

/// A database, a main loop and an Edit menu.
class PeopleCommandFixture : public DatabaseFixture {
protected:
    /// Passes the command all notes, as its window would.
    void Follow(TEditCmd& command) {
        notes.listeners.emplace_back([&command](const ChangeNote& note) { command.Notify(note); });
    }

    /// The notes about data and selections since the last call.
    Codes TakeNotes() {
        Codes codes = notes.TakeCodes();
        std::erase(codes, NOTE_EDIT_DONE);
        return codes;
    }

    bool LastBoxSays(std::string_view text) const {
        return !prompter.boxes.empty() && prompter.boxes.back().body.find(text) != std::string::npos;
    }

    CommandLoop loop{notes};
    RecordedMenu menu;
};

}  // namespace hv::test
