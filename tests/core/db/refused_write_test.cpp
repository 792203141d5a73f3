// Files of the database that the system does not let the program write, as root meets them too: locked
// against changes.

#include <gmock/gmock.h>
#include <unistd.h>

#include "commands/person_edit_cmd.h"
#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/table_layer.h"
#include "core/db/tables/tables.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/messages.h"
#include "tests/support/fault_injection.h"
#include "tests/support/locked_file.h"
#include "tests/support/whole_database.h"
#include "texts/database.h"
#include "texts/services.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

class RefusedWrite : public DatabaseFixture {
protected:
    RefusedWrite() {
        ann = AddPerson("Ann", "Archer");
        AddShift(ann, At(kMonday, 9), At(kMonday, 17));
        EXPECT_TRUE(BackUp(temp / "backup.HVB"));
        before = TakeSnapshot();
        // As the program leaves a database: a start without it would look into every table first.
        SaveSettingsFile(Config());
    }

    std::vector<std::string> Bodies() {
        std::vector<std::string> bodies;
        for (const MessageBox& box : prompter.boxes) bodies.push_back(box.body);
        prompter.boxes.clear();
        return bodies;
    }

    const fs::path shifts = DataDirectory() / "SHIFT.DAT";
    PersonId ann = 0;
    Snapshot before;
};

TEST_F(RefusedWrite, IsSaidAtStartNamedWithItsReasonAndIsNoDamage) {
    const Locked locked(shifts);
    if (!locked.IsLocked()) GTEST_SKIP() << locked.WhyNot();
    Restart();
    const std::string reason = MessageText(Msg::ReasonLockedFile, EPERM);
    EXPECT_THAT(Bodies(), testing::ElementsAre(AllOf(HasSubstr(shifts.string()), HasSubstr(reason))));

    EXPECT_EQ(RaisedBy([&] { AddShift(ann, At(kMonday + 1, 9), At(kMonday + 1, 17)); }),
              AlreadyShown(ISAM_ERR_WRITE));
    const std::vector<std::string> told = Bodies();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_THAT(told.front(), AllOf(HasSubstr(FirstLine(MessageText(Msg::TableWriteRefused, "", ""))),
                                    HasSubstr(shifts.string()), HasSubstr(reason)));

    // A restore would have to replace the file: it is refused before its questions, as a change is, and
    // changes nothing at all.
    EXPECT_FALSE(RestoreFrom(temp / "backup.HVB", prompter));
    EXPECT_THAT(Bodies(),
                testing::ElementsAre(AllOf(HasSubstr(FirstLine(MessageText(Msg::TableWriteRefused, "", ""))),
                                           HasSubstr(shifts.string()), HasSubstr(reason))));
    for (const char* folder : {"RESTORE.TMP", "RESTORE.NEW", "RESTORE.OLD"})
        EXPECT_FALSE(fs::exists(DataDirectory() / folder)) << folder;

    TConfig saved;
    LoadSettingsFile(saved);
    EXPECT_EQ(saved.settings.databaseState, DBSTATE_NORMAL);
    EXPECT_TRUE(DatabaseIs(before));
}

// The start says that no change can be made: one to a table other than the locked one is refused too, in the
// same words as a write to it, until the file can be written again. A locked folder is named as a folder.
TEST_F(RefusedWrite, RefusesEveryChangeWhileAFileCannotBeWritten) {
    TInfoEditCmd info;
    const auto changeStreet = [&](std::string_view street) {
        info.SetPersonId(ann);
        info.Load();
        info.Edited().street = street;
        return info.Change(DispatchMode::Now);
    };
    const std::string reason = MessageText(Msg::ReasonLockedFile, EPERM);
    const struct {
        fs::path locked;
        MessageFormat<'s', 's'> says;
        const char* street;
        const char* other;  ///< What the box does not say.
    } cases[] = {{shifts, Msg::TableWriteRefused, "1 Mill Lane", "this folder"},
                 {DataDirectory(), Msg::FolderWriteRefused, "2 Mill Lane", "this file"}};
    for (const auto& each : cases) {
        {
            const Locked locked(each.locked);
            if (!locked.IsLocked()) GTEST_SKIP() << locked.WhyNot();
            Restart();
            EXPECT_THAT(Bodies(),
                        testing::ElementsAre(HasSubstr(FirstLine(MessageText(Msg::DataReadOnly, "", "")))));
            EXPECT_EQ(changeStreet(each.street), EditResult::NothingDone);
            EXPECT_THAT(Bodies(),
                        testing::ElementsAre(AllOf(HasSubstr(FirstLine(MessageText(each.says, "", ""))),
                                                   HasSubstr(each.locked.string() + "\n"), HasSubstr(reason),
                                                   testing::Not(HasSubstr(each.other)))));
            // A restore would have to replace it: it is refused before its questions, in the same words.
            EXPECT_FALSE(RestoreFrom(temp / "backup.HVB", prompter));
            EXPECT_THAT(Bodies(),
                        testing::ElementsAre(AllOf(HasSubstr(FirstLine(MessageText(each.says, "", ""))),
                                                   HasSubstr(each.locked.string() + "\n"),
                                                   testing::Not(HasSubstr(each.other)))));
            EXPECT_TRUE(DatabaseIs(before));
        }
        EXPECT_EQ(changeStreet(each.street), EditResult::Done);
        EXPECT_TRUE(Bodies().empty());
        EXPECT_EQ(TOpen<TDPersInfo>().Get({ann})->street, each.street);
        before = TakeSnapshot();
    }
    AddShift(ann, At(kMonday + 1, 9), At(kMonday + 1, 17));
}

/// Runs in a child whose disk fails to open SHIFT.DAT for writing at start, once or for good, with an error
/// or a refusal: the start says so with the error that occurred, and that a change can be saved once the
/// file opens for writing, which an edit tries before it is refused.
TEST(DISABLED_OpenedForReadingChild, Runs) {
    DatabaseEnvironment environment;
    SetDataDirectory(std::getenv("HV_CHILD_DATA"));
    const bool forGood = std::getenv("HV_FAULT_STICKY") == std::string("1");
    const int error = std::getenv("HV_FAULT_ERRNO") == std::string("EROFS") ? EROFS : EIO;
    const std::string reason = SystemErrorReason(error);
    UnderFault([&] {
        EXPECT_EQ(RaisedBy(DatabaseEnvironment::Restart), ERR_NONE);
        TInfoEditCmd info;
        info.SetPersonId(Store().names.Front()->personId);
        info.Load();
        info.Edited().street = "1 Mill Lane";
        EXPECT_EQ(info.Change(DispatchMode::Now), forGood ? EditResult::NothingDone : EditResult::Done);
    });
    std::vector<std::string> expected{MessageText(Msg::TableOpenedForReading,
                                                  (DataDirectory() / "SHIFT.DAT").string(), reason,
                                                  MessageText(OpenedForReadingConsequence(error)))};
    if (forGood)
        expected.push_back(
            FirstLine(MessageText(WriteFailureText(error, DataDirectory() / "SHIFT.DAT"), "", "")));
    ASSERT_EQ(environment.prompter.boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(environment.prompter.boxes[i].body,
                    AllOf(HasSubstr(expected[i]), HasSubstr("SHIFT.DAT"), HasSubstr(reason)));
    }
}

TEST_F(RefusedWrite, AFileOpenedOnlyForReadingIsSaidWithItsErrorAndOpenedAgainForAnEdit) {
    CloseDatabase();
    for (const char* error : {"EIO", "EROFS"}) {
        for (const bool forGood : {true, false}) {
            const ChildRun run =
                RunUnderFault("DISABLED_OpenedForReadingChild.Runs",
                              {.calls = "open", .at = 1, .error = error, .sticky = forGood},
                              {"HV_FAULT_PATH=SHIFT.DAT", "HV_CHILD_DATA=" + DataDirectory().string()});
            EXPECT_EQ(run.exitCode, 0) << error << forGood << run.output;
            Restart();
            EXPECT_TRUE(Bodies().empty()) << error << forGood;
            EXPECT_EQ(TOpen<TDPersInfo>().Get({ann})->street, forGood ? "" : "1 Mill Lane")
                << error << forGood;
            EXPECT_EQ(Config().settings.databaseState, DBSTATE_NORMAL) << error << forGood;
            TInfoEditCmd info;
            info.SetPersonId(ann);
            info.Load();
            info.Edited().street = "";
            info.Change(DispatchMode::Now);
            CloseDatabase();
        }
    }
}

TEST_F(RefusedWrite, KeepsARecoveryFromStartingThatCouldNotEnd) {
    LeaveDatabase(DB_CURRENT_VERSION, DBSTATE_REBUILDING);
    const Locked locked(shifts);
    if (!locked.IsLocked()) GTEST_SKIP() << locked.WhyNot();
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_WRITE));
    const std::vector<std::string> told = Bodies();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_THAT(told.front(), AllOf(HasSubstr(FirstLine(MessageText(Msg::RepairNeedsWriting, "", ""))),
                                    HasSubstr(shifts.string())));
    EXPECT_FALSE(fs::exists(ProgramDirectory() / "DEBUG"));
    EXPECT_EQ(Config().settings.databaseState, DBSTATE_REBUILDING);
}

/// A replacement of the database by a newer copy that a crash cut short, as the next start finds it.
class CutShortReplacement : public RefusedWrite {
protected:
    CutShortReplacement() {
        AddPerson("Bob", "Baker");
        EXPECT_TRUE(BackUp(temp / "newer.HVB"));
        EXPECT_TRUE(RestoreFrom(temp / "newer.HVB", prompter));
        newer = TakeSnapshot();
        CloseDatabase();
        fs::copy(DataDirectory(), temp / "newer");
        Restart();
        EXPECT_TRUE(RestoreFrom(temp / "backup.HVB", prompter));
        CloseDatabase();
    }

    /// The old files named in `setAside` are in the folder for them, and of the new ones those in `movedIn`
    /// are in their place; all others are waiting in theirs.
    void Leave(const std::vector<std::string>& setAside, const std::vector<std::string>& movedIn) {
        fs::create_directories(committed);
        fs::create_directories(old);
        for (const std::string& name : AllNew()) fs::copy_file(temp / "newer" / name, committed / name);
        MarkAsCommitted(committed);
        for (const std::string& name : setAside)
            if (fs::exists(DataDirectory() / name)) fs::rename(DataDirectory() / name, old / name);
        for (const std::string& name : movedIn) fs::rename(committed / name, DataDirectory() / name);
    }

    std::vector<std::string> AllNew() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(temp / "newer"))
            if (IsDatabaseFile(DataDirectory() / entry.path().filename()))
                names.push_back(entry.path().filename());
        return names;
    }

    bool AnyLeftOver() const {
        return fs::exists(committed) || fs::exists(old) || fs::exists(DataDirectory() / "RESTORE.TMP");
    }

    const fs::path committed = DataDirectory() / "RESTORE.NEW";
    const fs::path old = DataDirectory() / "RESTORE.OLD";
    const std::vector<std::string> names{"NAME.DAT", "NAME.IDX"};
    Snapshot newer;
};

// With a file locked the move cannot go on: what it set aside goes back before the new copy is given up, and
// a move that had ended is kept.
TEST_F(CutShortReplacement, IsTakenBackWholeOrKeptWhenAFileIsLocked) {
    for (const bool hadEnded : {false, true}) {
        hadEnded ? Leave(AllNew(), AllNew()) : Leave(names, {});
        {
            const Locked locked(DataDirectory() / "HOURS.DAT");
            if (!locked.IsLocked()) GTEST_SKIP() << locked.WhyNot();
            prompter.boxes.clear();
            RaisedBy(Restart);
        }
        EXPECT_FALSE(AnyLeftOver()) << hadEnded;
        EXPECT_TRUE(DatabaseIs(hadEnded ? newer : before)) << hadEnded;
        if (!hadEnded) {
            EXPECT_THAT(Bodies(),
                        testing::Contains(HasSubstr(FirstLine(MessageText(Msg::CannotReplaceData, "", "")))));
        }
        CloseDatabase();
    }
}

// A move that can neither go on nor be taken back leaves nothing to work on until it can.
TEST_F(CutShortReplacement, StopsTheStartWhenItCanNeitherEndNorBeTakenBack) {
    Leave(names, names);
    {
        const Locked locked(DataDirectory() / "NAME.DAT");
        if (!locked.IsLocked()) GTEST_SKIP() << locked.WhyNot();
        EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_WRITE));
        EXPECT_THAT(Bodies(),
                    testing::Contains(HasSubstr(FirstLine(MessageText(Msg::ReplaceCutShort, "", "")))));
    }
    Restart();
    EXPECT_FALSE(AnyLeftOver());
    EXPECT_TRUE(DatabaseIs(newer));
}

}  // namespace
}  // namespace hv::test
