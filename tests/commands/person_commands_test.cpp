/*
 * Tests the commands that change, add and delete a person together with their details and typical
 * week. A name command, which owns the command for the week, and a details command show the same
 * person, and Show() loads them together. The main rule under test is that a change across several
 * tables is stored whole or not at all, with notes sent only for what was stored. Failures are
 * provoked by altering a record after a command has read it, or by occupying the id that a new
 * person would get.
 */
#include "commands/name_edit_cmd.h"
#include "commands/people_cmd.h"
#include "tests/commands/people_command_fixture.h"

namespace hv::test {
namespace {

class PersonCommands : public PeopleCommandFixture {
protected:
    PersonCommands() {
        Follow(name);
        Follow(name.Hours());
        Follow(info);
    }

    void Show(PersonId person) {
        name.SetPersonId(person);
        name.Load();
        // The blank person gets fixed codes, and SetCurrent() takes them as the starting point of
        // the edit. The week is loaded after that, since its rows carry a group and a schedule
        // type too.
        if (person == kBlankPerson) {
            name.SetWorkGroup(0);
            name.Edited().title = name.Edited().scheduleType = 0;
            name.SetCurrent(name.Edited());
        }
        name.LoadHours();
        info.SetPersonId(person);
        info.Load();
    }

    // Expects one stored row for each day, equal to the command's rows and in the same order. Each
    // row must carry the group in its schedule field and the given type. The break tells a kept
    // week from a replaced one.
    void ExpectWeek(CodeId group, CodeId type, bool hasBreak) {
        TPersHrsList stored;
        TDPersHrs().LoadPerson(name.Person(), stored);
        EXPECT_EQ(stored.Count(), kDaysPerWeek);
        EXPECT_TRUE(std::ranges::equal(stored, name.Hours().Records()));
        for (const tPersHrsData& row : stored) {
            EXPECT_EQ(std::pair(row.schedule, row.scheduleType), std::pair(group, type));
        }
        EXPECT_EQ(std::ranges::any_of(stored, [](const tPersHrsData& row) { return row.IsBreakSet(0); }),
                  hasBreak);
        EXPECT_EQ(name.Hours().Filter().scheduleType, type);
    }

    /// Somebody with records in every table.
    static PersonId AddBusyPerson(std::string_view lastName) {
        const PersonId person = AddPerson("Busy", lastName);
        // A locked shift 30 days before day 0 shows that neither age nor the lock exempts a record
        // from deletion.
        tShiftData locked = MakeShift(person, At(-30, 9), At(-30, 17));
        locked.SetLocked(kWholeShift, true);
        AddShift(locked);
        AddShift(person, At(kMonday, 9), At(kMonday, 17));
        AddHistory(DB_ATTEND, person, -1);
        AddHistory(DB_VACATION, person, kMonday + 1);
        AddNotes(person, "Notes");
        return person;
    }

    // The counts stand in the order of kTableKinds, so two results can be compared directly. They
    // reveal added or missing records, not altered ones.
    static std::vector<int> RecordCounts() {
        std::vector<int> counts;
        for (const TableKind table : kTableKinds) counts.push_back(CountTableRecords(table));
        return counts;
    }

    CodeId bar = AddCode(LBL_GROUP, "Bar");
    CodeId partTime = AddCode(LBL_LIMCODE, "Part time");
    PersonId ivy = AddPerson("Ivy", "Stone");
    TNameEditCmd name{&menu};
    TInfoEditCmd info{&menu};
};

TEST_F(PersonCommands, ChangesNameAndDetailsWithUndo) {
    Show(ivy);
    name.Edited().lastName = "Brook";
    // Both commands are edited before either is saved. The city must outlast the saving and
    // undoing of the name, because it is stored further below.
    info.Edited().city = "Leeds";
    ASSERT_EQ(loop.Run(name, CMD_CHANGE), kDone);
    EXPECT_EQ(TakeNotes(), Codes{NOTE_PERSON_SAVED});
    // The nickname follows the new last name: the first letter of Ivy and the first four of Brook.
    EXPECT_EQ(TOpen<TDName>().Get({ivy})->nickname, "IBroo");
    EXPECT_FALSE(name.IsChanged());
    ASSERT_EQ(loop.Run(name, CMD_UNDO), kDone);
    EXPECT_EQ(Store().NameOf(ivy).FullName(), "Ivy Stone");
    EXPECT_EQ(TOpen<TDName>().Get({ivy}), name.Edited());

    ASSERT_EQ(loop.Run(info, CMD_CHANGE), kDone);
    EXPECT_EQ(TOpen<TDPersInfo>().Get({ivy})->city, "Leeds");
    ASSERT_EQ(loop.Run(info, CMD_UNDO), kDone);
    EXPECT_EQ(TOpen<TDPersInfo>().Get({ivy})->city, "");
}

TEST_F(PersonCommands, TheTypicalWeekFollowsGroupAndType) {
    tPersHrsData row = AllRecords<TDPersHrs>().front();
    // The break is the marker that ExpectWeek() looks for. It must be stored before Show() reads
    // the week, or the command would hold an outdated row.
    row.breaks[0] = At(row.OwningDay(), 11);
    TOpen<TDPersHrs>().Rewrite(row);
    Show(ivy);

    name.Edited().group = bar;
    ASSERT_EQ(loop.Run(name, CMD_CHANGE), kDone);
    EXPECT_EQ(TakeNotes(), (Codes{NOTE_HOURS_SAVED, NOTE_PERSON_SAVED}));
    ExpectWeek(bar, 0, true);
    // A new group keeps the week and its break, whereas a new schedule type replaces the week with
    // one that has no break. Undo brings the former rows back, break included.
    name.Edited().scheduleType = partTime;
    ASSERT_EQ(loop.Run(name, CMD_CHANGE), kDone);
    ExpectWeek(bar, partTime, false);
    ASSERT_EQ(loop.Run(name, CMD_UNDO), kDone);
    ExpectWeek(bar, 0, true);
}

TEST_F(PersonCommands, AFailedChangeIsRolledBackAndTheNextOneIsSaved) {
    Show(ivy);
    // The outdated row is the last of the week, so the rollback has to cover whatever the change
    // wrote before reaching it.
    ChangeBehindTheBack<TDPersHrs>(*name.Hours().Records().Back());
    const auto rows = AllRecords<TDPersHrs>();
    name.Edited().scheduleType = partTime;
    EXPECT_EQ(loop.Run(name, CMD_CHANGE), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles().size(), 1U);
    EXPECT_EQ(TakeNotes(), Codes{});
    EXPECT_EQ(AllRecords<TDPersHrs>(), rows);
    // The command returns to the stored name, dropping the refused type. Otherwise the next change
    // would try to save that type again.
    EXPECT_EQ(TOpen<TDName>().Get({ivy}), name.Edited());
    EXPECT_EQ(name.Hours().Filter().scheduleType, 0);

    name.Edited().firstName = "Iris";
    EXPECT_EQ(loop.Run(name, CMD_CHANGE), kDone);
    EXPECT_EQ(TOpen<TDName>().Get({ivy})->firstName, "Iris");
}

TEST_F(PersonCommands, ANewPersonIsStoredWholeOrNotAtAll) {
    Show(kBlankPerson);
    const std::vector<int> before = RecordCounts();
    name.Edited().group = bar;
    // A change to the blank person succeeds without storing anything, which the comparison with
    // the earlier counts confirms below.
    ASSERT_EQ(loop.Run(name, CMD_CHANGE), kDone);
    name.Hours().Select(*name.Hours().Records().At(2), SelectMode::Silent);
    name.Edited().lastName = "Ash";
    info.Edited().city = "Leeds";
    TakeNotes();

    // Occupies the details record of the next id, ivy + 1, so that adding the person fails on that
    // table.
    tPersInfoData inTheWay;
    inTheWay.personId = static_cast<PersonId>(ivy + 1);
    TOpen<TDPersInfo>().Add(inTheWay);
    EXPECT_EQ(name.AddPerson(info), kNothingDone);
    // The obstacle has to go before counting, since the earlier counts do not include it.
    TOpen<TDPersInfo>().Delete(inTheWay);
    EXPECT_EQ(RecordCounts(), before);
    EXPECT_EQ(TakeNotes(), Codes{});
    EXPECT_EQ(std::pair(name.Person(), info.Person()), std::pair(kBlankPerson, kBlankPerson));

    ASSERT_EQ(name.AddPerson(info), kDone);
    EXPECT_EQ(TakeNotes(), (Codes{NOTE_PERSON_SAVED, NOTE_INFO_SAVED, NOTE_HOURS_SAVED}));
    // The new person gets the same id that failed before, so the failed attempt used up none.
    EXPECT_EQ(Store().NameOf(inTheWay.personId).lastName, "Ash");
    EXPECT_EQ(TOpen<TDPersInfo>().Get({name.Person()})->city, "Leeds");
    ExpectWeek(bar, 0, false);
    // The row selected in the blank week stays selected as its stored counterpart in the new
    // person's week.
    ASSERT_EQ(name.Hours().Selection().Count(), 1);
    EXPECT_EQ(*name.Hours().Selection().Front(), *name.Hours().Records().At(2));
    EXPECT_FALSE(name.CanUndo());
}

TEST_F(PersonCommands, DeletingAPersonLeavesNothingOfThem) {
    const PersonId staying = AddBusyPerson("Ash");
    const ListId crew = AddPeopleList("Crew", {staying});
    // Counted before the leaving person exists, so equal counts at the end mean that all their
    // records are gone, including the list made for them alone.
    const std::vector<int> before = RecordCounts();
    const PersonId leaving = AddBusyPerson("Moss");
    AddPeopleList("Only Moss", {leaving}, tListInfoData::kOnePerson);
    TPeopleListCmd lists;
    lists.Load(crew);
    // Joining the crew through a command gives it something to undo. The deletion must withdraw
    // that, or Undo could deal with a person who no longer exists.
    lists.List().members.Add(leaving);
    loop.Run(lists, CMD_CHANGE);
    TakeNotes();

    TPeopleCmd command(leaving);
    ASSERT_TRUE(command.Load());
    ASSERT_EQ(command.DoDelete(), kDone);
    EXPECT_FALSE(Store().names.HasPerson(leaving));
    EXPECT_EQ(RecordCounts(), before);
    EXPECT_TRUE(HoursAgreeWithShifts());
    EXPECT_FALSE(lists.CanUndo());
    EXPECT_EQ(prompter.TakeTitles(), Titles{});

    Codes sent = TakeNotes();
    // Notes about totals and selections are left out; the order of the remaining ones is compared
    // exactly.
    std::erase_if(sent, [](NoteCode code) {
        return code == NOTE_HOURS_TOTALS_CHANGED || code == NOTE_PERSON_WEEKS_CHANGED ||
               code == NOTE_HISTORY_SELECTION || code == NOTE_LIST_SELECTED;
    });
    EXPECT_EQ(sent, (Codes{NOTE_SHIFTS_CHANGED, NOTE_ATTENDANCE_DELETED, NOTE_TIMEAWAY_DELETED,
                           NOTE_NOTES_REMOVED, NOTE_HOURS_REMOVED, NOTE_LIST_SAVED, NOTE_LIST_REMOVED,
                           NOTE_INFO_REMOVED, NOTE_PERSON_REMOVED}));
}

TEST_F(PersonCommands, ADeletionThatFailsAtAnyStepDeletesNothing) {
    const PersonId person = AddBusyPerson("Moss");
    AddPeopleList("Crew", {person});
    const std::vector<int> before = RecordCounts();
    // The obstacles sit in the shifts, the typical week and the name, so the deletion fails at
    // different depths. Each applies to one round, as the next command loads the altered record
    // afresh.
    const std::function<void()> obstacles[] = {
        [] { ChangeBehindTheBack<TDShift>(StoredShifts().back()); },
        [] { ChangeBehindTheBack<TDPersHrs>(AllRecords<TDPersHrs>().back()); },
        [&] { ChangeBehindTheBack<TDName>(Store().NameOf(person)); },
    };
    for (const auto& obstacle : obstacles) {
        TPeopleCmd command(person);
        ASSERT_TRUE(command.Load());
        // Must follow Load(): a record altered earlier would be read in its new state and would
        // hinder nothing.
        obstacle();
        EXPECT_EQ(command.DoDelete(), kNothingDone);
        EXPECT_FALSE(prompter.TakeTitles().empty());
        EXPECT_EQ(RecordCounts(), before);
        EXPECT_EQ(TakeNotes(), Codes{});
    }
}

TEST_F(PersonCommands, TheBlankPersonIsOnlyAnnouncedAsRemoved) {
    TPeopleCmd command(kBlankPerson);
    ASSERT_TRUE(command.Load());
    // Nothing is deleted, as the result says, but the note still goes out. The one name left in
    // the table is Ivy's.
    EXPECT_EQ(command.DoDelete(), kNothingDone);
    EXPECT_EQ(TakeNotes(), Codes{NOTE_PERSON_REMOVED});
    EXPECT_EQ(CountTableRecords(DB_NAME), 1);
}

}  // namespace
}  // namespace hv::test
