#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/core_fixture.h"
#include "tests/support/process.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

/// The real executable on an X server of its own, with a window manager.
class EndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(display, "DISPLAY=:") << "Xvfb did not start";
        ASSERT_TRUE(Eventually([&] { return fs::exists(temp / "ready"); })) << "openbox did not start";
        LinkProgramDirectory(folder);
        fs::remove(folder / "people");  // The program looks for its files beside its own, not beside a link.
        fs::copy_file(BuiltProgramDirectory() / "people", folder / "people");
    }

    Process Start() const {
        // The D-Bus library, which Qt loads under X, keeps a block that a sanitizer takes for a leak.
        return Process({display, "ASAN_OPTIONS=detect_leaks=0", "QT_QPA_PLATFORM=xcb",
                        "XDG_RUNTIME_DIR=" + temp.Path().string(), "HVFILES=" + (temp / "data").string(),
                        folder / "people"});
    }

    /// Answers the first line of the output.
    std::string Xdotool(std::vector<std::string> command) const {
        command.insert(command.begin(), {display, "sh", "-c", "xdotool \"$@\" 2>/dev/null", "sh"});
        Process xdotool(command);
        std::string line = xdotool.ReadLine();
        xdotool.Wait();
        return line;
    }

    std::string ActiveWindow() const { return Xdotool({"getactivewindow"}); }

    std::string Placement() const {
        return Process({display, "sh", "-c", "echo $(xdotool getactivewindow getwindowgeometry | tail -2)"})
            .ReadLine();
    }

    bool AnotherComesBefore(const std::string& window) const {
        return Eventually([&] {
            const std::string active = ActiveWindow();
            return !active.empty() && active != window;
        });
    }

    bool ComesToFront(const std::string& title) const {
        return Eventually([&] { return Xdotool({"getactivewindow", "getwindowname"}) == title; });
    }

    TempDirectory temp;
    fs::path folder = temp / "a folder with blanks";
    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"}};
    std::string display = "DISPLAY=:" + server.ReadLine();
    Process windowManager{
        {display, "HOME=" + temp.Path().string(), "openbox", "--startup", "sh -c 'touch ~/ready'"}};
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

    Xdotool({"key", "alt+F4"});
    ASSERT_TRUE(AnotherComesBefore(frame));
    Xdotool({"key", "Return"});
    ASSERT_TRUE(Eventually([&] { return program.HasEnded(); }));
    EXPECT_EQ(program.Wait(), 0);

    {
        const Process killed = Start();
        ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
        EXPECT_EQ(Placement(), moved);
    }
    ASSERT_TRUE(ComesToFront(""));
    const Process afterTheKill = Start();
    EXPECT_TRUE(ComesToFront("Halvora Deluxe"));
}

}  // namespace
}  // namespace hv::test
