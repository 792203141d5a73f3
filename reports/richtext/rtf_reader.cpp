/*
 * Splits report text into tokens, one per call of `TakeToken`, which shortens the caller's view by
 * what it has read. Control words are found by a binary search in a table that is built and
 * checked at compile time. Unknown words become `Other` rather than errors; `RefuseTemplate` is
 * for callers that find a value they cannot accept.
 */
#include "reports/richtext/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/services/error.h"
#include "core/services/messages.h"
#include "texts/report_data.h"

namespace hv {
namespace {

using enum RTFWord;

struct NamedWord {
    std::string_view name;
    RTFWord word;
};

constexpr NamedWord kWords[] = {
    {"adjbase", AdjustBase},
    {"bodywidth", BodyWidth},
    {"box", Box},
    {"brdrb", BorderBottom},
    {"brdrdb", BorderDouble},
    {"brdrl", BorderLeft},
    {"brdrr", BorderRight},
    {"brdrs", BorderSingle},
    {"brdrt", BorderTop},
    {"brdrth", BorderThick},
    {"chpgn", PageNumber},
    {"footer", Footer},
    {"ftrend", FooterEnd},
    {"hdrend", HeaderEnd},
    {"header", Header},
    {"invis", Invisible},
    {"lines", KeepLines},
    {"page", Page},
    {"pageif", PageIf},
    {"par", Paragraph},
    {"pard", Defaults},
    {"s", Font},
    {"sl", LineSpacing},
    {"space", Space},
    {"tab", Tab},
    {"tl", LeftLimit},
    {"tldot", DotLeader},
    {"tqc", CentredTab},
    {"tqr", RightTab},
    {"tr", RightLimit},
    {"tx", TabStop},
    {"txhdr", HeaderTabs},
    {"txsched", ScheduleTabs},
};

/// Far beyond any page, and small enough to be scaled and summed.
constexpr int kLargestParameter = 1'000'000;
// In ASCII this bit alone tells a small letter from its capital.
constexpr char kLowerCaseBit = 0x20;

// Reports read millions of control words, so a name is looked up as a number: five bits a letter, whatever
// its case. Each letter is above 0, so names of different lengths differ too.
constexpr int kBitsPerLetter = 5;
// Twelve letters fill 60 of the 64 bits; a thirteenth would push the first one out.
constexpr std::size_t kLongestCoded = 64 / kBitsPerLetter;

// Letters count from 1 to 26, so "par" is 16, 1, 18 and its code 16 * 1024 + 1 * 32 + 18 = 16434.
constexpr std::uint64_t WithLetter(std::uint64_t code, char letter) {
    return code << kBitsPerLetter | static_cast<std::uint64_t>((letter | kLowerCaseBit) - 'a' + 1);
}

struct CodedWord {
    std::uint64_t code;
    RTFWord word;
};

// Sorted by code, which the binary search in `TakeName` relies on, so `kWords` itself may be in
// any order.
constexpr auto kCodedWords = [] {
    std::array<CodedWord, std::size(kWords)> coded{};
    for (std::size_t i = 0; i < coded.size(); ++i) {
        std::uint64_t code = 0;
        for (const char letter : kWords[i].name) code = WithLetter(code, letter);
        coded[i] = {code, kWords[i].word};
    }
    std::ranges::sort(coded, {}, &CodedWord::code);
    return coded;
}();
static_assert(std::ranges::all_of(kWords,
                                  [](const NamedWord& named) { return named.name.size() <= kLongestCoded; }));
// Two names with one code, such as the same word in different case, would make the search
// ambiguous.
static_assert(std::ranges::adjacent_find(kCodedWords, {}, &CodedWord::code) == kCodedWords.end());

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Setting the bit brings only the ASCII letters into this range, so digits, signs and accented
// characters end a name.
bool IsLetter(char c) {
    return (c | kLowerCaseBit) >= 'a' && (c | kLowerCaseBit) <= 'z';
}

bool Skip(std::string_view& text, char wanted) {
    if (text.empty() || text.front() != wanted) return false;
    text.remove_prefix(1);
    return true;
}

RTFWord TakeName(std::string_view& text) {
    std::uint64_t code = 0;
    std::size_t length = 0;
    for (; !text.empty() && IsLetter(text.front()); text.remove_prefix(1), ++length)
        code = WithLetter(code, text.front());
    // The code of a longer name has lost its first letters and could equal that of a known word.
    if (length > kLongestCoded) return Other;

    const auto found = std::ranges::lower_bound(kCodedWords, code, {}, &CodedWord::code);
    return found != kCodedWords.end() && found->code == code ? found->word : Other;
}

// Without digits the parameter is 0. Capping at each step keeps the product within an `int`
// however many digits follow. Letters and digits after the number are skipped, so "12ab3" gives
// 12.
int TakeParameter(std::string_view& text) {
    int value = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
        value = std::min(value * 10 + (text.front() - '0'), kLargestParameter);
    while (!text.empty() && (IsLetter(text.front()) || IsDigit(text.front()))) text.remove_prefix(1);
    return value;
}

}  // namespace

tRTFToken TakeToken(std::string_view& text) {
    const char first = text.front();
    text.remove_prefix(1);
    if (first == '\t') return {.word = Tab};
    if (first == '{' || first == '}') return {.word = Brace};
    if (first == '^') return {.character = kHardBlank};
    // A backslash at the very end of the text stands for itself.
    if (first != '\\' || text.empty()) return {.character = first};
    for (const char escaped : kRTFSpecials)
        if (Skip(text, escaped)) return {.character = escaped};

    // The order follows the syntax: `\adjbase-40 x` gives the word, the sign and 40, and leaves
    // "x".
    tRTFToken token{.word = TakeName(text)};
    token.negative = Skip(text, '-');
    token.parameter = TakeParameter(text);
    // Noted before the blank is dropped, since a word that is followed by one is not open.
    token.open = text.empty();
    Skip(text, ' ');
    return token;
}

void RefuseTemplate() {
    RaiseErrorText(FILE_ERR_READ, Msg::ReportNotMadeTitle, MessageText(Msg::TemplateFaulty));
}

}  // namespace hv
