// Fails one file call at a time, in a process of its own, while an edit, an import, a restore or a backup
// runs; then starts the database again and checks that the operation is there whole or not at all, as the
// program said.

#include <algorithm>
#include <functional>
#include <iostream>

#include "commands/name_edit_cmd.h"
#include "commands/person_edit_cmd.h"
#include "core/db/backup/backup_file.h"
#include "core/db/database.h"
#include "core/db/tables/table_layer.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/messages.h"
#include "people/import/assignment.h"
#include "people/import/import_people.h"
#include "people/import/open_import_file.h"
#include "platform/kit/application.h"
#include "tests/support/fault_injection.h"
#include "tests/support/whole_database.h"
#include "texts/backup.h"
#include "texts/database.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kImportedPeople = 20;

/// What the program said of the operation. `Finish`: the next start moves the rest of it in, and says so.
enum class Outcome : std::uint8_t { Done, Later, Finish, Either, None };

const std::map<std::string, Outcome> kOutcomes{{"DONE", Outcome::Done},
                                               {"LATER", Outcome::Later},
                                               {"FINISH", Outcome::Finish},
                                               {"EITHER", Outcome::Either},
                                               {"NONE", Outcome::None}};

/// A restore over one that has taken effect but whose preferences still wait, as a program directory that
/// takes none leaves it.
const std::string kRestoreAgain = "restore again";

bool IsRestore(const std::string& operation) {
    return operation == "restore" || operation == kRestoreAgain;
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

/// What a text about one file says after its path, which tells it from others that begin alike.
std::string AfterThePath(MessageFormat<'s'> text) {
    const std::string words = MessageText(text, "");
    return words.substr(words.find("\n\n") + 2);
}

bool WasShown(const ScriptedPrompter& prompter, MessageId text) {
    const std::string first = FirstLine(MessageText(text));
    return std::ranges::any_of(prompter.boxes,
                               [&](const MessageBox& box) { return box.body.starts_with(first); });
}

bool WasShown(const ScriptedPrompter& prompter, const std::string& words) {
    return std::ranges::any_of(
        prompter.boxes, [&](const MessageBox& box) { return box.body.find(words) != std::string::npos; });
}

/// Texts about a file begin alike; what they say of the data comes after it.
bool WasShown(const ScriptedPrompter& prompter, MessageFormat<'s', 's'> text) {
    const std::string withoutFile = MessageText(text, "", "");
    const std::string last = withoutFile.substr(withoutFile.rfind("\n\n") + 2);
    return std::ranges::any_of(prompter.boxes,
                               [&](const MessageBox& box) { return box.body.ends_with(last); });
}

bool AddPersonCalled(std::string_view lastName) {
    TNameEditCmd name;
    TInfoEditCmd info;
    name.SetPersonId(kBlankPerson);
    name.Load();
    name.SetWorkGroup(0);
    name.Edited().title = name.Edited().scheduleType = 0;
    name.SetCurrent(name.Edited());
    name.LoadHours();
    name.Edited().firstName = "Zoe";
    name.Edited().lastName = lastName;
    return name.AddPerson(info) == EditResult::Done;
}

/// The operations, as the child runs them.
bool RunOperation(const std::string& operation, const fs::path& files, ScriptedPrompter& prompter) {
    bool done = false;
    if (operation == "edit") {
        UnderFault([&] { done = AddPersonCalled("Zed"); });
    } else if (operation == "import") {
        Config().prefs.importPath = files;
        const auto file = OpenImportFile(files / "people.csv");
        TAssignment assignment;
        // Columns count from 1, as the window assigns them.
        assignment.Assign(ProfileField::FirstName, 1);
        assignment.Assign(ProfileField::LastName, 2);
        assignment.Assign(ProfileField::WorkGroup, 3);
        UnderFault([&] { done = ImportPeople(*file, assignment); });
    } else if (operation == "start") {
        UnderFault([&] {
            DatabaseEnvironment::Restart();
            done = AddPersonCalled("Zed");
        });
    } else if (IsRestore(operation)) {
        UnderFault([&] { done = RestoreFrom(files / "other.HVB", prompter); });
    } else {
        UnderFault([&] { done = BackUp(files / "target.HVB"); });
    }
    return done;
}

/// Every reason that the boxes give with a system error number, "(system error 5)", is the failure that was
/// injected. The record manager's numbers for support, "detail 10, system error 5", name one only where one
/// occurred.
void ExpectOnlyTheInjectedError(const ScriptedPrompter& prompter) {
    const std::map<std::string, int> kNumbers{{"EIO", EIO}, {"EACCES", EACCES}, {"EROFS", EROFS}};
    const int injected = kNumbers.at(std::getenv("HV_FAULT_ERRNO"));
    const auto numbersAfter = [](const std::string& body, std::string_view named) {
        std::vector<int> numbers;
        for (auto at = body.find(named); at != std::string::npos; at = body.find(named, at + 1))
            numbers.push_back(std::atoi(body.c_str() + at + named.size()));
        return numbers;
    };
    for (const MessageBox& box : prompter.boxes) {
        for (const int number : numbersAfter(box.body, "(system error "))
            EXPECT_EQ(number, injected) << box.body;
        for (const int number : numbersAfter(box.body, ", system error ")) EXPECT_NE(number, 0) << box.body;
    }
    if (IsRefusal(injected)) {
        EXPECT_FALSE(WasShown(prompter, Msg::ReplaceFailedPutBack)) << "a refusal told as a failing disk";
    }
}

/// A box that says that the restore was made is the only word of it: no other box says that nothing changed.
void ExpectOneWordOfAMadeRestore(const ScriptedPrompter& prompter) {
    if (!WasShown(prompter, FirstLine(MessageText(Msg::RestoredNotOpened, ""))) &&
        !WasShown(prompter, FirstLine(MessageText(Msg::RestoredOpenedForReading, "", "", "", ""))) &&
        !WasShown(prompter, FirstLine(MessageText(Msg::RestoredPrefsNotWritten, "", ""))))
        return;
    for (const char* untrue : {"nothing was changed", "was not made", "put back as they were", "not restored",
                               "Nothing has been changed"})
        EXPECT_FALSE(WasShown(prompter, untrue)) << "the restore was made, but a box said: " << untrue;
}

/// Runs in the child: the operation on the parent's data, and what the user was told of it.
TEST(DISABLED_FaultSweepChild, Runs) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const kit::Application application;  // The import fits names to the fields' widths.
    DatabaseEnvironment environment;
    environment.prompter.otherwise = [](const MessageBox& box) { return box.buttons.at(0).result; };
    SetDataDirectory(std::getenv("HV_SWEEP_DATA"));
    const std::string operation = std::getenv("HV_SWEEP_OPERATION");
    // The program directory takes no preferences, so that those of every restore wait for the next start.
    if (operation == kRestoreAgain)
        fs::create_symlink(ProgramDirectory() / "elsewhere", ProgramFile(kPrefsFile));
    DatabaseEnvironment::Restart();
    bool done = false;
    // An error that the user was shown ends the program there.
    const ErrorCode raised = RaisedBy(
        [&] { done = RunOperation(operation, std::getenv("HV_SWEEP_FILES"), environment.prompter); });
    EXPECT_TRUE(raised == ERR_NONE || AlreadyShown(raised) == raised) << raised;
    const bool finishedLater = WasShown(environment.prompter, Msg::ReplaceCutShort) ||
                               WasShown(environment.prompter, Msg::ReplaceNotWithdrawn);
    if (finishedLater) {
        EXPECT_NE(raised, ERR_NONE) << "went on with data that the next start replaces";
    }
    ExpectOneWordOfAMadeRestore(environment.prompter);
    // What the user can act on is the file of the data folder, not where the program set it aside, and a file
    // that only a restore writes is never one to save again.
    EXPECT_FALSE(WasShown(environment.prompter, "RESTORE.OLD/"));
    // A failure of the folder itself names the folder, not a table's file that is not there.
    const fs::path folder = std::getenv("HV_SWEEP_DATA");
    EXPECT_FALSE(WasShown(environment.prompter, (folder / (folder.filename().string() + ".DAT")).string()));
    for (const MessageBox& box : environment.prompter.boxes) {
        EXPECT_FALSE(box.body.find("RESTORE.") != std::string::npos &&
                     box.body.find("to be sure of the file, save it again") != std::string::npos)
            << box.body;
    }
    const char* outcome = "NONE";
    if (WasShown(environment.prompter, Msg::ChangeUnsettled)) {
        outcome = "EITHER";
    } else if (finishedLater) {
        outcome = "FINISH";
    } else if (WasShown(environment.prompter, Msg::ChangeUnfinished) ||
               WasShown(environment.prompter, AfterThePath(Msg::RestoredNotOpened))) {
        outcome = "LATER";
    } else if (done) {
        outcome = "DONE";
    }
    EXPECT_TRUE(done || !environment.prompter.boxes.empty()) << "a failure that nobody was told of";
    ExpectOnlyTheInjectedError(environment.prompter);
    if (const auto readOnly = FindTableOpenedForReading(false)) {
        EXPECT_TRUE(WasShown(environment.prompter, readOnly->file.string()))
            << readOnly->file << " can only be read, and nobody was told";
    }
    // Nothing more may be written before the next start has completed the change.
    if (IsChangeUnfinished()) {
        environment.prompter.boxes.clear();
        EXPECT_FALSE(AddPersonCalled("Later"));
        EXPECT_TRUE(WasShown(environment.prompter, Msg::RestartFirst));
    }
    // A box that promised the next start a check of the database.
    if (WasShown(environment.prompter, MessageText(Msg::RecoveryAhead))) std::cout << "@CHECK" << std::endl;
    // A box that said that the preferences wait for the next start.
    if (WasShown(environment.prompter, FirstLine(MessageText(Msg::RestoredPrefsNotWritten, "", ""))))
        std::cout << "@WAITING" << std::endl;
    std::cout << "@" << outcome << std::endl;
}

class FaultSweep : public DatabaseFixture {
protected:
    FaultSweep() {
        GenerateDatabase(8, 40);
        Config().settings.companyName = "Before";
        SaveSettingsFile(Config());
        fs::create_directories(files);
        before = TakeSnapshot();
        CloseDatabase();
        fs::copy(DataDirectory(), pristine);

        OpenDatabase();
        AddPerson("Olga", "Other");
        AddShift(1, At(kMonday + 1, 6), At(kMonday + 1, 9));
        Config().settings.companyName = "Other";
        EXPECT_TRUE(BackUp(files / "other.HVB"));
        other = TakeSnapshot();
        CloseDatabase();

        std::string people;
        for (int i = 0; i < kImportedPeople; ++i)
            people += "First" + std::to_string(i) + ",Last" + std::to_string(i) + ",Group" +
                      std::to_string(i % 3) + "\r\n";
        WriteFile(files / "people.csv", people);
        prompter.otherwise = [](const MessageBox& box) { return box.buttons.at(box.defaultButton).result; };
    }

    ~FaultSweep() override { CloseDatabase(); }

    /// Puts the data back as they were, and runs the operation in a child.
    ChildRun Run(const std::string& operation, const Fault& fault) {
        CloseDatabase();
        fs::remove_all(data);
        fs::copy(pristine, data, fs::copy_options::recursive);
        fs::copy_file(files / "other.HVB", files / "target.HVB", fs::copy_options::overwrite_existing);
        return RunUnderFault("DISABLED_FaultSweepChild.Runs", fault,
                             {"HV_SWEEP_DATA=" + data.string(), "HV_SWEEP_FILES=" + files.string(),
                              "HV_SWEEP_OPERATION=" + operation});
    }

    /// Starts again on the data that the child left, and checks them against what it said.
    void Check(const std::string& operation, const Fault& fault, const ChildRun& run, const Snapshot& after) {
        const std::string where = operation + " with call " + std::to_string(fault.at) + " of " +
                                  fault.calls + (fault.armOn.empty() ? "" : " after " + fault.armOn) +
                                  " failing with " + fault.error + (fault.sticky ? " from then on" : "");
        ASSERT_EQ(run.exitCode, 0) << where << "\n" << run.output;
        // The outcome, after lines that say whether a check was promised, and whether preferences wait.
        const bool checkPromised = std::ranges::count(run.lines, "CHECK") == 1;
        const bool prefsWait = std::ranges::count(run.lines, "WAITING") == 1;
        ASSERT_EQ(run.lines.size(), 1U + checkPromised + prefsWait) << where << "\n" << run.output;
        const Outcome outcome = kOutcomes.at(run.lines.back());
        SetDataDirectory(data);
        prompter.boxes.clear();
        ASSERT_EQ(RaisedBy(Restart), ERR_NONE) << where;
        if (fault.error != "EIO") {
            // Only what the start completed of the operation may be said.
            EXPECT_TRUE(std::ranges::all_of(
                prompter.boxes, [](const MessageBox& box) { return box.title == Msg::StartCompletedTitle; }))
                << where << ": a refusal is no damage";
        }
        if (checkPromised) {
            EXPECT_TRUE(std::ranges::any_of(prompter.boxes,
                                            [](const MessageBox& box) {
                                                return box.title == Msg::RecoverTitle ||
                                                       box.title == Msg::RecoverFailedTitle;
                                            }))
                << where << ": the start said nothing of the check that was promised";
        }
        const bool changed = !DatabaseIs(before);
        // What the start says that it did with a change that was cut short, named as the import's, is what
        // the data show; one that the program said would be settled is.
        const bool imported = operation == "import";
        bool settled = false;
        for (const MessageBox& box : prompter.boxes) {
            if (box.title == Msg::StartWithdrawnTitle) {
                EXPECT_EQ(box.body, MessageText(imported ? Msg::ImportWithdrawn : Msg::ChangeWithdrawn))
                    << where;
                EXPECT_FALSE(changed) << where << ": the start said that nothing was made";
                settled = true;
            }
            if (box.title == Msg::StartCompletedTitle && !IsRestore(operation)) {
                EXPECT_EQ(box.body, imported ? MessageText(Msg::ImportCompleted, kImportedPeople)
                                             : MessageText(Msg::ChangeCompleted))
                    << where;
                EXPECT_TRUE(DatabaseIs(after)) << where << ": the start said that it completed the change";
                settled = true;
            }
        }
        if (outcome == Outcome::Either && !IsRestore(operation)) {
            EXPECT_TRUE(settled) << where << ": the start did not say what it did with the change";
        }
        for (const char* left : {"COMMIT.MRK", "RESTORE.NEW", "RESTORE.TMP", "RESTORE.OLD"})
            EXPECT_FALSE(fs::exists(data / left)) << where << ": " << left;
        // A restore moves in the database's own files and nothing else.
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            if (!IsRestore(operation)) break;
            const std::string name = entry.path().filename();
            EXPECT_TRUE(name == "SETTINGS.DAT" || name == "COUNTED.DAT" ||
                        (IsTableFile(name) && name.size() == name.find('.') + 4))
                << where << ": " << name << " is no file of the database";
        }
        EXPECT_EQ(Config().settings.databaseState, DBSTATE_NORMAL) << where;
        EXPECT_TRUE(HoursAgreeWithShifts()) << where;

        if (operation == "backup") {
            EXPECT_FALSE(changed) << where;
            const bool replaced = ReadFile(files / "target.HVB") != ReadFile(files / "other.HVB");
            EXPECT_EQ(replaced, outcome == Outcome::Done) << where;
            if (replaced) {
                EXPECT_TRUE(TBackupFile::Load(files / "target.HVB")) << where;
            }
            return;
        }
        if (outcome == Outcome::Finish) {
            EXPECT_TRUE(std::ranges::any_of(prompter.boxes,
                                            [](const MessageBox& box) {
                                                return box.title == Msg::StartCompletedTitle &&
                                                       box.body == MessageText(Msg::RestoreCompleted);
                                            }))
                << where << ": the start did not say that it completed the restore";
        }
        // Of a restore that was made whole, preferences and all, only its clean-up can be left, which is no
        // restore under way.
        if (IsRestore(operation) && outcome == Outcome::Done && !prefsWait) {
            EXPECT_TRUE(std::ranges::none_of(
                prompter.boxes, [](const MessageBox& box) { return box.title == Msg::StartCompletedTitle; }))
                << where << ": the start said that it completed a restore that had been made";
        }
        switch (outcome) {
            case Outcome::Done:
            case Outcome::Later:
            case Outcome::Finish: EXPECT_TRUE(DatabaseIs(after)) << where; break;
            case Outcome::Either: EXPECT_TRUE(!changed || DatabaseIs(after)) << where; break;
            case Outcome::None: EXPECT_FALSE(changed) << where; break;
        }
    }

    /// Fails, one run at a time, calls spread over the whole operation and over what follows its commit
    /// marker, the first of those one by one; then a few refusals.
    /// `which` picks the faults of this run, so that a long sweep can be run as several tests side by side.
    void Sweep(
        const std::string& operation, const std::function<Snapshot()>& expected,
        const std::function<bool(const Fault&)>& which = [](const Fault&) { return true; }) {
        constexpr long kPoints = 8;
        constexpr long kFirstAfterMarker = 6;
        const ChildRun clean = Run(operation, {});
        ASSERT_EQ(clean.lines, std::vector<std::string>{"DONE"});
        SetDataDirectory(data);
        Restart();
        const Snapshot after = expected();

        std::vector<Fault> faults;
        for (long at = 1; at <= clean.calls; at += std::max(1L, clean.calls / kPoints))
            faults.push_back({.at = at});
        faults.push_back({.at = clean.calls});  // The last is the sync that makes a replacement last.
        const ChildRun marked = Run(operation, {.armOn = "COMMIT.MRK"});
        for (long at = 1; at <= marked.calls;
             at += at < kFirstAfterMarker ? 1 : std::max(1L, marked.calls / kPoints))
            faults.push_back({.at = at, .armOn = "COMMIT.MRK"});
        // The disk fails for good, most often while the first table is committed, which the next start either
        // completes or takes back.
        for (long at = 1; at <= marked.calls;
             at += at < kFirstAfterMarker ? 1 : std::max(1L, marked.calls / 4))
            faults.push_back({.at = at, .sticky = true, .armOn = "COMMIT.MRK"});
        // Removing a file ends a commit of several files, and the marker once its tables are committed. Each
        // removal fails once, so that none is left untried.
        const ChildRun removed = Run(operation, {.calls = "unlink", .armOn = "COMMIT.MRK"});
        for (long at = 1; at <= removed.calls; ++at)
            faults.push_back({.calls = "unlink", .at = at, .armOn = "COMMIT.MRK"});
        // Renames put a restore's files into place.
        const ChildRun renamed = Run(operation, {.calls = "rename"});
        for (long at = 1; at <= renamed.calls; at += std::max(1L, renamed.calls / kPoints))
            faults.push_back({.calls = "rename", .at = at});
        for (long at = 1; at <= renamed.calls; at += std::max(1L, renamed.calls / 4)) {
            faults.push_back({.calls = "rename", .at = at, .sticky = true});
            faults.push_back({.calls = "rename", .at = at, .error = "EACCES"});
        }
        for (const char* error : {"EACCES", "EROFS"})
            faults.push_back({.calls = "open,write,rename", .at = 1, .error = error, .sticky = true});
        // Each opening of a file for writing, the tables' among them, fails once, and the disk fails from one
        // on.
        const ChildRun opened = Run(operation, {.calls = "open"});
        for (long at = 1; at <= opened.calls; at += std::max(1L, opened.calls / (2 * kPoints))) {
            faults.push_back({.calls = "open", .at = at});
            faults.push_back({.calls = "open", .at = at, .sticky = true});
        }
        // A restore has moved every file in when it installs the preferences: each step after that fails.
        const std::string kEveryCall = "open,write,fsync,rename,unlink";
        const std::string installed = "program/PREF.DAT";
        const ChildRun moved = Run(operation, {.calls = kEveryCall, .armOn = installed});
        for (long at = 1; at <= moved.calls;
             at += at < kFirstAfterMarker ? 1 : std::max(1L, moved.calls / kPoints)) {
            faults.push_back({.calls = kEveryCall, .at = at, .armOn = installed});
            for (const char* error : {"EIO", "EROFS"})
                faults.push_back(
                    {.calls = kEveryCall, .at = at, .error = error, .sticky = true, .armOn = installed});
        }

        // A restore, from the mark that its commit writes last before it names its folder, to its end: every
        // call of its first steps fails once, for good, or is refused; then one in four (a file's move takes
        // three calls, so each kind of call is met) and one in eight.
        const std::string kMarked = "STAGED.MRK";
        const ChildRun committed = Run(operation, {.calls = kEveryCall, .armOn = kMarked});
        constexpr long kFirstSteps = 30;
        for (long at = 1; at <= committed.calls; at += at < kFirstSteps ? 1 : 4) {
            faults.push_back({.calls = kEveryCall, .at = at, .armOn = kMarked});
            faults.push_back({.calls = kEveryCall, .at = at, .sticky = true, .armOn = kMarked});
            if (at < kFirstSteps || at % 8 == 0)
                faults.push_back({.calls = kEveryCall, .at = at, .error = "EACCES", .armOn = kMarked});
        }

        for (const Fault& fault : faults) {
            if (!which(fault)) continue;
            const ChildRun run = Run(operation, fault);
            Check(operation, fault, run, after);
            if (HasFatalFailure()) return;
        }
    }

    fs::path pristine = temp / "pristine";
    fs::path data = temp / "run";
    fs::path files = temp / "files";
    Snapshot before;
    Snapshot other;
};

TEST_F(FaultSweep, AnEditIsWholeOrAbsentAsTheProgramSaid) {
    Sweep("edit", [] { return TakeSnapshot(); });
}

TEST_F(FaultSweep, AnImportIsWholeOrAbsentAsTheProgramSaid) {
    Sweep("import", [] { return TakeSnapshot(); });
}

bool IsRemoval(const Fault& fault) {
    return fault.calls == "unlink";
}

TEST_F(FaultSweep, ARestoreIsWholeOrAbsentAsTheProgramSaid) {
    Sweep(
        "restore", [this] { return other; }, std::not_fn(IsRemoval));
}

TEST_F(FaultSweep, ARestoreIsWholeOrAbsentWhicheverRemovalFails) {
    Sweep(
        "restore", [this] { return other; }, IsRemoval);
}

// The preferences of a restore that the program directory did not take wait until those of the next restore
// take their place: should that one fail or be given up before its data are in place, the next start puts
// them in place.
TEST_F(FaultSweep, ARestoreKeepsThePreferencesThatWaitUntilItsOwnTakeTheirPlace) {
    const int backedUp = Config().prefs.addShiftSort;
    TConfig config = Config();
    config.prefs.addShiftSort = backedUp + 1;
    SavePrefsFile(config);
    const std::string present = ReadFile(ProgramFile(kPrefsFile));
    // The data in place are those of the restore whose preferences wait.
    const fs::path waiting = pristine / "RESTORE.NEW";
    fs::create_directory(waiting);
    config.prefs.addShiftSort = backedUp + 2;
    SavePrefsFile(config, waiting);
    MarkAsCommitted(waiting);

    // Each call from the new restore's preferences on fails, once or for good: all of them up to and past the
    // step that commits it, then one in eight.
    constexpr long kFirstSteps = 30;
    const Fault counted{.calls = "open,write,fsync,rename,unlink", .armOn = "RESTORE.TMP/PREF.DAT"};
    const ChildRun clean = Run(kRestoreAgain, counted);
    ASSERT_EQ(clean.lines, (std::vector<std::string>{"WAITING", "DONE"})) << clean.output;
    for (long at = 1; at <= clean.calls; at += at < kFirstSteps ? 1 : 8) {
        for (const bool sticky : {false, true}) {
            Fault fault = counted;
            fault.at = at;
            fault.sticky = sticky;
            const ChildRun run = Run(kRestoreAgain, fault);
            WriteFile(ProgramFile(kPrefsFile), present);
            Check(kRestoreAgain, fault, run, other);
            if (HasFatalFailure()) return;
            const bool restored = DatabaseIs(other);
            EXPECT_EQ(Config().prefs.addShiftSort, restored ? backedUp : backedUp + 2)
                << "call " << at << (sticky ? " on" : "") << ": the preferences of the restore "
                << (restored ? "that was made" : "before");
        }
    }
}

TEST_F(FaultSweep, AStartThatCannotOpenATableForWritingSaysSoAndAnEditTriesAgain) {
    Sweep("start", [] { return TakeSnapshot(); });
}

TEST_F(FaultSweep, ABackupIsWholeOrAbsentAsTheProgramSaid) {
    Sweep("backup", [this] { return before; });
}

}  // namespace
}  // namespace hv::test
