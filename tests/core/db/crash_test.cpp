/*
 * Cuts work on the database short and checks that the next start finds either the old state or the
 * new one, and tells the user truthfully which. Most tests fork a child through RunAndKill, which
 * is killed at a moment within its work, and then call Restart in the parent before reading any
 * data. Two tests instead lay out by hand the files that a cut would leave, and start on those.
 * Rounds of a test share the data directory, so each round goes on from what the last one left
 * unless the test resets it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "core/db/database.h"
#include "core/db/tables/tables.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/startup_notices.h"
#include "tests/support/whole_database.h"
#include "texts/database.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Kills a process that works on the database, at moments all over its work.
class Crash : public DatabaseFixture {
protected:
    // One round to measure the time, then seven kills, each in its own seventh of that time.
    static constexpr int kRounds = 8;

    /// Starts the database in a child process, which runs `work` and then waits to be killed. The first round
    /// lets it finish, to learn how long it takes. Returns how often it called `Finished`.
    int RunAndKill(int round, const std::function<void()>& work) {
        // A fork shares open files and their positions with the child, so the parent must have
        // none of the database open.
        CloseDatabase();
        EXPECT_EQ(pipe(pipe_.data()), 0);
        // Taken before the fork, so that the measured time and the moment of the kill both count
        // from the same point.
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            // A failed expectation in the child is unknown to the parent's test run. The exit code
            // carries it over, since the parent accepts nothing but death by SIGKILL. _exit also
            // skips the exit handlers that the child inherited.
            const bool failed = RaisedBy(Restart) != ERR_NONE || RaisedBy(work) != ERR_NONE || HasFailure();
            if (failed) _exit(1);
            // Closing the write end tells the parent that the work is done. The child then waits
            // with the database still open, so that it ends without an orderly close even in the
            // first round.
            close(pipe_[1]);
            while (true) pause();
        }

        // As long as the parent held a write end itself, the read below would never come to the
        // end of the pipe.
        close(pipe_[1]);
        if (round > 0) {
            // Round 3 with a random 0.5 gives (3 - 1 + 0.5) / 7, so the kill comes after about 36%
            // of the measured time.
            const double fraction = (round - 1 + std::uniform_real_distribution()(random_)) / (kRounds - 1);
            std::this_thread::sleep_until(start +
                                          std::chrono::duration_cast<Clock::duration>(whole_ * fraction));
            kill(child, SIGKILL);
        }
        int finished = 0;
        // Marks written before the kill stay in the pipe, so they are still counted. The loop ends
        // when the child has closed its end or died.
        for (char mark = 0; read(pipe_[0], &mark, 1) == 1;) ++finished;
        // The end of the pipe marks the end of the work, so this covers the child's start and its
        // work. Later rounds depend on it.
        if (round == 0) whole_ = Clock::now() - start;

        int status = 0;
        // Ends the waiting child of the first round. A child killed above has not been waited for
        // yet, so the process id is still its own and the second signal does nothing.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        close(pipe_[0]);
        // Leaving by _exit(1) is not a signal, so a failure inside the child shows up here.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed by itself";
        return finished;
    }

    // For the child, to be called after the work is committed. A mark then proves a commit, while
    // a missing mark does not disprove one.
    void Finished() { EXPECT_EQ(write(pipe_[1], "+", 1), 1); }

    /// A start after a kill says nothing, or that it completed what was cut short.
    void ExpectNothingOrCompleted(MessageId completed) {
        // Empties the list as well, so that the next round sees only its own messages.
        const std::vector<MessageBox> boxes = std::exchange(prompter.boxes, {});
        ASSERT_LE(boxes.size(), 1U);
        if (boxes.empty()) return;
        EXPECT_EQ(boxes[0].title, Msg::StartCompletedTitle);
        EXPECT_EQ(boxes[0].body, MessageText(completed));
    }

private:
    std::array<int, 2> pipe_{};
    Clock::duration whole_{};
    // Seeded differently in each run, so that repeated runs try other moments.
    std::mt19937 random_{std::random_device()()};
};

TEST_F(Crash, InEditsLosesNoFinishedOneAndHalfOfNone) {
    constexpr int kShiftsPerEdit = 3;
    const PersonId person = AddPerson("Ann", "Archer");
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        // The shifts of earlier rounds stay, so each round counts from its own beginning.
        const int before = CountTableRecords(DB_SHIFT);
        const int finished = RunAndKill(round, [&] {
            for (int edit = 0; edit < 10; ++edit) {
                TBatch batch;
                for (int i = 0; i < kShiftsPerEdit; ++i)
                    AddShift(person, At(kMonday + edit, i), At(kMonday + edit, i + 1));
                batch.Commit();
                // Follows the commit, so a kill between the two leaves one more edit stored than
                // marked.
                Finished();
            }
        });
        Restart();
        const int added = static_cast<int>(StoredShifts().size()) - before;
        // With 4 marks, 12 or 15 new shifts are right; 13 or 14 would be a part of an edit.
        EXPECT_TRUE(added == finished * kShiftsPerEdit || added == (finished + 1) * kShiftsPerEdit) << added;
        EXPECT_TRUE(HoursAgreeWithShifts());
        // What the start says that it did with the edit that was cut short is what it did.
        const std::vector<MessageBox> boxes = std::exchange(prompter.boxes, {});
        ASSERT_LE(boxes.size(), 1U);
        if (boxes.empty()) continue;
        const bool completed = boxes[0].title == Msg::StartCompletedTitle;
        EXPECT_EQ(boxes[0].body, MessageText(completed ? Msg::ChangeCompleted : Msg::ChangeWithdrawn));
        // The message decides between the two counts allowed above: with 4 marks, 15 shifts if the
        // edit was completed and 12 if it was withdrawn.
        EXPECT_EQ(added, (finished + (completed ? 1 : 0)) * kShiftsPerEdit) << boxes[0].body;
    }
}

TEST_F(Crash, BetweenTheCommitsOfTwoTablesLeavesAllOfTheEditOrNone) {
    FillEveryTable();
    const Snapshot before = TakeSnapshot();
    fs::copy(DataDirectory(), temp / "before");
    // Under a second name the log outlasts the commit.
    WriteFile(temp / "log", "");
    // A hard link needs both names on one file system, and keeps the log only if the commit writes
    // into the existing file instead of putting another in its place.
    fs::create_hard_link(temp / "log", DataDirectory() / "COMMIT.MRK");

    TBatch batch;
    const tChangeWords described{"The edit of Cal Cole has been completed.", "Cal Cole was not added."};
    batch.Describe(described);
    {
        TBatch inner;
        inner.Describe({"Only the outermost batch says what the change is.", "Nor what was not made."});
        inner.Commit();
    }
    // The edit adds, deletes and changes records in several tables, so that the log has to bring
    // back each of these kinds of change.
    const PersonId cal = AddPerson("Cal", "Cole");
    AddShift(cal, At(kMonday, 9), At(kMonday, 17));
    TOpen<TMShift>().Delete(StoredShifts().back());
    EditTypicalDay(1, 3, [](tPersHrsData& day) { day.shiftLock = 1; });
    TOpen<TDNotes>().DeleteAll();
    AddNotes(cal, "New");
    {
        // Ends without a commit, so its deletions are dropped while the outer batch goes on.
        const TBatch takenBack;
        TOpen<TDAttendance>().DeleteAll();
        TOpen<TMShift>().Delete(StoredShifts().front());
    }
    batch.Commit();
    const Snapshot after = TakeSnapshot();
    CloseDatabase();
    // Keeps the files of the finished commit, from which the half-made states below take the
    // tables that were already written.
    fs::rename(DataDirectory(), temp / "after");

    // Starts on the old files, with the new ones in place for the tables in `committed` and with
    // `log` as the commit log, and returns the messages of that start. The first call finds the
    // directory renamed away: remove_all accepts that, and the copy creates it again.
    const auto startWith = [&](std::vector<std::string> committed, const std::string& log) {
        CloseDatabase();
        fs::remove_all(DataDirectory());
        fs::copy(temp / "before", DataDirectory());
        for (const std::string& table : committed)
            for (const std::string& file : {table + ".DAT", table + ".IDX"})
                WriteFile(DataDirectory() / file, ReadFile(temp / "after" / file));
        WriteFile(DataDirectory() / "COMMIT.MRK", log);
        Restart();
        return std::exchange(prompter.boxes, {});
    };
    const std::string log = ReadFile(temp / "log");
    // A start that finds none of it made says so, once, in the words that it was described with where the
    // log holds them.
    for (const std::size_t length : {std::size_t{0}, log.size() / 2, log.size()}) {
        // Even the whole log is withdrawn here, as no table file has the new content yet.
        const std::vector<MessageBox> boxes = startWith({}, log.substr(0, length));
        EXPECT_TRUE(DatabaseIs(before)) << length;
        ASSERT_EQ(boxes.size(), 1U) << length;
        EXPECT_EQ(boxes[0].title, Msg::StartWithdrawnTitle);
        if (length == log.size()) {
            EXPECT_EQ(boxes[0].body, described.withdrawn);
        } else {
            // Half a log may or may not reach as far as the description, so the general words are
            // accepted too.
            EXPECT_THAT(boxes[0].body,
                        testing::AnyOf(described.withdrawn, MessageText(Msg::ChangeWithdrawn)));
        }
        // The first start must have disposed of the log, or the second would repeat the message.
        Restart();
        EXPECT_TRUE(prompter.boxes.empty());
    }
    // The start that completes the edit says so, once, in the words that it was described with.
    for (const auto& committed : {std::vector<std::string>{"NAME"}, {"NAME", "PERSINFO", "PERSHRS"}}) {
        // With one table already replaced, going back is no longer possible, so the tables not yet
        // written must get their new content from the log.
        const std::vector<MessageBox> boxes = startWith(committed, log);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].title, Msg::StartCompletedTitle);
        EXPECT_EQ(boxes[0].body, described.completed);
        EXPECT_TRUE(DatabaseIs(after));
        Restart();
        EXPECT_TRUE(prompter.boxes.empty());
    }
    // A log that outlived its commit, whose first table has been committed again since, tells nothing: the
    // start says nothing of it, and changes nothing.
    CloseDatabase();
    fs::remove_all(DataDirectory());
    fs::copy(temp / "after", DataDirectory());
    Restart();
    // Changes NAME after the logged edit. If the start applied the old log all the same, the
    // comparison with `later` would fail.
    AddPerson("Dee", "Dahl");
    const Snapshot later = TakeSnapshot();
    CloseDatabase();
    // Written after the close, so that the commit of the new person cannot replace it.
    WriteFile(DataDirectory() / "COMMIT.MRK", log);
    Restart();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(DatabaseIs(later));
}

TEST_F(Crash, InARestoreLeavesAllOfTheOldDataOrAllOfTheNew) {
    const auto save = [&](const char* name) {
        // The company name travels with the backup and so tells, after a kill, which of the two
        // states the data should match.
        Config().settings.companyName = name;
        EXPECT_TRUE(BackUp(temp / name));
        return TakeSnapshot();
    };
    std::map<std::string, Snapshot> states{{"Empty", save("Empty")}};
    FillEveryTable();
    states["Full"] = save("Full");
    // The starts that follow take their settings from the file, which must carry the name that
    // goes with the data now in place.
    SaveSettingsFile(Config());

    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        // Restores the state that is not there now, whichever way the last round ended, so that
        // each restore has something to change.
        const std::string other = Config().settings.companyName == "Full" ? "Empty" : "Full";
        const int finished = RunAndKill(round, [&] {
            EXPECT_TRUE(RestoreFrom(temp / other, prompter));
            Finished();
        });
        Restart();
        EXPECT_TRUE(DatabaseIs(states.at(Config().settings.companyName)));
        // A marked restore must be in force. Without a mark either state is right, as the kill may
        // have come just before the mark.
        EXPECT_TRUE(finished == 0 || Config().settings.companyName == other);
        if (!prompter.boxes.empty()) {
            EXPECT_EQ(Config().settings.companyName, other) << "it was completed";
        }
        ExpectNothingOrCompleted(Msg::RestoreCompleted);
    }
}

TEST_F(Crash, InTheLastStepOfARestoreIsFinishedByTheNextStart) {
    FillEveryTable();
    const Snapshot restored = TakeSnapshot();
    CloseDatabase();
    fs::copy(temp / "data", temp / "restored");
    const fs::path directory = temp / "other";
    // The restore goes into a new database in another directory, so the expected data can only
    // come from the staged files.
    SetDataDirectory(directory);
    Restart();
    CloseDatabase();
    const fs::path committed = directory / "RESTORE.NEW";
    const fs::path old = directory / "RESTORE.OLD";

    // One file has been moved already, or all but the preferences, which come last.
    for (const bool all : {false, true}) {
        fs::remove_all(committed);
        fs::copy(temp / "restored", committed);
        SavePrefsFile(Config(), committed);
        // Set after the files and preferences are in place, since the mark declares the staged set
        // complete.
        MarkAsCommitted(committed);
        fs::create_directory(old);
        for (const fs::directory_entry& entry : fs::directory_iterator(committed)) {
            const std::string name = entry.path().filename();
            // The mark and the preferences stay staged in both passes; the first pass moves
            // SHIFT.DAT alone.
            if (name == "STAGED.MRK" || name == "PREF.DAT" || (!all && name != "SHIFT.DAT")) continue;
            // The file being replaced is put aside before the new one takes its name, as in a
            // restore that was cut short here.
            if (fs::exists(directory / name)) fs::rename(directory / name, old / name);
            fs::rename(entry.path(), directory / name);
        }
        prompter.boxes.clear();
        Restart();
        EXPECT_TRUE(DatabaseIs(restored)) << all;
        // Nothing staged or put aside may remain, or a later start would take the restore up
        // again.
        EXPECT_FALSE(fs::exists(committed)) << all;
        EXPECT_FALSE(fs::exists(old)) << all;
        ASSERT_EQ(prompter.boxes.size(), 1U) << all;
        EXPECT_EQ(prompter.boxes[0].body, MessageText(Msg::RestoreCompleted)) << all;
        CloseDatabase();
    }
}

TEST_F(Crash, InAConversionLosesNothing) {
    FillEveryTable();
    const Snapshot before = TakeSnapshot();
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        // Set back in each round, because the start that ended the last one has converted the
        // database.
        LeaveDatabase(DB_CURRENT_VERSION - 2, DBSTATE_NORMAL);
        // The child's start does the conversion by itself, so there is no further work to run.
        RunAndKill(round, [] {});
        Restart();
        EXPECT_EQ(Config().settings.databaseVersion, DB_CURRENT_VERSION);
        EXPECT_TRUE(DatabaseIs(before));
    }
}

TEST_F(Crash, InTheFirstStartLeavesANewDatabaseForTheNext) {
    const fs::path fresh = temp / "fresh";
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        CloseDatabase();
        // Each round needs a directory without a database, so that the child is killed while
        // creating one.
        fs::remove_all(fresh);
        SetDataDirectory(fresh);
        RunAndKill(round, [] {});
        // Drops what earlier starts in this process have told, so that only the start after the
        // kill is judged.
        prompter.boxes.clear();
        ClearStartupNotices();
        Restart();
        // The text after << is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(prompter.boxes.empty()) << prompter.boxes.front().body;
        EXPECT_TRUE(PendingStartupNotices().empty()) << PendingStartupNotices().front().text;
        for (const TableKind kind : {DB_TITLE, DB_SCHED, DB_GROUP, DB_LIMITS})
            EXPECT_EQ(CountTableRecords(kind), 1) << "its default record";
    }
}

TEST_F(Crash, InARecoveryLosesNothing) {
    // The recovery may ask questions. The child inherits this answer through the fork, and the
    // parent's start uses it too.
    prompter.otherwise = [](const MessageBox& box) { return box.buttons.at(box.defaultButton).result; };
    FillEveryTable();
    const Snapshot before = TakeSnapshot();
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        // The rebuilding state makes the next start recover the database, both in the child and
        // after the kill.
        LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
        RunAndKill(round, [] {});
        Restart();
        EXPECT_EQ(Config().settings.databaseState, DBSTATE_NORMAL);
        EXPECT_TRUE(DatabaseIs(before));
    }
}

}  // namespace
}  // namespace hv::test
