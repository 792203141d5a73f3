#pragma once

#include <cstdint>
#include <string_view>

// The rich-text dialect that reports are written in.
//
// A backslash and letters, in any case, are a control word. An optional "-" and a run of letters and digits
// after it are its parameter, and one blank after that is dropped. A tab is `\tab`, "^" a hard blank, and
// braces mean nothing. "\\", "\{", "\}" and "\^" are those characters themselves. Lengths are twips.
namespace hv {

/// The characters that need a backslash to stand for themselves.
inline constexpr std::string_view kRTFSpecials = "\\{}^";
/// What "^" is read as: a blank that is never trimmed.
inline constexpr char kHardBlank = '\xA0';

enum class RTFWord : std::uint8_t {
    Text,          ///< No control word: one character.
    Brace,         ///< No control word either, and without effect.
    AdjustBase,    ///< `\adjbase N` moves the text down, or up with "-".
    BodyWidth,     ///< `\bodywidth N`
    Box,           ///< `\box` sets all four borders.
    BorderBottom,  ///< `\brdrb`
    BorderDouble,  ///< `\brdrdb` is drawn as a single border.
    BorderLeft,    ///< `\brdrl` only indents.
    BorderRight,   ///< `\brdrr` is not drawn.
    BorderSingle,  ///< `\brdrs` ends `\brdrth`.
    BorderTop,     ///< `\brdrt`
    BorderThick,   ///< `\brdrth`
    PageNumber,    ///< `\chpgn`
    Footer,        ///< `\footer` begins the paragraphs at the foot of every page,
    FooterEnd,     ///< and `\ftrend` stands in the last of them.
    Header,        ///< `\header` and
    HeaderEnd,     ///< `\hdrend` do the same for the top.
    Invisible,     ///< `\invis` shows the next run only on the first line of a page.
    KeepLines,     ///< `\lines N` breaks the page unless N lines fit.
    Page,          ///< `\page`
    PageIf,        ///< `\pageif N` breaks the page unless N twips remain.
    Paragraph,     ///< `\par`
    Defaults,      ///< `\pard` resets tab stops, limits, font and borders.
    Font,          ///< `\s N` selects a font slot.
    LineSpacing,   ///< `\sl N` makes the line N high, by space above it; with "-" the next one moves up.
    Space,         ///< `\space N` moves the next line down.
    Tab,           ///< `\tab`
    LeftLimit,     ///< `\tl N` cuts centred and right-aligned runs that would pass it.
    DotLeader,     ///< `\tldot`, for the next tab stop, as are
    CentredTab,    ///< `\tqc` and
    RightTab,      ///< `\tqr`.
    RightLimit,    ///< `\tr N` cuts left-aligned and centred runs that would pass it.
    TabStop,       ///< `\tx N`
    HeaderTabs,    ///< `\txhdr` sets a pair of stops for a label and the work group or job title.
    ScheduleTabs,  ///< `\txsched 1` sets such pairs for the schedule and those; `\txsched 2` the second.
    Other,         ///< Any other word only ends the run.
};

struct tRTFToken {
    RTFWord word = RTFWord::Text;
    char character = 0;
    int parameter = 0;
    bool negative = false;
    bool open = false;  ///< A control word that the text ends in, without a blank.
};

/// Takes the first token off a text, which must not be empty.
tRTFToken TakeToken(std::string_view& text);

/// For what no template may hold. Raises `FILE_ERR_READ`, with a text that says what to do about it.
[[noreturn]] void RefuseTemplate();

}  // namespace hv
