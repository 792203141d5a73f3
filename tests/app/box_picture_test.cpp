#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/real_program.h"

namespace hv::test {
namespace {

using namespace std::chrono_literals;

/// The screen as the user sees it, through a connection of the test's own.
class Screen {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit Screen(const std::string& display)
        : connection_(xcb_connect(display.substr(display.find('=') + 1).c_str(), nullptr)),
          screen_(xcb_setup_roots_iterator(xcb_get_setup(connection_)).data) {}
    ~Screen() { xcb_disconnect(connection_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// Where a window's own part, without the frame, is on the screen.
    Area Of(const std::string& window) const {
        const auto id = static_cast<xcb_window_t>(std::stoul(window));
        const Reply<xcb_get_geometry_reply_t> size(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr));
        const Reply<xcb_translate_coordinates_reply_t> corner(xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, id, screen_->root, 0, 0), nullptr));
        if (!size || !corner) return {};
        return {corner->dst_x, corner->dst_y, size->width, size->height};
    }

    std::vector<std::uint8_t> Pixels(Area area) const {
        const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root,
                          static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                          static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(area.height),
                          ~0U),
            nullptr));
        if (!image) return {};
        const std::uint8_t* data = xcb_get_image_data(image.get());
        return {data, data + xcb_get_image_data_length(image.get())};
    }

    /// Puts a white window over the area and takes it away again, as another program might.
    void PassOver(Area area) const {
        const xcb_window_t cover = xcb_generate_id(connection_);
        const std::array<std::uint32_t, 2> values{screen_->white_pixel, 1};  // background, no window manager
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, cover, screen_->root,
                          static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                          static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(area.height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values.data());
        xcb_map_window(connection_, cover);
        Sync();
        std::this_thread::sleep_for(100ms);
        xcb_destroy_window(connection_, cover);
        Sync();
    }

private:
    struct FreeReply {
        void operator()(void* reply) const { std::free(reply); }
    };
    template <class T>
    using Reply = std::unique_ptr<T, FreeReply>;

    /// Returns once the server has done all that was asked of it.
    void Sync() const {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
};

/// The share of pixels that are the same in two pictures of one area.
double Likeness(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
    constexpr std::size_t kPixelBytes = 4;
    if (one.size() != other.size() || one.empty()) return 0;
    const std::size_t pixels = one.size() / kPixelBytes;
    std::size_t same = 0;
    for (std::size_t at = 0; at < one.size(); at += kPixelBytes)
        same += std::equal(one.begin() + at, one.begin() + at + kPixelBytes, other.begin() + at) ? 1 : 0;
    return static_cast<double>(same) / static_cast<double>(pixels);
}

class BoxPicture : public RealProgram {};

// On a busy machine the window manager may put a box on the screen, or uncover it, while the program is in
// the middle of its work and paints nothing. Stopping both shows it.
TEST_F(BoxPicture, ABoxIsWholeOnTheScreenWhileTheProgramPaintsNothing) {
    Process program = Start();
    ASSERT_TRUE(ComesToFront("Halvora Deluxe"));
    const std::string title = "^About Halvora Deluxe$";

    windowManager.Pause();
    Xdotool({"key", "alt+h", "a"});
    std::string box;
    ASSERT_TRUE(Eventually([&] { return !(box = Xdotool({"search", "--name", title})).empty(); }));
    std::this_thread::sleep_for(300ms);  // It is waiting for an answer by now.
    program.Pause();
    windowManager.Resume();
    ASSERT_TRUE(Eventually([&] { return !Xdotool({"search", "--onlyvisible", "--name", title}).empty(); }));

    const Screen screen(display);
    const Screen::Area area = screen.Of(box);
    ASSERT_GT(area.width, 0);
    const std::vector<std::uint8_t> whileBusy = screen.Pixels(area);
    screen.PassOver(area);
    const std::vector<std::uint8_t> uncovered = screen.Pixels(area);

    program.Resume();
    std::this_thread::sleep_for(500ms);
    const std::vector<std::uint8_t> painted = screen.Pixels(area);
    // Only the focus frame of its button may differ: the program draws it once the box is active.
    EXPECT_GT(Likeness(whileBusy, painted), 0.99)
        << "the box was not on the screen while the program was stopped";
    EXPECT_EQ(Likeness(uncovered, whileBusy), 1.0) << "the box was not whole after it was uncovered";
    Xdotool({"key", "Return"});
}

}  // namespace
}  // namespace hv::test
