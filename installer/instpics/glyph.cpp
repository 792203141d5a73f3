/*
 * Looks a character up in a constant table of dot patterns and answers, pixel by pixel, whether
 * its enlarged form covers a spot. The constructor finds the pattern and measures its width;
 * Covers then maps a pixel to a dot and lets HasDot read it from the text. A Glyph holds only a
 * view into the table, so it owns no memory.
 */
#include "installer/instpics/glyph.h"

#include <algorithm>

namespace hv::instpics {
namespace {

struct Pattern {
    char character;
    // Rows of one pattern must be equally wide, since the first one sets the width for all. Rows
    // left out at the bottom count as empty.
    std::string_view rows;  ///< From the top, separated by blanks.
};

// Capitals use seven rows; the other two are for tails such as that of 'g'. Height is therefore
// the same for every character.
constexpr int kRows = 9;
// A single row of two empty dots, so a blank advances by 3 x `scale` pixels, the gap included.
constexpr std::string_view kBlank = "..";
constexpr Pattern kFont[] = {
    {'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'D', "####. #...# #...# #...# #...# #...# ####."},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
    {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', "### .#. .#. .#. .#. .#. ###"},
    {'J', "...# ...# ...# ...# ...# #..# .##."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {'L', "#... #... #... #... #... #... ####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {'N', "#...# ##..# #.#.# #..## #...# #...# #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".###. #...# #.... .###. ....# #...# .###."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {'a', ".... .... .##. ...# .### #..# .###"},
    {'b', "#... #... ###. #..# #..# #..# ###."},
    {'c', ".... .... .### #... #... #... .###"},
    {'d', "...# ...# .### #..# #..# #..# .###"},
    {'e', ".... .... .##. #..# #### #... .###"},
    {'f', ".## #.. ### #.. #.. #.. #.."},
    {'g', ".... .... .### #..# #..# #..# .### ...# .##."},
    {'h', "#... #... ###. #..# #..# #..# #..#"},
    {'i', "# . # # # # #"},
    {'k', "#... #... #..# #.#. ##.. #.#. #..#"},
    {'l', "# # # # # # #"},
    {'m', "..... ..... ####. #.#.# #.#.# #.#.# #.#.#"},
    {'n', ".... .... ###. #..# #..# #..# #..#"},
    {'o', ".... .... .##. #..# #..# #..# .##."},
    {'p', ".... .... ###. #..# #..# #..# ###. #... #..."},
    {'r', "... ... #.# ##. #.. #.. #.."},
    {'s', ".... .... .### #... .##. ...# ###."},
    {'t', "#.. #.. ### #.. #.. #.. .##"},
    {'u', ".... .... #..# #..# #..# #..# .###"},
    {'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {'y', ".... .... #..# #..# #..# #..# .### ...# .##."},
    {'0', ".##. #..# #..# #..# #..# #..# .##."},
    {'1', ".#. ##. .#. .#. .#. .#. ###"},
    {'2', ".##. #..# ...# ..#. .#.. #... ####"},
    {'3', "###. ...# ...# .##. ...# ...# ###."},
    {'4', "#..# #..# #..# #### ...# ...# ...#"},
    {'5', "#### #... ###. ...# ...# #..# .##."},
    {'6', ".##. #... #... ###. #..# #..# .##."},
    {'7', "#### ...# ...# ..#. .#.. .#.. .#.."},
    {'8', ".##. #..# #..# .##. #..# #..# .##."},
    {'9', ".##. #..# #..# .### ...# ...# .##."},
    {',', ".. .. .. .. .. .. .# #."},
    {'.', ". . . . . . #"},
};

std::string_view RowsOf(char character) {
    const auto* found = std::ranges::find(kFont, character, &Pattern::character);
    return found == std::end(kFont) ? kBlank : found->rows;
}

}  // namespace

// The width is the position of the first blank. A pattern of a single row has none, so `find`
// gives npos and `min` falls back to the length, 2 for kBlank. This reads `rows_`, which must stay
// declared before `width_`.
Glyph::Glyph(char character, int scale)
    : rows_(RowsOf(character)),
      width_(static_cast<int>(std::min(rows_.find(' '), rows_.size()))),
      scale_(scale) {}

int Glyph::Height() const {
    return kRows * scale_;
}

bool Glyph::HasDot(int column, int row) const {
    // A row takes its width plus one separator. In 'A', 5 dots wide, column 4 of row 1 is at 1 * 6
    // + 4 = 10, a '#'.
    const int index = row * (width_ + 1) + column;
    // Covers also asks for neighbours outside the pattern. The column check keeps those from
    // reading another row, and the length check answers for rows that the pattern leaves out.
    return column >= 0 && column < width_ && row >= 0 && index < std::ssize(rows_) && rows_[index] == '#';
}

bool Glyph::Covers(int x, int y) const {
    // The pixel is counted from the glyph's top left corner, from zero up, and the scale must be
    // positive.
    const int column = x / scale_;
    const int row = y / scale_;
    if (HasDot(column, row)) return true;

    // Where two dots touch only at a corner, the gaps beside that corner are half filled.
    for (const int dx : {-1, 1}) {
        for (const int dy : {-1, 1}) {
            // The distances from the pixel to the two edges that meet in the corner being tried,
            // each 0 to `scale_` - 1.
            const int fromSide = dx < 0 ? x % scale_ : scale_ - 1 - x % scale_;
            const int fromEnd = dy < 0 ? y % scale_ : scale_ - 1 - y % scale_;
            // Fills the triangle in that corner. At scale 4 the distances 0 and 1 pass, as 1 < 3,
            // while 1 and 2 do not; at scale 1 nothing passes and the dots stay square. The dot
            // beyond the corner must be empty, or the inner corner of an 'L' would be filled too.
            if (fromSide + fromEnd < scale_ - 1 && HasDot(column + dx, row) && HasDot(column, row + dy) &&
                !HasDot(column + dx, row + dy))
                return true;
        }
    }
    return false;
}

}  // namespace hv::instpics
