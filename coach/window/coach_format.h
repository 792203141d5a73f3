#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit_types.h"

namespace hv {

/// The number of no hot region.
inline constexpr int kNoRegion = -1;

/// One part of a Coach page, in its place.
struct CoachItem {
    enum class Kind : std::uint8_t { Text, CheckBox, EditField, TextBox };

    Kind kind = Kind::Text;
    Rect box;
    Font font;
    Colour colour = Colour::Black;
    bool underline = false;
    int region = kNoRegion;
    std::string text;   ///< Of a text; a check box's caption.
    int maxLength = 0;  ///< Of an edit field.
    Size margin;        ///< Between the edge of the text box and its text.
};

/// A page of the Coach window, laid out from the corner (0, 0). Lines end at a newline and never wrap, and an
/// empty one has no height. A format word is `kLayoutMark` ('^' in the text file) and small letters; one
/// blank after it is dropped, and one after a number.
///
///     b  i  u  n          bold, italic, underlined; plain again
///     szN  hN             size 1 to 3; colour 0 to 15
///     l  c  r             a run begins at, is centred on, or ends at its anchor
///     z                   plain, size 2, black and left
///     inN                 the left margin of the lines that follow
///     xN  k               adds a tab stop; removes all stops
///     t  tc               anchors a new run at the next stop, counted from the margin or from the middle
///     vN  vf              makes the line higher by N; by 4
///     pN  pbW,H           leaves room: N wide; twice W wide and H high
///     hlN  hlx            begins hot region 0 to 9, which a lesson can highlight; ends it
///     frbeginK[,X[,Y]]    the top left corner of frame 0 to 2, counted from here
///     frendK[,X[,Y]]      its bottom right corner, counted from the foot of the line
///     reptextN,W,A[,X,Y]  the box for the lesson's advice: N lines, W wide, aligned l, c or r, and margins
///     a"caption"          a check box
///     fN[,W[,A]]          an edit field for N characters, W wide, aligned l, c or (at first) r
///
/// A malformed text is an internal error.
class TCoachFormat {
public:
    static constexpr int kRegions = 10;
    static constexpr int kFrames = 3;

    TCoachFormat() = default;
    explicit TCoachFormat(std::string_view text, int minimumWidth = 0);

    Size Extent() const { return extent_; }
    /// The parts in the order of the text.
    const std::vector<CoachItem>& Items() const { return items_; }
    /// Those that the text does not set are empty.
    const std::array<Rect, kFrames>& Frames() const { return frames_; }
    /// Null if the page has none.
    const CoachItem* TextBox() const;
    bool HasRegion(int region) const { return region >= 0 && region < kRegions && regions_[region]; }

    /// Breaks a text into lines of a width. Tabs and single newlines count as blanks, and two newlines end a
    /// line. A word that is too wide by itself is split.
    static std::vector<std::string> WrapText(std::string_view text, const Font& font, int width);

private:
    class Reader;

    Size extent_;
    std::vector<CoachItem> items_;
    std::array<Rect, kFrames> frames_;
    std::bitset<kRegions> regions_;
};

}  // namespace hv
