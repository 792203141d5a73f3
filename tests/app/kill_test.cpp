// Kills the real program while it writes. HV_KILLS in the environment says how often.

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "core/db/database.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "platform/os/system.h"
#include "tests/app/real_program.h"
#include "tests/support/whole_database.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kFrame = "Halvora Deluxe";
const std::string kHelp = "Halvora Deluxe Help";
// What a start did with a change that was cut short.
const std::string kCompleted = "Unfinished Work Completed";
const std::string kWithdrawn = "Unfinished Change Not Made";

/// Sees the files of a folder come and go, as they do at each stage of a commit or a restore.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) {
        inotify_add_watch(watch_.fd, folder.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO);
    }
    ~FolderWatch() { close(watch_.fd); }

    /// The number of changes since the last call. It waits that long for the first.
    int TakeChanges(std::chrono::milliseconds patience) {
        int changes = 0;
        for (; poll(&watch_, 1, changes == 0 ? patience.count() : 0) > 0;) {
            alignas(inotify_event) char events[4096];
            const ssize_t length = read(watch_.fd, events, sizeof events);
            for (ssize_t at = 0; at < length; ++changes)
                at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(events + at)->len;
        }
        return changes;
    }

private:
    pollfd watch_{inotify_init1(IN_CLOEXEC), POLLIN, 0};
};

struct Edit {
    std::string name;
    std::function<void()> prepare;  ///< Writes no table yet.
    std::string lastKey;

    // What it does when it is left alone.
    Snapshot result{};
    int changes = 0;
    Clock::duration duration{};
};

class Kill : public RealProgram {
protected:
    Kill() {
        constexpr int kPeople = 30;
        GenerateDatabase(kPeople, 600);
        for (PersonId person = 1; person <= kPeople; ++person)
            EditTypicalDay(person, At(kMonday, 0).WeekDay(), [](tPersHrsData& day) {
                day.status = PHS_AVAIL_ALL;
                day.start.SetMinute(8 * kMinutesPerHour);
                day.end = day.start.PlusMinutes(8 * kMinutesPerHour);
            });
        Config().state.sched.centreTime = At(kMonday + 70, 12);
        SaveSettingsFile(Config());
        EXPECT_TRUE(BackUp(temp / "first.HVB"));
        CloseDatabase();
        fs::copy(DataDirectory(), data);

        std::string staff;
        for (int i = 0; i < 200; ++i)
            staff += "New,Hand " + std::to_string(i) + ",Team " + std::to_string(i % 7) + "\n";
        WriteFile(temp / "staff.csv", staff);
    }

    /// One after the other, they lead back to the first data.
    std::vector<Edit> Edits() {
        return {
            {"scheduling everybody",
             [&] {
                 ClickTool(kSchedulerTool);
                 Xdotool({"key", "Tab", "Tab", "Down", "ctrl+e", "ctrl+a"});
             },
             "Return"},
            {"deleting a person",
             [&] {
                 ClickTool(kPeopleTool);
                 OpenBox({"alt+p", "d"});
                 Xdotool({"key", "Tab"});
             },
             "space"},
            {"adding a person",
             [&] {
                 ClickTool(kPeopleTool);
                 Xdotool({"key", "ctrl+n", "type", "Ada\t\tLind"});
             },
             "Tab"},
            {"deleting shifts",
             [&] {
                 ClickTool(kSchedulerTool);
                 Xdotool({"key", "ctrl+a", "alt+e"});
             },
             "d"},
            {"importing",
             [&] {
                 RememberImportColumns();
                 ChooseFile("i", "staff.csv");
                 AwaitIdle();
                 Xdotool({"key", "Tab", "Tab", "Tab", "Tab"});
             },
             "space"},
            {"restoring",
             [&] {
                 ChooseFile("r", "first.HVB");
                 EXPECT_TRUE(ComesToFront("Restore"));
                 Xdotool({"key", "Tab", "space"});
                 EXPECT_TRUE(ComesToFront("Replace All Data"));
                 Xdotool({"key", "Tab"});
             },
             "space"},
        };
    }

    /// A restore forgets them.
    void RememberImportColumns() {
        tSettings& settings = Config().settings;
        if (settings.importColumnCount != 0) return;
        settings.importColumnCount = 3;
        settings.importColumns = {1, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3};
        program->Kill();
        SaveSettingsFile(Config(), data);
        StartAndLook();
    }

    /// Answers the window that the keys brought to the front.
    std::string OpenBox(std::vector<std::string> keys) const {
        const std::string frame = ActiveWindow();
        keys.insert(keys.begin(), "key");
        Xdotool(keys);
        EXPECT_TRUE(AnotherComesBefore(frame));
        return ActiveWindow();
    }

    /// Returns when the dialog has gone. Until then the next keys would be its own, and the box that follows
    /// may have its title.
    void ChooseFile(const std::string& menuKey, const std::string& name) const {
        const std::string dialog = OpenBox({"alt+f", menuKey});
        Xdotool({"type", "--delay", "1", (temp / name).string() + "\r"});
        EXPECT_TRUE(AnotherComesBefore(dialog)) << ActiveTitle();
    }

    /// The program takes one input after the other, so all before F1 is finished when the help comes up.
    /// A message with one of those titles is acknowledged on the way, and the last one kept in
    /// `acknowledged`.
    bool Settles(const std::vector<std::string>& messages = {}) {
        // A progress box swallows F1, so it is repeated, but seldom: one too many would open the help again
        // just as it is being closed.
        Clock::time_point nextTry = Clock::now();
        return Eventually([&] {
            const std::string title = ActiveTitle();
            if (title == kFrame && Clock::now() >= nextTry) {
                Xdotool({"key", "F1"});
                nextTry = Clock::now() + 5s;
            }
            if (std::ranges::find(messages, title) != messages.end()) {
                acknowledged = title;
                Xdotool({"key", "Return"});
            }
            return title == kHelp;
        });
    }

    void AwaitIdle(const std::vector<std::string>& messages = {}) {
        EXPECT_TRUE(Settles(messages)) << ActiveTitle();
        Xdotool({"key", "Escape"});
        EXPECT_TRUE(ComesToFront(kFrame));
    }

    /// Starts the program, which must come up without a word but what it did with a change that was cut
    /// short, and reads a copy of what it then has on disk.
    Snapshot StartAndLook() {
        EXPECT_TRUE(ComesToFront(""));
        program.reset(new Process(Start()));
        acknowledged.clear();
        AwaitIdle({kCompleted, kWithdrawn});

        EXPECT_FALSE(fs::exists(data / "COMMIT.MRK"))
            << "the hours would be computed here, not by the program";
        CloseDatabase();
        fs::remove_all(DataDirectory());
        fs::copy(data, DataDirectory());
        DatabaseEnvironment::Restart();
        EXPECT_TRUE(reader.prompter.boxes.empty());
        EXPECT_TRUE(HoursAgreeWithShifts());
        return TakeSnapshot();
    }

    void FinishAndKill(Edit& edit) {
        edit.prepare();
        FolderWatch watch(data);
        const Clock::time_point start = Clock::now();
        Xdotool({"key", edit.lastKey});
        EXPECT_TRUE(Settles({"Import"})) << ActiveTitle();
        program->Kill();
        edit.duration = Clock::now() - start;
        edit.changes = watch.TakeChanges(0ms);
    }

    /// At any moment, or just after any of its changes to the folder, where little time passes but most can
    /// go wrong.
    void KillDuring(const Edit& edit) {
        edit.prepare();
        FolderWatch watch(data);
        const Process press({display, "xdotool", "key", "--delay", "0", edit.lastKey});
        int changes = watch.TakeChanges(60s);
        EXPECT_GT(changes, 0);
        if (Below(4) == 0) {
            std::this_thread::sleep_for(edit.duration * Below(1000) / 1000);
        } else {
            const int wanted = 1 + Below(edit.changes);
            for (int more = changes; changes < wanted && more > 0; changes += more)
                more = watch.TakeChanges(2s);
            std::this_thread::sleep_for(1us * Below(500));
        }
        program->Kill();
        Xdotool({"keyup", edit.lastKey});
    }

    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random); }

    std::string acknowledged;
    DatabaseEnvironment reader;
    fs::path data = temp / "data";
    std::unique_ptr<Process> program;
    std::mt19937 random{std::random_device()()};
};

TEST_F(Kill, LosesNoFinishedEditAndLeavesHalfOfNone) {
    SavePrefsFile(Config(), folder);
    std::vector<Edit> edits = Edits();
    const Snapshot first = StartAndLook();
    Snapshot now = first;
    for (Edit& edit : edits) {
        FinishAndKill(edit);
        edit.result = StartAndLook();
        ASSERT_TRUE(!HasFailure() && edit.result != now && edit.changes > 0) << edit.name;
        now = edit.result;
    }
    ASSERT_TRUE(now == first);

    const int kills = std::stoi(os::Environment("HV_KILLS").value_or("4"));
    std::size_t next = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const Edit& edit = edits[next];
        KillDuring(edit);
        const bool inCommit = fs::exists(data / "COMMIT.MRK") || fs::exists(data / "RESTORE.NEW");
        const Snapshot before = std::exchange(now, StartAndLook());
        ASSERT_TRUE(!HasFailure() && (now == before || now == edit.result)) << edit.name;
        // What the start said that it did is what it did.
        if (acknowledged == kWithdrawn) {
            EXPECT_TRUE(now == before) << edit.name << ": said not made";
        }
        if (acknowledged == kCompleted) {
            EXPECT_TRUE(now == edit.result) << edit.name << ": said completed";
        }
        std::printf("Killed while %s%s: %s%s\n", edit.name.c_str(), inCommit ? ", in the commit" : "",
                    now == before ? "not made" : "made",
                    acknowledged.empty() ? "" : (", said \"" + acknowledged + "\"").c_str());
        std::fflush(stdout);
        if (now != before) next = (next + 1) % edits.size();
    }
}

}  // namespace
}  // namespace hv::test
