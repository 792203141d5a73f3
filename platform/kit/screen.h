#pragma once

#include <cstdint>

#include "platform/kit/colour.h"
#include "platform/kit/event.h"
#include "platform/kit/geometry.h"

namespace hv::kit {

/// The pictures of the mouse pointer.
enum class MouseImage : std::uint8_t {
    Arrow,
    Text,  ///< Over text that can be edited.
    SizeVertical,
    SizeHorizontal,
    LeftEdge,  ///< Over the left end of something that can be stretched.
    RightEdge,
};

/// Replaces the desktop's picture for a mouse image by the program's own.
void SetMouseImageArt(MouseImage image, const Bitmap& picture, Point hotSpot);
/// Shows the busy pointer over all windows but boxes, or takes it away.
void ShowBusyPointer(bool busy);
/// Where the mouse is on the screen.
Point MousePosition();
/// The modifier keys held during the input that is being handled.
Modifiers HeldModifiers();
/// The longest time between the clicks of a double click, in milliseconds.
int DoubleClickTime();
/// The part of the screen that windows may use.
Rect ScreenArea();
void Beep();
/// How many times `Beep` has been called in this run.
int BeepCount();

// The sizes of the window system's own parts, in pixels. They are pinned like the fonts.
inline constexpr int kScrollBarWidth = 17;
inline constexpr int kFrameWidth = 4;
inline constexpr int kCaptionHeight = 19;
inline constexpr int kMenuHeight = 19;
inline constexpr int kBorderWidth = 1;
/// The size of an average character, by which layouts are scaled.
inline constexpr Size kDialogBaseUnits{8, 16};

/// The rectangle of a window with a frame and a caption, on the screen, whose inside is `inside`.
inline Rect FramedBounds(const Rect& inside) {
    return {inside.left - kFrameWidth, inside.top - kFrameWidth - kCaptionHeight, inside.right + kFrameWidth,
            inside.bottom + kFrameWidth};
}

}  // namespace hv::kit
