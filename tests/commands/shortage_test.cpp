// What the commands of the People and Settings windows do when the disk or the memory runs short.
#include <limits>

#include "commands/limits_edit_cmd.h"
#include "commands/people_cmd.h"
#include "core/services/directories.h"
#include "core/services/memory_guard.h"
#include "tests/commands/people_command_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/whole_database.h"
#include "texts/database.h"

namespace hv::test {
namespace {

// The kind also decides how the user is told: a lack of memory by a system message, a full disk by
// a box.
enum class Shortage {
    Memory,
    DiskKnownFull,  ///< The check before the write finds no room.
    DiskFillsUp,    ///< The write itself fails.
};

// Applies one shortage while the action runs and returns its result. The limits are lifted when
// the scope ends, so the checks that follow can use the database normally.
template <class Action>
auto During(Shortage shortage, Action action) {
    const ScopeExit plenty([] {
        LimitFreeMemory(std::numeric_limits<std::uint64_t>::max());
        LimitFreeDiskSpace(std::nullopt);
    });
    // Optional, because a file size limit is in force for as long as the object exists, and only
    // one kind of shortage wants it.
    std::optional<FileSizeLimit> fileSize;
    if (shortage == Shortage::Memory) LimitFreeMemory(0);
    if (shortage == Shortage::DiskKnownFull) LimitFreeDiskSpace(0);
    if (shortage == Shortage::DiskFillsUp) fileSize.emplace(0);
    return action();
}

class ShortageTest : public PeopleCommandFixture {
protected:
    // One row of the table of edits. `prepare` fills in the command's fields and runs before each
    // attempt.
    struct Edit {
        const char* what;
        TEditCmd& command;
        CommandId code;
        std::function<void()> prepare;
        // False for edits that do not check the free space first, so that shortage is not tried on
        // them; a failing write still has to be refused.
        bool asksForRoom = true;
    };

    ShortageTest() {
        AddShift(ivy, At(kMonday, 9), At(kMonday, 17));
        AddNotes(ivy, "Notes");
        name.SetPersonId(ivy);
        name.Load();
        name.LoadHours();
        info.SetPersonId(ivy);
        info.Load();
        history.SetPersonId(ivy);
        history.SetCurrentCode(0);
        groups.SetType(LBL_GROUP);
        for (TEditCmd* command :
             std::initializer_list<TEditCmd*>{&name, &name.Hours(), &info, &history, &groups, &types}) {
            Follow(*command);
        }
        // Questions without a scripted answer are accepted, so a refusal in these tests comes from
        // the shortage and not from the prompter.
        prompter.otherwise = [](const MessageBox&) { return MBR_PROCEED; };
    }

    /// The action must tell the user once, and neither change nor announce anything.
    void ExpectRefused(Shortage shortage, const std::function<bool()>& action) {
        SCOPED_TRACE(static_cast<int>(shortage));
        // Drops the notes, titles and messages left by earlier steps, so that the counts below
        // belong to this action alone.
        TakeNotes();
        prompter.TakeTitles();
        prompter.systemMessages.clear();
        const Snapshot before = TakeSnapshot();
        // The limits held in memory are compared separately, since they could change even when the
        // stored data does not.
        const TLimitsList limits = Store().limits;
        EXPECT_FALSE(During(shortage, action));
        EXPECT_EQ(std::ranges::count(prompter.TakeTitles(), Msg::DiskSpaceTitle),
                  shortage == Shortage::Memory ? 0 : 1);
        EXPECT_EQ(prompter.systemMessages.size(), shortage == Shortage::Memory ? 1U : 0U);
        EXPECT_EQ(TakeNotes(), Codes{});
        EXPECT_TRUE(DatabaseIs(before));
        EXPECT_TRUE(std::ranges::equal(Store().limits, limits));
    }

    static void NameNewCode(TLabelEditCmd& command) {
        command.Edited() = {};
        command.Edited().code = command.List().FirstFreeCode();
        command.Edited().name = "New";
    }

    void SelectAttendance() { history.Select(kMonday, kMonday + 2, kNoCode, SelectMode::Silent); }

    CodeId bar = AddCode(LBL_GROUP, "Bar");
    PersonId ivy = AddPerson("Ivy", "Stone");
    // Needs `ivy`, so it must stay declared below her.
    ListId crew = AddPeopleList("Crew", {ivy});
    TNameEditCmd name;
    TInfoEditCmd info;
    THistoryEditCmd history;
    TPeopleListCmd list;
    TLabelEditCmd groups;
    TLimitsEditCmd types{nullptr, 0};
};

TEST_F(ShortageTest, ARefusedEditChangesNothingAndWorksOnceThereIsRoom) {
    TPersHrsCmd& hours = name.Hours();
    // The rows share the fixture's commands and database, and each row ends with a successful run.
    // Their order therefore matters: "half days" has attendance to change once the row before it
    // has stored some.
    const Edit edits[] = {
        {"work group", name, CMD_CHANGE, [&] { name.Edited().group = bar; }},
        {"details", info, CMD_CHANGE, [&] { info.Edited().city = "Leeds"; }},
        {"typical days", hours, CMD_CHANGE,
         [&] {
             hours.ChangedRows() = hours.Records();
             for (tPersHrsData& row : hours.ChangedRows()) row.status = PHS_UNAVAILABLE | PHS_TYPICAL_OFF;
         }},
        {"further days", hours, CMD_ADD, [&] { hours.NewRows() = hours.Records(); }},
        {"attendance", history, CMD_ADD, [&] { SelectAttendance(); }},
        {"half days", history, CMD_CHANGE, [&] { history.SetHalfDay(true); }},
        {"new code", groups, CMD_ADD, [&] { NameNewCode(groups); }},
        {"code name", groups, CMD_CHANGE, [&] { groups.Edited().name = "Kitchen"; }},
        {"limits", types, CMD_CHANGE, [&] { types.EditedLimits().breakCount = 1; }, false},
        {"new type", types, CMD_ADD, [&] { NameNewCode(types); }},
        {"members", list, CMD_CHANGE,
         [&] {
             list.Load(crew);
             list.List().members.Clear();
         },
         false},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Preparing again for each attempt keeps it independent of whatever a refusal left in the
        // edited fields.
        const auto run = [&] {
            edit.prepare();
            return loop.Run(edit.command, edit.code) == kDone;
        };
        ExpectRefused(Shortage::Memory, run);
        if (edit.asksForRoom) ExpectRefused(Shortage::DiskKnownFull, run);
        ExpectRefused(Shortage::DiskFillsUp, run);
        // Holds also for a command such as `groups`, whose edit in an earlier row went through:
        // after a refusal there is nothing to undo.
        EXPECT_FALSE(edit.command.CanUndo());

        const Snapshot before = TakeSnapshot();
        EXPECT_TRUE(run());
        // Proves that the edit really changes something; otherwise the refusals above would pass
        // without testing anything.
        EXPECT_FALSE(DatabaseIs(before));
        EXPECT_TRUE(HoursAgreeWithShifts());
    }
}

TEST_F(ShortageTest, ANewPersonWaitsForRoom) {
    // The blank person stands for one not yet stored. Name, hours and details are all prepared
    // before `AddPerson` writes them together.
    name.SetPersonId(kBlankPerson);
    name.Edited().lastName = "Ash";
    name.LoadHours();
    info.SetPersonId(kBlankPerson);
    const auto add = [&] { return name.AddPerson(info) == kDone; };
    ExpectRefused(Shortage::DiskKnownFull, add);
    ExpectRefused(Shortage::DiskFillsUp, add);
    ASSERT_TRUE(add());
    // After the add, `name` holds the id of the new person, so the record can be fetched by it.
    EXPECT_EQ(TOpen<TDName>().Get({name.Person()})->lastName, "Ash");
    // Ivy has seven typical days and the new person gets seven more, 14 in all.
    EXPECT_EQ(CountTableRecords(DB_PERSHRS), 2 * kDaysPerWeek);
}

TEST_F(ShortageTest, DeletingNeedsNoRoomButItsUndoDoes) {
    SelectAttendance();
    // The attendance has to exist before the loop can delete it.
    ASSERT_EQ(loop.Run(history, CMD_ADD), kDone);
    groups.SelectCode(bar, SelectMode::Silent);
    name.Hours().Select(*name.Hours().Records().Front(), SelectMode::Silent);
    for (TEditCmd* command : std::initializer_list<TEditCmd*>{&history, &groups, &name.Hours()}) {
        // The deletion goes through although no room is reported. Its undo has to write the
        // records back, so it is refused under the same shortage.
        EXPECT_EQ(During(Shortage::DiskKnownFull, [&] { return loop.Run(*command, CMD_DELETE); }), kDone);
        ExpectRefused(Shortage::DiskKnownFull, [&] { return loop.Run(*command, CMD_UNDO) == kDone; });
    }
}

TEST_F(ShortageTest, APersonIsDeletedWholeOrNotAtAll) {
    const auto remove = [&] {
        // A new command for each attempt, so nothing carries over from a refused one.
        TPeopleCmd command(ivy);
        return command.Load() && command.DoDelete() == kDone;
    };
    ExpectRefused(Shortage::Memory, remove);
    ExpectRefused(Shortage::DiskFillsUp, remove);
    // Unlike adding, deleting a person does not depend on free space being reported, so this run
    // succeeds where a failing write did not. Ivy was the only person, which leaves no names.
    EXPECT_TRUE(During(Shortage::DiskKnownFull, remove));
    EXPECT_EQ(CountTableRecords(DB_NAME), 0);
}

}  // namespace
}  // namespace hv::test
