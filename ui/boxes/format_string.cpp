/*
 * Lays out a text in a single pass and yields placed items, the extent and the plain text. The
 * constructor runs a short-lived Interpreter, which eats the text from the front and writes
 * straight into the new object. Newlines, codes and runs are told apart in Interpret; codes change
 * the style, the tab stops or the writing position, or add an item by way of Place and AddItem.
 * EndLine closes each line and is where the width grows. State carries over from one code to the
 * next, so their order matters.
 */
#include "ui/boxes/format_string.h"

#include <algorithm>
#include <cstdlib>

#include "core/services/error.h"
#include "texts/services.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr std::size_t kMaxTabStops = 15;
constexpr int kMaxControls = 20;
constexpr long kLargestNumber = 9999;
constexpr int kCheckBoxExtraWidth = 24;
constexpr int kCheckBoxHeight = 20;
constexpr int kGapBelowBar = 4;

}  // namespace

// Keeps a reference to the result and a view of the caller's text, so it must not outlive the
// constructor call that creates it.
class TFormatString::Interpreter {
public:
    Interpreter(TFormatString& result, std::string_view text, Point origin, int tabOrigin, int wrapWidth)
        : result_(result),
          rest_(text),
          lineStart_(origin.x),
          tabOrigin_(tabOrigin),
          wrapWidth_(wrapWidth),
          at_(origin) {}

    void Interpret() {
        // The '\0' ends the array as a C string for find_first_of; it is not one of the characters
        // searched for.
        constexpr char kRunEnds[] = {kLayoutMark, '\n', '\0'};
        while (!rest_.empty()) {
            if (Skip('\n')) {
                EndLine(lineHeight_);
                result_.plainText_ += '\n';
            } else if (Skip(kLayoutMark)) {
                ObeyCode(TakeCharacter());
                // ReadNumber has already dropped one blank after a number, so "^v5" followed by
                // two blanks loses both.
                Skip(' ');
            } else {
                // With no further mark or newline, find_first_of gives npos and Take returns the
                // whole rest. The run has at least one character, so the loop gets on.
                AddRun(Take(rest_.find_first_of(kRunEnds)));
            }
        }
        Place(0, 0);  // A tab at the very end widens the text too.
        // Even an empty last line counts, so "A" with a newline behind it is two lines high.
        EndLine(baseHeight_);
        result_.extent_.height = at_.y;
    }

private:
    using Kind = FormatItem::Kind;

    bool Skip(char character) {
        if (!rest_.starts_with(character)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view Take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // A mark at the very end of the text yields a blank here, which ObeyCode reports as an unknown
    // format.
    char TakeCharacter() { return rest_.empty() ? ' ' : Take(1).front(); }

    int ReadNumber() {
        // Without digits the result is 0. From "12,8" it takes 12 and leaves the comma to the
        // caller.
        const std::string digits(Take(rest_.find_first_not_of("0123456789+-")));
        Skip(' ');
        const long number = std::strtol(digits.c_str(), nullptr, 10);
        // The limit keeps later products, such as the width of a field in characters, well within
        // an int.
        return static_cast<int>(std::clamp(number, -kLargestNumber, kLargestNumber));
    }

    void ObeyCode(char letter) {
        switch (letter) {
            case 'a': return AddCheckBox();
            case 'b': style_.bold = true; return;
            case 'c': style_.alignment = Alignment::Centre; return;
            case 'f': return AddEditField();
            case 'h': return SetColour(ReadNumber());
            case 'i': return;
            case 'k': return tabStops_.clear();
            case 'l': style_.alignment = Alignment::Left; return;
            // The character after the p is used up in either case: "^p 50" reads 50, while "^p50"
            // would lose its 5 and read 0.
            case 'p': return TakeCharacter() == 'b' ? AddBar() : ReserveRect();
            case 'r': style_.alignment = Alignment::Right; return;
            case 't': return GoToNextTab();
            case 'u': return Underline();
            case 'v': return MoveDown();
            case 'x': return AddTabStop(DialogScaleHalfX(ReadNumber()));
            case 'z': style_ = {}; return;
            default:
                RaiseErrorText(ERR_INTERNAL, Msg::InternalErrorTitle,
                               std::string("Unknown format ^") + letter);
        }
    }

    void SetColour(int number) {
        style_.colour =
            number >= 0 && number < kit::kColourCount ? static_cast<Colour>(number) : Colour::Black;
    }

    void Underline() {
        style_.underline = true;
        // Makes room for the line below the text; each further underline code in the same line
        // adds another pixel.
        ++lineHeight_;
    }

    void MoveDown() {
        at_.y += Skip('f') ? (fieldHeight_ - lineHeight_) / 2 + DialogScaleHalfY(2)
                           : DialogScaleHalfY(ReadNumber());
    }

    void AddTabStop(int stop) {
        // Further stops are ignored, and a tab that needs one of them ends in an internal error.
        // The stops stay for later lines, while `nextTab_` starts again at 0 on each line.
        if (tabStops_.size() < kMaxTabStops) tabStops_.push_back(stop);
    }

    void GoToNextTab() {
        if (nextTab_ >= tabStops_.size()) InternalError();
        // A tab that opens the line gets no blank in the plain text.
        if (at_.x != lineStart_ || nextTab_ > 0) result_.plainText_ += ' ';
        // What stands before the first tab, such as a field's label, ends a blank short of the tab.
        if (nextTab_ == 0 && at_.x != lineStart_)
            tabbedReach_ = std::max(tabbedReach_, at_.x - lineStart_ + WidthOf(" ") - tabStops_[0]);
        // The stop is a fixed place: the position may also move back to the left if the text has
        // already passed it.
        at_.x = tabOrigin_ + tabStops_[nextTab_++];
        tabPending_ = true;
    }

    /// The box of an item at the writing position, which moves on behind it.
    Rect Place(int width, int height) {
        // With `at_.x` at 100 and a width of 40, a centred item starts at 80 and leaves the
        // position at 120; a right-aligned one starts at 60 and leaves it at 100.
        if (style_.alignment == Alignment::Centre) at_.x -= width / 2;
        if (style_.alignment == Alignment::Right) at_.x -= width;
        const Rect box = Rect::At(at_, {width, height});
        at_.x += width;
        // Only the first item placed after a tab is measured, on both sides of the tab origin,
        // since alignment can shift it to the left.
        if (std::exchange(tabPending_, false))
            tabbedReach_ = std::max({tabbedReach_, tabOrigin_ - box.left, at_.x - tabOrigin_});
        return box;
    }

    void AddItem(Kind kind, const Rect& box, std::string_view text = {}, int maxLength = 0) {
        // Reserved rectangles and bars do not count. The 20th control still passes, the 21st does
        // not.
        if ((kind == Kind::CheckBox || kind == Kind::EditField) && ++controlCount_ > kMaxControls)
            InternalError();
        result_.items_.push_back({kind, box, style_, std::string(text), maxLength});
        result_.plainText_ += text;
    }

    int WidthOf(std::string_view text) const { return kit::TextWidth(style_.TextFont(), text); }

    void AddRun(std::string_view run) {
        if (style_.alignment == Alignment::Left && nextTab_ == 0 && wrapWidth_ != kNoWrap) {
            // Each turn places the part that fits and continues at the start of the next line. The
            // style is reset after the last part, so all parts look alike, and the plain text gets
            // no newline at the breaks.
            for (std::size_t cut; (cut = WrapPoint(run)) != std::string_view::npos; run.remove_prefix(cut)) {
                AddItem(Kind::Run, Place(WidthOf(run.substr(0, cut)), baseHeight_), run.substr(0, cut));
                EndLine(lineHeight_);
            }
        }
        AddItem(Kind::Run, Place(WidthOf(run), baseHeight_), run);
        style_ = {};
    }

    /// Where a run that reaches past the wrap width is broken: after the last '/' or blank that lets its
    /// first part fit, else after the first one. `npos` when it fits or cannot be broken.
    std::size_t WrapPoint(std::string_view run) const {
        constexpr std::string_view kBreaks = "/ ";
        const int room = lineStart_ + wrapWidth_ - at_.x;
        if (WidthOf(run) <= room) return std::string_view::npos;
        std::size_t cut = std::string_view::npos;
        // A break character at the very end is passed over, because nothing would be left for the
        // next line.
        for (std::size_t at = run.find_first_of(kBreaks); at != std::string_view::npos && at + 1 < run.size();
             at = run.find_first_of(kBreaks, at + 1)) {
            // `cut` holds the last break known to fit, or the first one even if it is too wide.
            // With equal letters and room for 7, "aa/bb/cc" is cut after 3, then after 6, giving
            // "aa/bb/" and "cc".
            if (cut != std::string_view::npos && WidthOf(run.substr(0, at + 1)) > room) break;
            cut = at + 1;
        }
        return cut;
    }

    void AddCheckBox() {
        if (!Skip('"')) InternalError();
        // If the closing quote is missing, this takes the entire rest, and the next Skip fails.
        const std::string_view label = Take(rest_.find('"'));
        if (!Skip('"')) InternalError();
        AddItem(Kind::CheckBox, Place(WidthOf(label) + kCheckBoxExtraWidth, kCheckBoxHeight), label);
        lineHeight_ = std::max(lineHeight_, kCheckBoxHeight);
    }

    void AddEditField() {
        const int size = ReadNumber();
        // The width defaults to `size` times a wide letter, until a W in the code replaces it.
        int width = size * WidthOf("M");
        if (Skip(',')) {
            width = DialogScaleHalfX(ReadNumber());
            if (Skip(',') && !Skip('c') && !Skip('l') && !Skip('r')) InternalError();
        }
        // Moves the field's box down against the text beside it, while the writing position stays
        // on the line.
        const int drop = (fieldHeight_ - baseHeight_ + 1) / 2 - DialogScaleHalfY(1);
        AddItem(Kind::EditField, Place(width, fieldHeight_).Moved(0, drop), {}, std::max(size - 1, 0));
        lineHeight_ = std::max(lineHeight_, baseHeight_ + (fieldHeight_ - baseHeight_) / 2);
    }

    void ReserveRect() { AddItem(Kind::Reserved, Place(DialogScaleHalfX(ReadNumber()), baseHeight_)); }

    void AddBar() {
        const int width = DialogScaleHalfX(ReadNumber());
        // Uses up the comma between the two numbers.
        TakeCharacter();
        const int height = DialogScaleHalfY(ReadNumber());
        // The line gets the full height from the code, while the bar itself is lower by the gap.
        AddItem(Kind::Bar, Place(width, height - kGapBelowBar));
        lineHeight_ = std::max(lineHeight_, height);
    }

    void EndLine(int height) {
        // The tab origin is to be in the middle, so a reach of 150 to one side needs a width of
        // 300.
        result_.extent_.width = std::max({result_.extent_.width, at_.x, 2 * tabbedReach_});
        at_ = {lineStart_, at_.y + height};
        nextTab_ = 0;
        lineHeight_ = baseHeight_;
    }

    // The bold font sets the height for bold and plain runs alike. This must stay ahead of
    // `fieldHeight_` and `lineHeight_`, which are initialised from it in the order of declaration.
    const int baseHeight_ = kit::TextHeight(FormatStyle{.bold = true}.TextFont());
    const int fieldHeight_ = baseHeight_ + (baseHeight_ + 1) / 2;

    TFormatString& result_;
    std::string_view rest_;
    int lineStart_;
    int tabOrigin_;
    int wrapWidth_;
    Point at_;
    int lineHeight_ = baseHeight_;
    FormatStyle style_;
    std::vector<int> tabStops_;
    std::size_t nextTab_ = 0;
    bool tabPending_ = false;
    int tabbedReach_ = 0;  ///< How far tabbed items reach from the tab origin, to either side.
    int controlCount_ = 0;
};

TFormatString::TFormatString(std::string_view text, Point origin, int tabOrigin, int wrapWidth) {
    Interpreter(*this, text, origin, tabOrigin, wrapWidth).Interpret();
}

}  // namespace hv
