#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit_types.h"

namespace hv {

/// How a run or an item of a box's body looks.
struct FormatStyle {
    bool bold = false;
    bool underline = false;
    Alignment alignment = Alignment::Left;
    Colour colour = Colour::Black;

    Font TextFont() const { return {.pixelSize = 13, .bold = bold}; }
};

/// One part of a box's body, in its place.
struct FormatItem {
    enum class Kind : std::uint8_t { Run, CheckBox, EditField, Reserved, Bar };

    Kind kind = Kind::Run;
    Rect box;
    FormatStyle style;
    std::string text;   ///< Of a run; a check box's label.
    int maxLength = 0;  ///< Of an edit field.
};

/// A text in the layout language of the boxes, laid out. Lines end at a newline; only a run that is too wide
/// goes on in the next line (see the constructor). A code is
/// `kLayoutMark` ('^' in the text file) and a letter; one blank after a code is dropped, and one after a
/// number.
///
///     b  u  i  hN   bold, underlined, italic (shown as plain), colour N
///     l  c  r       left of, centred on, or right-aligned to the writing position
///     z             ends all of these, as the end of the next run of text does
///     xN  k         adds a tab stop N from the tab origin; removes all stops
///     t             goes to the line's next tab stop
///     vN  vf        goes down by N; by what an edit field needs above it
///     a"label"      a check box
///     fN[,W[,A]]    an edit field for N - 1 characters, W wide; A is one of c, l and r and changes nothing
///     p N           a reserved rectangle, N wide, for the status line
///     pbW,H         the progress bar
///
/// An unknown or malformed code, a tab without a stop and more than 20 controls raise an internal error.
class TFormatString {
public:
    /// Lays the text out with its lines starting at `origin`, and its tab stops counting from `tabOrigin`.
    /// With a `wrapWidth`, a left-aligned run before any tab of its line that would reach past it from the
    /// start of the line is broken after a '/' or a blank, and goes on in the next line in the same style: so
    /// a long path that was inserted shows whole. The program's own texts are written to fit.
    explicit TFormatString(std::string_view text, Point origin = {}, int tabOrigin = 0,
                           int wrapWidth = kNoWrap);

    static constexpr int kNoWrap = 0;

    /// The parts in the order of the text.
    const std::vector<FormatItem>& Items() const { return items_; }

    /// With both origins at 0, the size that the text needs when its tab origin is to be in the middle.
    Size Extent() const { return extent_; }

    /// The text without its codes; tabs become blanks.
    const std::string& PlainText() const { return plainText_; }

private:
    class Interpreter;

    std::vector<FormatItem> items_;
    Size extent_;
    std::string plainText_;
};

}  // namespace hv
