#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/window.h"
#include "tests/support/temp_directory.h"
#include "ui/kit_types.h"

class QWidget;

// What a user does and sees, through real events of the window system on its offscreen platform.
namespace hv::test {

/// Makes the window system run without a screen. Call it before `kit::Application` is made.
void UseOffscreenPlatform();

/// While it lives, the window system that `UseOffscreenPlatform` makes has a screen of this size, in pixels
/// of the program, each drawn as `scale` by `scale` pixels. Else the screen is 800 pixels square.
class OffscreenScreen {
public:
    explicit OffscreenScreen(Size size, int scale = 1);
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

private:
    TempDirectory directory_;
    std::optional<std::string> scaleBefore_;
};

/// A place on the screen.
struct Spot {
    QWidget* window = nullptr;  ///< The top-level one.
    Rect box;                   ///< In screen coordinates. The mouse goes to its centre.

    Spot Moved(int dx, int dy) const { return {window, box.Moved(dx, dy)}; }
};

/// A point of an object, in its own coordinates.
Spot SpotOf(const kit::Object& object, Point point);

/// These hand input to the window system and return before the program has seen it.
namespace send {

enum class MouseButton { Left, Right };

void Press(const Spot& spot, Modifiers modifiers = {}, MouseButton button = MouseButton::Left);
/// The second press of a double click.
void PressAgain(const Spot& spot);
void Release(const Spot& spot, Modifiers modifiers = {}, MouseButton button = MouseButton::Left);
void MoveMouse(const Spot& spot);
void Wheel(const Spot& spot, int notches);

void Press(const kit::Object& object, Point point, Modifiers modifiers = {},
           MouseButton button = MouseButton::Left);
void Release(const kit::Object& object, Point point, Modifiers modifiers = {},
             MouseButton button = MouseButton::Left);
void MoveMouse(const kit::Object& object, Point point);
void Click(const kit::Object& object, Point point, Modifiers modifiers = {});
void Click(const kit::Object& object);
void DoubleClick(const kit::Object& object, Point point);
/// Turns the wheel by some notches; positive ones scroll down.
void Wheel(const kit::Object& object, int notches);
/// Keys go to the open menu or list, else to the window that has the keyboard.
void KeyDown(Key key, Modifiers modifiers = {}, bool repeat = false);
void KeyUp(Key key, Modifiers modifiers = {});
void PressKey(Key key, Modifiers modifiers = {});
/// Types UTF-8 text; "\t" is Tab and "\n" Enter.
void Type(std::string_view text);
/// Clicks the close box of a top-level or document window.
void Close(const kit::Window& window);

}  // namespace send

/// The texts that a window and the windows in it show, from top to bottom and left to right. Their boxes are
/// in the window's coordinates.
std::vector<kit::DrawnText> DrawnTexts(kit::Window& window);
std::vector<std::string> TextsOf(kit::Window& window);
/// The colour of a pixel of a window's own drawing.
Rgb PixelOf(kit::Window& window, Point point);
/// Writes a picture of an object, with its standard controls, to a PNG file.
void SaveScreenshot(const kit::Object& object, const std::string& path);

/// Runs `step` once, when the program next has nothing to do but wait: inside a box or modal window. Steps
/// run in the order in which they were given, one for each wait.
void WhenWaiting(std::function<void()> step);

}  // namespace hv::test
