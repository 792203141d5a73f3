#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/process.h"
#include "tests/support/temp_directory.h"

namespace hv::test {

/// Whether the condition comes true within a minute.
bool Eventually(const std::function<bool()>& condition);

/// The real executable on an X server of its own, with a window manager. For the program it is noon.
class RealProgram : public testing::Test {
protected:
    /// How far two of the toolbar's buttons are from its right end.
    static constexpr int kPeopleTool = 56;
    static constexpr int kSchedulerTool = 91;

    void SetUp() override;

    /// Its data are in `temp / "data"`.
    Process Start() const;

    /// Answers the first line of the output.
    std::string Xdotool(std::vector<std::string> command) const;
    void ClickTool(int fromRight) const;

    std::string ActiveWindow() const { return Xdotool({"getactivewindow"}); }
    std::string ActiveTitle() const { return Xdotool({"getactivewindow", "getwindowname"}); }
    bool AnotherComesBefore(const std::string& window) const;
    bool ComesToFront(const std::string& title) const;

    TempDirectory temp;
    std::filesystem::path folder = temp / "a folder with blanks";
    Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"}};
    std::string display = "DISPLAY=:" + server.ReadLine();
    Process windowManager{
        {display, "HOME=" + temp.Path().string(), "openbox", "--startup", "sh -c 'touch ~/ready'"}};

private:
    std::string zone_;
};

}  // namespace hv::test
