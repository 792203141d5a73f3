#pragma once

#include <gtest/gtest.h>

#include "core/db/store.h"
#include "core/db/tables/people_list_tables.h"
#include "shell/hv_window.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"
#include "ui/grid/table_data.h"
#include "ui/view_hooks.h"

namespace hv::test {

using Texts = std::vector<std::string>;

/// The program with five people, of whom Ray and Wu work in the kitchen, and a Coach that only listens.
class ListsDriver : public Driver {
public:
    static constexpr PersonId kLi = 1, kLind = 2, kRay = 3, kStone = 4, kWu = 5;

    /// `seed` adds to the people.
    explicit ListsDriver(const std::function<void()>& seed = [] {}) : Driver(kNotStarted) {
        options.links.windows[WK_SETTINGS] = [] { return std::make_unique<THVWindow>(WK_SETTINGS); };
        options.links.makeCoach = [notes = coachNotes_] { return std::make_unique<Listener>(notes); };
        Seed([&] {
            const CodeId kitchen = AddCode(LBL_GROUP, "Kitchen");
            AddPerson("Bo", "Li");
            AddPerson("Ada", "Lind");
            AddPerson("Cy", "Ray", {.group = kitchen, .title = AddCode(LBL_TITLE, "Cook")});
            AddPerson("Ivy", "Stone");
            AddPerson("Di", "Wu", {.group = kitchen});
            AddNotes(kLind, "Keys to the safe\nFirst aid course");
            AddNotes(kWu, "first AID expired");
            seed();
        });
        Start();
    }

    /// The texts of one column of the front window's grid.
    Texts Column(int column = 0) const {
        const auto& cells = Get<TTableData>();
        Texts texts;
        for (int row = 0; row < cells.DataRows(); ++row) texts.push_back(cells.CellText({row, column}));
        return texts;
    }

    /// The first texts of its rows that have a check mark.
    Texts Checked() const {
        const auto& cells = Get<TTableData>();
        Texts texts;
        for (int row = 0; row < cells.DataRows(); ++row)
            if (cells.CellMark({row, 0}) == Mark::Tick) texts.push_back(cells.CellText({row, 0}));
        return texts;
    }

    /// The notes meant for the Coach since the last call, but for those about the name.
    std::vector<NoteCode> TakeCoachNotes() { return std::exchange(*coachNotes_, {}); }

private:
    using Notes = std::shared_ptr<std::vector<NoteCode>>;

    struct Listener : CoachHooks {
        explicit Listener(Notes heard) : notes(std::move(heard)) {}

        // Every view passes a note on, so repeats are dropped.
        void NotifyChange(const ChangeNote& note) override {
            const NoteCode code = note.Code();
            const bool wanted = code >= NOTE_COACH_CHOOSE_OPEN && code <= NOTE_COACH_LIST_REFUSED &&
                                code != NOTE_COACH_LIST_NAME;
            if (wanted && (notes->empty() || notes->back() != code)) notes->push_back(code);
        }

        Notes notes;
    };

    Notes coachNotes_ = std::make_shared<Notes::element_type>();
};

/// The stored lists, as "Name: Last Last".
inline Texts StoredLists() {
    TPeopleListList lists;
    TDPeopleListInfo().LoadAll(lists);
    Texts texts;
    for (const tPeopleListData& list : lists) {
        texts.push_back(list.name.Str() + ":");
        for (const PersonId member : list.members)
            texts.back() += " " + Store().NameOf(member).lastName.Str();
    }
    return texts;
}

}  // namespace hv::test
