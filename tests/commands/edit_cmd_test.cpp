/*
 * Checks the undo, menu and dispatch rules that edit commands share, and the transactions of
 * RunBatch. A command subclass logs the operations that reach it, so the log tells a refused run
 * from an executed one. Queued runs wait until the loop settles. The batch tests write real shifts
 * and compare table, counter and notes after commit and rollback.
 */
#include "commands/edit_cmd.h"

#include "core/db/tables/shift_table.h"
#include "core/services/memory_guard.h"
#include "tests/commands/shift_fixture.h"
#include "texts/shift_commands.h"

namespace hv::test {
namespace {

// Each operation succeeds here, so a kNothingDone in the tests comes from TEditCmd itself and not
// from these overrides.
class LoggingCmd : public TEditCmd {
public:
    EditResult DoDelete() override { return Log("delete"); }
    EditResult UndoDelete() override { return Log("undelete"); }
    EditResult DoChange() override { return Log("change"); }
    EditResult UndoChange() override { return Log("unchange"); }
    bool HasSelection() const override { return selected; }
    bool IsBlocked() const override { return blocked; }

    Lines log;
    bool selected = true;
    bool blocked = false;

private:
    EditResult Log(std::string operation) {
        log.push_back(std::move(operation));
        return kDone;
    }
};

class EditCmdTest : public CoreFixture {
protected:
    EditCmdTest() { command.SetOwner(&menu); }

    std::optional<std::string> UndoWord() {
        command.UpdateMenus();
        EXPECT_EQ(menu.enabled[CMD_UNDO], menu.undoWord.has_value());
        return menu.undoWord;
    }

    CommandLoop loop{notes};
    RecordedMenu menu;
    LoggingCmd command;
};

TEST_F(EditCmdTest, UndoesTheLastOperationOnce) {
    EXPECT_EQ(UndoWord(), std::nullopt);
    EXPECT_EQ(command.Change(DispatchMode::Now), kDone);
    EXPECT_EQ(UndoWord(), "");
    EXPECT_EQ(command.Cut(DispatchMode::Now), kDone);
    EXPECT_EQ(UndoWord(), "Cut");
    // Only the latest operation can be taken back: this undoes the cut, and the earlier change
    // stays, so the log has no "unchange".
    EXPECT_EQ(command.Undo(DispatchMode::Now), kDone);
    EXPECT_EQ(UndoWord(), std::nullopt);
    EXPECT_EQ(command.Undo(DispatchMode::Now), kNothingDone);
    EXPECT_EQ(command.log, (Lines{"change", "delete", "undelete"}));
}

TEST_F(EditCmdTest, WhateverRunsNextEndsTheChanceToUndo) {
    LoggingCmd other;
    const std::function<EditResult()> refusals[] = {
        [&] { return other.Undo(DispatchMode::Now); },
        [&] { return command.Paste(DispatchMode::Now); },
        [&] { return command.Run(CMD_SELECT_ALL, DispatchMode::Now); },
        [&] {
            // The flag is restored when the lambda returns, so the CanUndo check below sees a
            // command that has its selection again.
            const ScopedValue nothingSelected(command.selected, false);
            return command.Delete(DispatchMode::Now);
        },
        [&] {
            const ScopedValue blocked(command.blocked, true);
            return command.Delete(DispatchMode::Now);
        },
        [&] {
            LimitFreeMemory(0);
            return command.Delete(DispatchMode::Now);
        },
    };
    for (const auto& refusal : refusals) {
        command.log.clear();
        ASSERT_EQ(command.Change(DispatchMode::Now), kDone);
        EXPECT_EQ(refusal(), kNothingDone);
        // A refusal is reported like a success, with a note that carries its result.
        EXPECT_EQ(notes.queue.back().As<EditResult>(), kNothingDone);
        EXPECT_FALSE(command.CanUndo());
        EXPECT_EQ(command.log, Lines{"change"});
    }
}

TEST_F(EditCmdTest, QueuedRunsKeepTheirCodeAndGoWithTheirCommand) {
    command.Change(DispatchMode::Queued);
    // The temporary dies at the end of this statement, before the loop runs, and takes its queued
    // run along. Two of three runs remain.
    LoggingCmd().Change(DispatchMode::Queued);
    command.Delete(DispatchMode::Queued);
    EXPECT_TRUE(command.log.empty());
    loop.Settle();
    EXPECT_EQ(command.log, (Lines{"change", "delete"}));
    EXPECT_EQ(notes.TakeCodes(), (Codes{NOTE_EDIT_DONE, NOTE_EDIT_DONE}));
}

class EditBatchTest : public DatabaseFixture {
protected:
    /// Stores a shift, counts it, and announces it at once.
    bool Write(int day, NoteCode code) {
        // Must come before the increment, so that a rollback restores the count from before this
        // write.
        RestoreOnRollback(written);
        ++written;
        RequireWritten(TOpen<TDShift>().Add(MakeShift(person, At(kMonday + day, 8), At(kMonday + day, 9))));
        AnnounceWhenCommitted(ChangeNote(code), NoteMode::Immediate);
        return true;
    }

    PersonId person = AddPerson("Ann", "Adams");
    int written = 0;
};

TEST_F(EditBatchTest, NotesWaitForTheOutermostCommitAndAnInnerRefusalTakesBackOnlyItsOwn) {
    const EditResult result = RunBatch([&] {
        EXPECT_EQ(RunBatch([&] { return Write(0, NOTE_HOURS_SAVED); }), kDone);
        // Write returns true, so the negation makes this batch refuse: written goes 0, 1, 2, back
        // to 1, and ends at 2 with the third write.
        EXPECT_EQ(RunBatch([&] { return !Write(1, NOTE_LIST_SELECTED); }), kNothingDone);
        Write(2, NOTE_INFO_SAVED);
        // Doubles as the check that no note went out early, since a false would turn the result
        // into kNothingDone.
        return notes.delivered.empty();
    });
    EXPECT_EQ(result, kDone);
    EXPECT_EQ(written, 2);
    EXPECT_EQ(Rota(), (Lines{"Adams 0 8:00-9:00", "Adams 2 8:00-9:00"}));
    EXPECT_EQ(notes.TakeCodes(), (Codes{NOTE_HOURS_SAVED, NOTE_INFO_SAVED}));
}

TEST_F(EditBatchTest, AFailureTakesEverythingBackAndIsToldOnce) {
    const auto failWith = [&](const std::function<void()>& failure) {
        return RunBatch([&] {
            // Commits into the outer batch only, so its shift, count and note must go when the
            // next batch fails.
            RunBatch([&] { return Write(0, NOTE_HOURS_SAVED); });
            RunBatch([&] {
                Write(1, NOTE_INFO_SAVED);
                failure();
                return true;
            });
            return true;
        });
    };
    // A failed write ends as kNothingDone with one box despite two nested batches, while the
    // internal error below leaves RunBatch and reaches the caller.
    EXPECT_EQ(failWith([] { RequireWritten(TBL_CONFLICT); }), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::NotSavedTitle});
    EXPECT_EQ(ErrorClass(RaisedBy([&] { failWith([] { InternalError(); }); })), ERR_INTERNAL);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(Rota(), Lines{});
    EXPECT_EQ(notes.TakeCodes(), Codes{});
}

}  // namespace
}  // namespace hv::test
