/*
 * Tests the driver itself on a probe window, since the other window tests lean on it. The first
 * test adds controls and drawn text, works the controls by their labels and reads everything back
 * as rows and cells. The second keeps a handler busy with a progress box and has the driver cancel
 * it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/services/messages.h"
#include "core/services/progress.h"
#include "tests/shell/probe_window.h"
#include "texts/database.h"
#include "texts/shell.h"
#include "ui/controls/check_button.h"
#include "ui/controls/combo_box.h"

namespace hv::test {
namespace {

// The scenarios of every window rely on these.

TEST(Driver, WorksControlsByTheirLabelsAndReadsTables) {
    ProbeDriver app;
    ProbeWindow& window = app.Active();
    bool ticked = false;
    app.Run([&] {
        window.Add<TComboBox>(10, 58, 120, 2,
                              std::vector<TComboItem>{{"Bar", 1}, {"Kitchen", 2}, {"Till", 3}});
        window.Add<TCheckButton>(200, 58, 100, 3, "Paid", &ticked);
    });
    PENWORK& pen = window.Pen();
    pen.DrawText(10, 40, "Group");
    pen.DrawText(100, 100, "Mon");
    pen.DrawText(10, 120, "Ada");
    pen.DrawText(200, 120, "off");
    // Drawn around the point where the row of "Ada", at height 120, meets the column of "Mon", at
    // 100, which is the cell whose colour is checked below.
    pen.FillRect({90, 115, 140, 140}, Colour::Yellow);

    app.Fill("Name", "Ren\xE9");
    app.Fill("Name", "Zo\xEB\t");
    app.Choose("Group", "Kitchen");
    // A combo box also answers to its current value, so "Kitchen" names the box that "Group" named
    // before.
    app.Choose("Kitchen", "Till");
    app.Press("Paid");
    EXPECT_TRUE(ticked);
    app.Press("Paid");
    EXPECT_FALSE(ticked);
    // Things at one height form a line with tabs between them, from left to right, and the lines
    // run from top to bottom.
    EXPECT_EQ(app.Text(), "Name\tZo\xEB\tGo\nGroup\nTill\tPaid\nMon\nAda\toff");
    EXPECT_EQ(app.Row("off"), (std::vector<std::string>{"Ada", "off"}));
    EXPECT_EQ(app.ColourAt(app.Cell("Ada", "Mon")), Rgb(Colour::Yellow));
    EXPECT_THROW(app.Press("Name"), std::runtime_error);
    app.Screenshot(app.temp / "screen.png");
}

TEST(Driver, CancelsAProgressBox) {
    ProbeDriver app;
    bool cancelled = false;
    app.Active().onGo = [&] {
        // With 10 ms a step the loop ends by itself after about 5 seconds, so a cancel that never
        // comes fails the test instead of hanging it.
        constexpr int kSteps = 500;
        TProgressDialog progress(Msg::ImportTitle, MessageText(Msg::ProgressBody), Cancellable::Yes);
        progress.Start(kSteps);
        for (int step = 0; step < kSteps && !cancelled; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            cancelled = progress.Step(step) == MBR_CANCEL;
        }
    };
    // Has to come before Press, because the handler starts stepping as soon as Go is pressed.
    app.CancelNextProgress();
    app.Press("Go");
    EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace hv::test
