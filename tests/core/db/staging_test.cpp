// The folders in which a restore waits to be moved in, and what else a start may find at their names.

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "core/db/database.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/startup_notices.h"
#include "tests/support/whole_database.h"
#include "texts/backup.h"
#include "texts/database.h"
#include "texts/services.h"
#include "texts/startup.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The names of the files in a folder, with a hash of each one's content.
std::map<std::string, std::size_t> Contents(const fs::path& folder) {
    std::map<std::string, std::size_t> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename()] = std::hash<std::string>()(ReadFile(entry.path()));
    return files;
}

class Staging : public DatabaseFixture {
protected:
    Staging() {
        FillEveryTable();
        EXPECT_TRUE(BackUp(temp / "before.HVB"));
        before = TakeSnapshot();
        AddPerson("Nina", "Newer");
        newer = TakeSnapshot();
        CloseDatabase();
        fs::copy(DataDirectory(), temp / "newer");
        Restart();
        EXPECT_TRUE(RestoreFrom(temp / "before.HVB", prompter));

        // Another folder, with a whole database in it, that somebody links to.
        fs::copy(temp / "newer", elsewhere);
        WriteFile(elsewhere / "letter.txt", "Dear Sir");
        elsewhereHolds = Contents(elsewhere);
        CloseDatabase();
        prompter.boxes.clear();
        ClearStartupNotices();
    }

    /// What the start told of what it found and did not use; empty when it told nothing.
    static std::string StrangersNotice() {
        for (const tStartupNotice& notice : PendingStartupNotices())
            if (notice.title == Msg::StrangersTitle) return notice.text;
        return {};
    }

    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const MessageBox& box : prompter.boxes) bodies.push_back(box.body);
        return bodies;
    }

    const fs::path elsewhere = temp / "elsewhere";
    const fs::path committed = DataDirectory() / "RESTORE.NEW";
    std::map<std::string, std::size_t> elsewhereHolds;
    Snapshot before;
    Snapshot newer;
};

// Whoever may write to the data folder could make a link that takes the files of another folder in, or the
// user's out.
TEST_F(Staging, ALinkAtOneOfItsFoldersIsNeitherFollowedNorRemoved) {
    for (const char* name : {"RESTORE.NEW", "RESTORE.OLD", "RESTORE.TMP"}) {
        const fs::path link = DataDirectory() / name;
        fs::create_symlink(elsewhere, link);
        EXPECT_EQ(RaisedBy(Restart), ERR_NONE) << name;
        EXPECT_TRUE(DatabaseIs(before)) << name;
        EXPECT_EQ(Contents(elsewhere), elsewhereHolds) << name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        EXPECT_THAT(StrangersNotice(),
                    AllOf(HasSubstr(link.string() + "\n    (a link to " + elsewhere.string() + ")"),
                          Not(HasSubstr("letter.txt"))))
            << name;

        // A restore would take the link for its own folder, too: it is refused before it asks anything.
        prompter.boxes.clear();
        EXPECT_FALSE(RestoreFrom(temp / "before.HVB", prompter)) << name;
        EXPECT_THAT(Bodies(),
                    testing::ElementsAre(AllOf(HasSubstr("needs a folder of its own at\n" + link.string()),
                                               HasSubstr("Nothing has been changed."))))
            << name;
        EXPECT_TRUE(DatabaseIs(before)) << name;
        EXPECT_EQ(Contents(elsewhere), elsewhereHolds) << name;

        CloseDatabase();
        fs::remove(link);
        ClearStartupNotices();
        prompter.boxes.clear();
    }
}

// Nor is anything else that stands at the name of one of its folders, or in one of them, that the program did
// not make: a restore is refused over it before it asks anything, and nothing is removed.
TEST_F(Staging, WhatStandsAtOrInOneOfItsFoldersRefusesARestoreBeforeItAsks) {
    for (const char* name : {"RESTORE.NEW", "RESTORE.OLD", "RESTORE.TMP"}) {
        for (const NotPlain what : kEveryNotPlain) {
            // An empty folder of the user's is what the program may have left there itself, and uses.
            if (what == NotPlain::Folder) continue;
            const fs::path folder = DataDirectory() / name;
            Restart();
            const std::string kind = PutInPlace(folder, what);
            if (kind.empty()) continue;  // Only the superuser can make a file of another user's.
            SCOPED_TRACE(std::string(name) + ": " + kind);
            // A folder of the user's own that holds something is the program's, and what it holds is named;
            // but one at the committed name that no commit marked is named whole.
            const bool holds = what == NotPlain::FolderOfFiles && std::string_view(name) != "RESTORE.NEW";
            const fs::path named = holds ? folder / "letter.txt" : folder;
            const fs::file_type planted = fs::symlink_status(folder).type();
            prompter.boxes.clear();
            WithoutWaitingOn(folder, [&] { EXPECT_FALSE(RestoreFrom(temp / "before.HVB", prompter)); });
            EXPECT_THAT(Bodies(),
                        testing::ElementsAre(AllOf(HasSubstr(named.string()), HasSubstr("Move it away"))));
            EXPECT_EQ(fs::symlink_status(folder).type(), planted) << "it is left as it is";
            EXPECT_TRUE(fs::exists(fs::symlink_status(named)));
            EXPECT_TRUE(DatabaseIs(before));
            CloseDatabase();
            fs::remove_all(folder);
            ClearStartupNotices();
            prompter.boxes.clear();
        }
    }
}

// A restore that waits to be moved in is moved in only through a folder of its own, and takes only the files
// of the database with it.
TEST_F(Staging, AWaitingRestoreTakesOnlyItsOwnFilesAndNoLinkForItsFolder) {
    fs::copy(temp / "newer", committed);
    MarkAsCommitted(committed);
    WriteFile(committed / "letter.txt", "Dear Madam");
    // What a journal that failed left beside a table is no file of the database.
    WriteFile(committed / "NAME.DAT-mj0A1B2C3D", "stray");
    // What a restore that was cut short left of its own goes without a word.
    const fs::path unfinished = DataDirectory() / "RESTORE.TMP";
    fs::create_directory(unfinished);
    WriteFile(unfinished / "SETTINGS.DAT.AbCdEfGhIj.$$$", "");
    WriteFile(unfinished / "NAME.DAT-journal", "");
    const fs::path old = DataDirectory() / "RESTORE.OLD";
    fs::create_symlink(elsewhere, old);
    EXPECT_EQ(RaisedBy(Restart), AlreadyShown(FILE_ERR_WRITE));
    EXPECT_THAT(Bodies(), Contains(HasSubstr("needs a folder of its own at\n" + old.string())));
    EXPECT_EQ(Contents(elsewhere), elsewhereHolds);
    EXPECT_TRUE(fs::is_symlink(old));

    fs::remove(old);
    ClearStartupNotices();
    Restart();
    EXPECT_TRUE(DatabaseIs(newer));
    EXPECT_FALSE(fs::exists(DataDirectory() / "letter.txt"));
    EXPECT_FALSE(fs::exists(DataDirectory() / "NAME.DAT-mj0A1B2C3D"));
    EXPECT_EQ(ReadFile(committed / "letter.txt"), "Dear Madam");
    EXPECT_THAT(StrangersNotice(),
                AllOf(HasSubstr((committed / "letter.txt").string() + "\n    (a plain file)"),
                      Not(HasSubstr("RESTORE.TMP"))));
    EXPECT_FALSE(fs::exists(unfinished));
}

// What somebody put into the folder of files set aside while a restore waits stays there, but does not keep
// the restore waiting: the next start finds it done, and names what is in the folder, which is the
// program's own. A later restore cannot set files aside there, and names the same.
TEST_F(Staging, AStrangerAmongTheFilesSetAsideLeavesTheRestoreDone) {
    fs::copy(temp / "newer", committed);
    MarkAsCommitted(committed);
    const fs::path old = DataDirectory() / "RESTORE.OLD";
    fs::create_directory(old);
    WriteFile(old / "letter.txt", "Dear Madam");
    ClearStartupNotices();
    Restart();
    EXPECT_TRUE(DatabaseIs(newer));
    EXPECT_THAT(Bodies(), Contains(MessageText(Msg::RestoreCompleted)));
    EXPECT_FALSE(fs::exists(committed));
    EXPECT_EQ(Contents(old),
              (std::map<std::string, std::size_t>{{"letter.txt", std::hash<std::string>()("Dear Madam")}}));

    prompter.boxes.clear();
    ClearStartupNotices();
    Restart();
    EXPECT_THAT(Bodies(), Not(Contains(MessageText(Msg::RestoreCompleted))));
    EXPECT_THAT(StrangersNotice(), AllOf(HasSubstr((old / "letter.txt").string() + "\n    (a plain file)"),
                                         Not(HasSubstr(old.string() + "\n    (a folder)"))));
    EXPECT_TRUE(DatabaseIs(newer));

    EXPECT_FALSE(RestoreFrom(temp / "before.HVB", prompter));
    EXPECT_THAT(Bodies(), Contains(MessageText(Msg::OwnFolderHoldsStranger, old.string(),
                                               (old / "letter.txt").string(), "a plain file")));
    EXPECT_TRUE(DatabaseIs(newer));
}

// What stands at the name of a file that a restore replaces, and is no plain file of this user's, is not the
// program's to move: nothing of it ends up in a folder of the program's own, where every later start would
// name it. The stamp of the counting is left out in its place, which only has the tables counted anew; a data
// file cannot be, so that restore is not made, and says why before anything changes.
TEST_F(Staging, WhatIsNoPlainFileAtTheNameOfAFileToReplaceStaysAndIsNamed) {
    WriteFile(temp / "text.txt", "Dear Sir");
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> kPlanted{
        {"a link", [&](const fs::path& at) { fs::create_symlink(temp / "text.txt", at); }},
        {"a link that leads nowhere", [&](const fs::path& at) { fs::create_symlink(temp / "none.txt", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    for (const char* file : {"COUNTED.DAT", "SETTINGS.DAT"}) {
        const fs::path at = DataDirectory() / file;
        const bool made = std::string(file) == "COUNTED.DAT";
        for (const auto& [planted, plant] : kPlanted) {
            const std::string where = planted + " at " + file;
            Restart();
            const std::string content = ReadFile(at);
            fs::remove(at);
            plant(at);
            const std::string described = DescribeEntry(at);
            prompter.boxes.clear();
            EXPECT_EQ(RestoreFrom(temp / "before.HVB", prompter), made) << where;
            if (!made) {
                EXPECT_THAT(Bodies(), Contains(MessageText(Msg::ReplaceInTheWay, at.string(), described)))
                    << where;
            }
            EXPECT_EQ(DescribeEntry(at), described) << where;
            for (const char* folder : {"RESTORE.OLD", "RESTORE.NEW", "RESTORE.TMP"})
                EXPECT_FALSE(fs::exists(fs::symlink_status(DataDirectory() / folder)))
                    << where << ": " << folder;
            CloseDatabase();
            fs::remove(at);
            WriteFile(at, content);
            ClearStartupNotices();
            Restart();
            EXPECT_TRUE(DatabaseIs(before)) << where;
            EXPECT_THAT(StrangersNotice(), Not(HasSubstr("RESTORE."))) << where;
            CloseDatabase();
        }
    }
}

// A restore whose data are in place is made, even if the program directory takes no preferences. Their copy
// is kept until "PREF.DAT" holds them: from the configuration in memory, or, after an end cut short, from the
// copy at the next start.
TEST_F(Staging, PreferencesThatCouldNotBeWrittenAreSaidAndKeptUntilTheyAre) {
    Restart();
    const int present = Config().prefs.addShiftSort;
    Config().prefs.addShiftSort = present + 1;
    EXPECT_TRUE(BackUp(temp / "prefs.HVB"));
    Config().prefs.addShiftSort = present;
    SavePrefsFile(Config());
    CloseDatabase();
    const fs::path prefs = ProgramFile(kPrefsFile);
    const std::string kept = ReadFile(prefs);
    WriteFile(temp / "text.txt", "Dear Sir");

    for (const bool savedFromMemory : {false, true}) {
        Restart();
        fs::remove(prefs);
        fs::create_symlink(temp / "text.txt", prefs);
        prompter.boxes.clear();
        EXPECT_TRUE(RestoreFrom(temp / "prefs.HVB", prompter)) << savedFromMemory;
        EXPECT_THAT(Bodies(), Contains(MessageText(Msg::RestoredPrefsNotWritten,
                                                   (temp / "prefs.HVB").string(), prefs.string())))
            << savedFromMemory;
        EXPECT_TRUE(DatabaseIs(before)) << savedFromMemory;
        EXPECT_EQ(Config().prefs.addShiftSort, present + 1) << savedFromMemory;
        EXPECT_EQ(fs::read_symlink(prefs), temp / "text.txt") << savedFromMemory;
        EXPECT_TRUE(fs::exists(committed / kPrefsFile)) << savedFromMemory;

        // Each start that cannot write them either says so, and leaves them waiting: the restore is not
        // completed yet.
        for (int start = 1; start <= 2 && !savedFromMemory; ++start) {
            CloseDatabase();
            prompter.boxes.clear();
            ClearStartupNotices();
            Restart();
            EXPECT_THAT(Bodies(), Not(Contains(MessageText(Msg::RestoreCompleted)))) << start;
            EXPECT_THAT(PendingStartupNotices(),
                        Contains(testing::Field(&tStartupNotice::text,
                                                MessageText(Msg::PrefsStillNotWritten, prefs.string()))))
                << start;
            EXPECT_TRUE(fs::exists(committed / kPrefsFile)) << start;
        }

        // The program directory takes files again. An exit saves what is in memory; an end cut short does
        // not.
        fs::remove(prefs);
        WriteFile(prefs, kept);
        if (savedFromMemory) {
            Config().prefs.addShiftSort = present + 2;
            SavePrefsFile(Config());
            EXPECT_FALSE(fs::exists(committed)) << savedFromMemory;
        }
        CloseDatabase();
        prompter.boxes.clear();
        Restart();
        EXPECT_EQ(Config().prefs.addShiftSort, savedFromMemory ? present + 2 : present + 1)
            << savedFromMemory;
        EXPECT_EQ(std::ranges::count(Bodies(), MessageText(Msg::RestoreCompleted)), savedFromMemory ? 0 : 1);
        EXPECT_FALSE(fs::exists(committed)) << savedFromMemory;
        CloseDatabase();
    }
}

// A restore that had taken effect whole, but whose clean-up failed, leaves its mark, or the files that it set
// aside beside it: the next start removes them without a word, as nothing of the restore was left to do.
TEST_F(Staging, WhatARestoreThatTookEffectLeftToRemoveGoesWithoutAWord) {
    const fs::path old = DataDirectory() / "RESTORE.OLD";
    for (const bool setAside : {false, true}) {
        // All the files that its mark lists are in place.
        fs::copy(temp / "newer", committed);
        MarkAsCommitted(committed);
        if (setAside) fs::create_directory(old);
        for (const fs::directory_entry& entry : fs::directory_iterator(temp / "newer")) {
            fs::remove(committed / entry.path().filename());
            if (setAside) fs::copy_file(entry.path(), old / entry.path().filename());
        }
        prompter.boxes.clear();
        ClearStartupNotices();
        Restart();
        EXPECT_TRUE(prompter.boxes.empty()) << setAside << ": " << Bodies().front();
        EXPECT_EQ(StrangersNotice(), "") << setAside;
        EXPECT_TRUE(DatabaseIs(before)) << setAside;
        EXPECT_FALSE(fs::exists(committed)) << setAside;
        EXPECT_FALSE(fs::exists(old)) << setAside;
        CloseDatabase();
    }
}

// A folder at the committed name that no restore's commit marked as its own is not moved in, whatever it
// holds, and nothing in it or beside it is removed.
TEST_F(Staging, AFolderThatNoRestoreMadeIsNamedAndLeftAsItIs) {
    const fs::path old = DataDirectory() / "RESTORE.OLD";
    const std::vector<std::pair<std::string, std::function<void()>>> kPlanted{
        {"some people",
         [&] {
             fs::create_directory(committed);
             fs::copy_file(temp / "newer" / "NAME.DAT", committed / "NAME.DAT");
             WriteFile(committed / "letter.txt", "Dear Sir");
         }},
        {"a whole database", [&] { fs::copy(temp / "newer", committed); }},
        {"a whole database beside one set aside",
         [&] {
             fs::copy(temp / "newer", committed);
             fs::create_directory(old);
             fs::copy_file(temp / "newer" / "NAME.DAT", old / "NAME.DAT");
         }},
        {"a mark of another kind",
         [&] {
             fs::copy(temp / "newer", committed);
             WriteFile(committed / "STAGED.MRK", "NAME.DAT\n");
         }},
        {"a mark that lists another file",
         [&] {
             fs::copy(temp / "newer", committed);
             MarkAsCommitted(committed, {"NAME.DAT", "letter.txt"});
         }},
    };
    for (const auto& [planted, plant] : kPlanted) {
        plant();
        const auto holds = Contents(committed);
        const auto setAside = fs::exists(old) ? Contents(old) : decltype(holds){};
        ClearStartupNotices();
        EXPECT_EQ(RaisedBy(Restart), ERR_NONE) << planted;
        EXPECT_TRUE(DatabaseIs(before)) << planted;
        EXPECT_TRUE(prompter.boxes.empty()) << planted;
        EXPECT_THAT(StrangersNotice(), HasSubstr(committed.string() + "\n    (a folder)")) << planted;
        EXPECT_EQ(Contents(committed), holds) << planted;
        if (!setAside.empty()) {
            EXPECT_EQ(Contents(old), setAside) << planted;
        }

        // Nor does a restore take the folder for its own.
        EXPECT_FALSE(RestoreFrom(temp / "before.HVB", prompter)) << planted;
        EXPECT_THAT(Bodies(), Contains(HasSubstr("needs a folder of its own at\n" + committed.string())))
            << planted;
        EXPECT_EQ(Contents(committed), holds) << planted;
        EXPECT_TRUE(DatabaseIs(before)) << planted;

        CloseDatabase();
        fs::remove_all(committed);
        fs::remove_all(old);
        prompter.boxes.clear();
    }
}

/// Leaves, while the restore builds its copy, what a journal that failed leaves beside a table.
class StrayPlanter : public ScriptedPrompter {
public:
    explicit StrayPlanter(fs::path file) : file_(std::move(file)) {}

    std::unique_ptr<ProgressBox> MakeProgressBox(MessageId, std::string_view, bool) override {
        struct Planting : ProgressBox {
            explicit Planting(StrayPlanter& planter) : planter(planter) {}
            void Start() override {}
            void Update(double, std::string_view) override {
                const fs::path& file = planter.file_;
                if (!fs::is_directory(file.parent_path()) || fs::exists(file)) return;
                WriteFile(file, "stray");
                planter.planted = true;
            }
            bool Cancelled() const override { return false; }
            StrayPlanter& planter;
        };
        return std::make_unique<Planting>(*this);
    }

    bool planted = false;

private:
    fs::path file_;
};

// Tables in the set-aside folder with no restore waiting beside it are not what a restore of the program's
// own leaves there: what the folder holds is named and kept, and a restore refuses to use it.
TEST_F(Staging, TablesSetAsideWithoutAWaitingRestoreAreNamedAndKept) {
    const fs::path old = DataDirectory() / "RESTORE.OLD";
    fs::create_directory(old);
    fs::copy_file(temp / "newer" / "NAME.DAT", old / "NAME.DAT");
    WriteFile(old / "letter.txt", "Dear Sir");
    const auto holds = Contents(old);
    ClearStartupNotices();
    EXPECT_EQ(RaisedBy(Restart), ERR_NONE);
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_EQ(Contents(old), holds);
    EXPECT_THAT(StrangersNotice(), AllOf(HasSubstr((old / "NAME.DAT").string() + "\n    (a plain file)"),
                                         HasSubstr((old / "letter.txt").string() + "\n    (a plain file)"),
                                         Not(HasSubstr(old.string() + "\n    (a folder)"))));
    EXPECT_FALSE(RestoreFrom(temp / "before.HVB", prompter));
    EXPECT_TRUE(DatabaseIs(before));
    EXPECT_EQ(Contents(old), holds);
}

// What else the program leaves while it builds a copy is not moved in with it.
TEST_F(Staging, ARestoreMovesInOnlyTheDatabasesOwnFiles) {
    StrayPlanter planter(DataDirectory() / "RESTORE.TMP" / "NAME.DAT-mj0A1B2C3D");
    const ScopedValue answers(planter.otherwise, prompter.otherwise);
    Prompter* const former = SetPrompter(&planter);
    Restart();
    const bool restored = RestoreFrom(temp / "before.HVB", planter);
    SetPrompter(former);
    EXPECT_TRUE(restored);
    EXPECT_TRUE(planter.planted);
    EXPECT_FALSE(fs::exists(DataDirectory() / "NAME.DAT-mj0A1B2C3D"));
    EXPECT_FALSE(fs::exists(committed));
    EXPECT_TRUE(DatabaseIs(before));
}

// A file that somebody left at the name of a folder of the program's own is in the way, and is said to be.
TEST_F(Staging, AFileInThePlaceOfItsFolderIsToldAndKept) {
    WriteFile(committed, "not a folder");
    Restart();
    EXPECT_THAT(StrangersNotice(), HasSubstr(committed.string() + "\n    (a plain file)"));
    EXPECT_FALSE(RestoreFrom(temp / "before.HVB", prompter));
    EXPECT_THAT(Bodies(), Contains(AllOf(HasSubstr(committed.string() + "\nbut there is a plain file"),
                                         Not(HasSubstr("Check the disk")))));
    EXPECT_EQ(ReadFile(committed), "not a folder");
    EXPECT_TRUE(DatabaseIs(before));
}

}  // namespace
}  // namespace hv::test
