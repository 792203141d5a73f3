#include "tests/app/real_program.h"

#include <chrono>
#include <thread>

#include "core/services/config.h"
#include "tests/support/core_fixture.h"
#include "ui/metrics.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A time zone in which it is noon now, so that the Scheduler opens on the middle of a day.
std::string ZoneAtNoon() {
    const auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    const int west = static_cast<int>(now.time_since_epoch().count() % kMinutesPerDay) - kMinutesPerDay / 2;
    return std::string("TZ=NOON") + (west < 0 ? "-" : "+") +
           FormatMinutes(std::abs(west), MinutesFormat::Hours);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

void RealProgram::SetUp() {
    ASSERT_NE(display, "DISPLAY=:") << "Xvfb did not start";
    ASSERT_TRUE(Eventually([&] { return fs::exists(temp / "ready"); })) << "openbox did not start";
    LinkProgramDirectory(folder);
    fs::remove(folder / "people");  // The program looks for its files beside its own, not beside a link.
    fs::copy_file(BuiltProgramDirectory() / "people", folder / "people");
    zone_ = ZoneAtNoon();
}

Process RealProgram::Start() const {
    // The D-Bus library, which Qt loads under X, keeps a block that a sanitizer takes for a leak.
    return Process({display, zone_, "ASAN_OPTIONS=detect_leaks=0", "QT_QPA_PLATFORM=xcb",
                    "XDG_RUNTIME_DIR=" + temp.Path().string(), "HVFILES=" + (temp / "data").string(),
                    folder / "people"});
}

std::string RealProgram::Xdotool(std::vector<std::string> command) const {
    command.insert(command.begin(), {display, "sh", "-c", "xdotool \"$@\" 2>/dev/null", "sh"});
    Process xdotool(command);
    std::string line = xdotool.ReadLine();
    xdotool.Wait();
    return line;
}

void RealProgram::ClickTool(int fromRight) const {
    Xdotool({"mousemove", "--window", ActiveWindow(),
             std::to_string(tWindowState().frame.Width() - fromRight),
             std::to_string(metrics::kMenuHeight + metrics::kToolBarHeight / 2), "click", "1"});
}

bool RealProgram::AnotherComesBefore(const std::string& window) const {
    return Eventually([&] {
        const std::string active = ActiveWindow();
        return !active.empty() && active != window;
    });
}

bool RealProgram::ComesToFront(const std::string& title) const {
    return Eventually([&] { return ActiveTitle() == title; });
}

}  // namespace hv::test
