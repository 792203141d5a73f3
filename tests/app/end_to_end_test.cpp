#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "core/db/tables/tables.h"
#include "core/services/config.h"
#include "scheduling/filter_bar.h"
#include "scheduling/scheduler/glass_scale.h"
#include "tests/app/real_program.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/driver.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

class EndToEnd : public RealProgram {
protected:
    std::string Placement() const {
        return Process({display, "sh", "-c", "echo $(xdotool getactivewindow getwindowgeometry | tail -2)"})
            .ReadLine();
    }

    void Exit(Process& program) const {
        const std::string frame = ActiveWindow();
        Xdotool({"key", "alt+F4"});
        ASSERT_TRUE(AnotherComesBefore(frame));
        Xdotool({"key", "Return"});
        ASSERT_TRUE(Eventually([&] { return program.HasEnded(); }));
        EXPECT_EQ(program.Wait(), 0);
    }

    /// Drags in the first lane of a Scheduler that is where it first opens and has noon in its middle.
    void DragBar(int fromHour, int toHour) const {
        const tPlacement window = tWindowState().windows[WK_SCHED];
        const int noon = (window.left + window.right - metrics::kScrollBarWidth) / 2;
        const auto x = [&](int hour) {
            return std::to_string(noon +
                                  MinutesToPixels(tGridSettings().zoomLevel, (hour - 12) * kMinutesPerHour));
        };
        const std::string y =
            std::to_string(metrics::kMenuHeight + window.top + metrics::kFrameAndCaption +
                           TFilterBar::kHeight + TGlassScale::kHeight + metrics::kBarRowHeight / 2);
        const std::string frame = ActiveWindow();
        Xdotool({"mousemove", "--window", frame, x(fromHour), y, "mousedown", "1", "sleep", "0.3"});
        Xdotool({"mousemove", "--window", frame, x(toHour), y, "mouseup", "1"});
    }
};

TEST_F(EndToEnd, StartsOnceBacksUpAndComesBackWhereItWas) {
    Process program = Start();
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
    const std::string frame = ActiveWindow();

    Xdotool({"key", "alt+f", "b"});
    ASSERT_TRUE(AnotherComesBefore(frame));
    Xdotool({"type", (temp / "first.HVB").string()});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(Eventually([&] { return fs::exists(temp / "first.HVB") && ActiveWindow() == frame; }));

    Xdotool({"windowmove", "--sync", frame, "120", "90", "windowsize", "--sync", frame, "700", "520"});
    const std::string moved = Placement();
    Xdotool({"windowminimize", "--sync", frame});
    EXPECT_EQ(Start().Wait(), 0);
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));

    // It also answers the call while a box is open.
    Xdotool({"key", "alt+h", "a"});
    ASSERT_TRUE(AnotherComesBefore(frame));
    const std::string about = ActiveWindow();
    Xdotool({"windowminimize", "--sync", frame});
    EXPECT_EQ(Start().Wait(), 0);
    ASSERT_TRUE(Eventually([&] { return ActiveWindow() == about; }));
    Xdotool({"key", "Return"});
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));

    ASSERT_NO_FATAL_FAILURE(Exit(program));

    {
        const Process killed = Start();
        ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
        EXPECT_EQ(Placement(), moved);
    }
    ASSERT_TRUE(ComesToFront(""));
    const Process afterTheKill = Start();
    EXPECT_TRUE(ComesToFront("Halvora Deluxe"));
}

// Opening a named pipe to read it would wait for a writer before any window opened, and keep every later
// start out as well. The program did not make it, so it stays where it is, and the exit says that the file
// could not be saved past it.
TEST_F(EndToEnd, TakesANamedPipeForAConfigurationFileAsDamageAndGoesOn) {
    fs::create_directories(temp / "data");
    for (const fs::path& file : {folder / "PREF.DAT", temp / "data/SETTINGS.DAT"}) {
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        Process program = Start();
        ASSERT_TRUE(ComesToFront("Damaged File")) << file;
        // On a busy machine a key may come before the box takes it.
        const auto answering = [&](const std::string& box, const std::function<bool()>& done) {
            auto nextTry = std::chrono::steady_clock::now();
            return [&, box, done, nextTry]() mutable {
                if (ActiveTitle() == box && std::chrono::steady_clock::now() >= nextTry) {
                    Xdotool({"key", "Return"});
                    nextTry += std::chrono::seconds(3);
                }
                return done();
            };
        };
        ASSERT_TRUE(Eventually(answering("Damaged File", [&] { return ActiveTitle() == "Halvora Deluxe"; })))
            << file << ": " << ActiveTitle();
        const std::string frame = ActiveWindow();
        Xdotool({"key", "alt+F4"});
        ASSERT_TRUE(AnotherComesBefore(frame));
        Xdotool({"key", "Return"});
        ASSERT_TRUE(ComesToFront("File Error")) << file << ": the exit says that it was not saved";
        ASSERT_TRUE(Eventually(answering("File Error", [&] { return program.HasEnded(); }))) << file;
        program.Wait();
        EXPECT_TRUE(fs::is_fifo(file)) << file;
        EXPECT_FALSE(fs::exists(file.parent_path() / (file.stem().string() + "-DAMAGED1.DAT"))) << file;
        fs::remove(file);
    }
}

TEST_F(EndToEnd, KeysTypedAheadThroughMenusAllArrive) {
    Process program = Start();
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
    Xdotool({"key", "alt+w", "2", "ctrl+n", "A", "Tab", "Tab", "L"});
    const std::string letters = "abcdefghijkl";
    // By the letter of the pull-down; by Alt alone, the arrows and Enter; into the menu bar and out again.
    const std::vector<std::vector<std::string>> ways = {{"alt+w", "2"},
                                                        {"alt", "Left", "Left", "Down", "Down", "Return"},
                                                        {"alt", "Down", "Escape", "Escape"}};
    std::vector<std::string> keys = {"key", "--delay", "1"};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::vector<std::string>& way = ways[i % ways.size()];
        keys.insert(keys.end(), way.begin(), way.end());
        keys.emplace_back(1, letters[i]);
    }
    Xdotool(keys);
    ASSERT_NO_FATAL_FAILURE(Exit(program));

    Driver reader(Driver::kNotStarted);
    fs::copy(temp / "data", reader.temp / "data");
    reader.Seed([&] {
        const auto names = AllRecords<TDName>();
        ASSERT_EQ(names.size(), 1U);
        EXPECT_EQ(names[0].lastName.View(), "L" + letters);
    });
}

TEST_F(EndToEnd, AShiftIsScheduledAndDraggedAndIsThereAfterARestart) {
    Process first = Start();
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
    const std::string frame = ActiveWindow();
    ClickTool(kPeopleTool);
    Xdotool({"key", "ctrl+n"});
    Xdotool({"type", "Ada\t\tLind\t"});

    // In the Scheduler, take the first schedule; in Add Shift, everybody.
    ClickTool(kSchedulerTool);
    Xdotool({"key", "Tab", "Tab", "Down", "ctrl+e", "ctrl+a", "Return"});
    ASSERT_TRUE(AnotherComesBefore(frame));
    Xdotool({"key", "8", "Tab", "1", "6", "Return"});
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
    Xdotool({"key", "ctrl+F4"});
    DragBar(9, 12);
    ASSERT_NO_FATAL_FAILURE(Exit(first));

    // Only a bar that has come back at its new place can be taken hold of this late in the day.
    Process second = Start();
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
    DragBar(17, 18);
    ASSERT_NO_FATAL_FAILURE(Exit(second));

    Driver reader(Driver::kNotStarted);
    fs::copy(temp / "data", reader.temp / "data");
    reader.Seed([] {
        const std::vector<tShiftData> shifts = StoredShifts();
        ASSERT_EQ(shifts.size(), 1U);
        EXPECT_EQ(shifts[0].StartText() + "-" + shifts[0].EndText(), "12:00-20:00");
        EXPECT_TRUE(shifts[0].IsBreakSet(0));
        EXPECT_TRUE(HoursAgreeWithShifts());
    });
}

}  // namespace
}  // namespace hv::test
