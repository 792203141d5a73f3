#include "coach/window/coach_format.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "core/services/error.h"
#include "core/services/messages.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr std::array kPixelSizes{12, 14, 16};
constexpr int kBaseSize = 2;
constexpr std::size_t kMaxTabStops = 15;
constexpr int kFieldGap = 4;
constexpr Size kCheckMark{24, 20};

struct Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int size = kBaseSize;
    Colour colour = Colour::Black;
    Alignment alignment = Alignment::Left;

    Font TextFont() const { return {kPixelSizes.at(size - 1), bold, italic && !bold}; }
};

int Descent(const Font& font) {
    return kit::TextHeight(font) - kit::TextAscent(font);
}

int FieldHeight() {
    const int line = kit::TextHeight(Style{.bold = true}.TextFont());
    return line + (line + 1) / 2;
}

std::optional<Alignment> AlignmentOf(char letter) {
    switch (letter) {
        case 'l': return Alignment::Left;
        case 'c': return Alignment::Centre;
        case 'r': return Alignment::Right;
        default: return std::nullopt;
    }
}

}  // namespace

/// Reads the text once. Items and corners are first placed within their run, and are moved to the page when
/// its width and the heights of its lines are known.
class TCoachFormat::Reader {
public:
    Reader(TCoachFormat& page, std::string_view text) : page_(page), rest_(text) {}

    void Read() {
        constexpr char kTextEnds[] = {kLayoutMark, '\n', '\0'};
        BeginLine();
        while (!rest_.empty()) {
            if (Skip('\n')) {
                EndLine();
                BeginLine();
            } else if (Skip(kLayoutMark)) {
                Obey(TakeAll("abcdefghijklmnopqrstuvwxyz"));
                Skip(' ');
            } else {
                AddText(Take(rest_.find_first_of(kTextEnds)));
            }
        }
        EndLine();
        PlaceAll();
    }

private:
    using Kind = CoachItem::Kind;

    struct Line {
        int top = 0;
        int height = 0;
        int descent = 0;
    };

    struct Run {
        std::size_t line = 0;
        int anchor = 0;
        bool fromMiddle = false;
        int width = 0;
        int left = 0;
    };

    struct Corner {
        std::size_t run = 0;
        int frame = 0;
        bool isEnd = false;
        Point at;
    };

    // Reading.

    std::string_view Take(std::size_t length) {
        const std::string_view before = rest_;
        rest_ = before.substr(std::min(length, before.size()));
        return before.substr(0, length);
    }

    std::string_view TakeAll(std::string_view characters) {
        return Take(rest_.find_first_not_of(characters));
    }
    char TakeLetter() { return rest_.empty() ? '\0' : Take(1).front(); }
    bool Skip(char character) { return rest_.starts_with(character) && TakeLetter() == character; }

    void Require(char character) {
        if (!Skip(character)) InternalError();
    }

    int Number() {
        const std::string digits(TakeAll("0123456789+-"));
        Skip(' ');
        return std::atoi(digits.c_str());
    }

    int NumberIn(int lowest, int highest) {
        const int number = Number();
        if (number < lowest || number > highest) InternalError();
        return number;
    }

    int NextNumber() {
        Require(',');
        return Number();
    }

    // The words.

    void Obey(std::string_view word) {
        if (!ObeyStyle(word) && !ObeyPosition(word) && !ObeyPart(word)) InternalError();
    }

    bool ObeyStyle(std::string_view word) {
        if (word == "b")
            style_.bold = true;
        else if (word == "i")
            style_.italic = true;
        else if (word == "u")
            style_.underline = true;
        else if (word == "n")
            style_.bold = style_.italic = style_.underline = false;
        else if (word == "sz")
            style_.size = NumberIn(1, kPixelSizes.size());
        else if (word == "h")
            SetColour(Number());
        else if (word == "z")
            style_ = {};
        else if (const auto alignment = word.size() == 1 ? AlignmentOf(word.front()) : std::nullopt)
            style_.alignment = *alignment;
        else
            return false;
        return true;
    }

    bool ObeyPosition(std::string_view word) {
        if (word == "in")
            margin_ = DialogScaleX(Number());
        else if (word == "x")
            AddTabStop(DialogScaleX(Number()));
        else if (word == "k")
            tabStops_.clear();
        else if (word == "t" || word == "tc")
            Tab(word == "tc");
        else if (word == "v")
            lines_.back().height += DialogScaleY(Number());
        else if (word == "vf")
            lines_.back().height += DialogScaleY(kFieldGap);
        else if (word == "p")
            runs_.back().width += DialogScaleHalfX(Number());
        else if (word == "pb")
            LeaveRoomForBar();
        else
            return false;
        return true;
    }

    bool ObeyPart(std::string_view word) {
        if (word == "hl")
            BeginRegion();
        else if (word == "hlx")
            EndRegion();
        else if (word == "frbegin" || word == "frend")
            AddCorner(word == "frend");
        else if (word == "reptext")
            AddTextBox();
        else if (word == "a")
            AddCheckBox();
        else if (word == "f")
            AddEditField();
        else
            return false;
        return true;
    }

    void SetColour(int number) {
        const bool known = number >= 0 && number < kit::kColourCount;
        style_.colour = static_cast<Colour>(known ? number : 0);
    }

    void AddTabStop(int stop) {
        if (tabStops_.size() < kMaxTabStops) tabStops_.push_back(stop);
    }

    void Tab(bool fromMiddle) {
        if (nextTab_ >= tabStops_.size()) InternalError();
        EndRun();
        runs_.push_back({lines_.size() - 1, tabStops_[nextTab_++] + (fromMiddle ? 0 : margin_), fromMiddle});
    }

    void LeaveRoomForBar() {
        runs_.back().width += 2 * DialogScaleHalfX(Number());
        RaiseLine(DialogScaleHalfY(NextNumber()));
    }

    void BeginRegion() {
        if (region_ != kNoRegion) InternalError();
        region_ = NumberIn(0, kRegions - 1);
        page_.regions_.set(region_);
    }

    void EndRegion() {
        if (std::exchange(region_, kNoRegion) == kNoRegion) InternalError();
    }

    void AddCorner(bool isEnd) {
        Corner corner{runs_.size() - 1, NumberIn(0, kFrames - 1), isEnd, {runs_.back().width, 0}};
        if (Skip(',')) corner.at.x += DialogScaleX(Number());
        if (Skip(',')) corner.at.y += DialogScaleY(Number());
        corners_.push_back(corner);
    }

    // The items.

    void RaiseLine(int height) { lines_.back().height = std::max(lines_.back().height, height); }

    CoachItem& AddItem(Kind kind, Size size, Alignment alignment = Alignment::Left) {
        int& x = runs_.back().width;
        const Rect box = Rect::At({x - kit::LeftPart(size.width, alignment), 0}, size);
        x = box.right + 1;
        RaiseLine(size.height);
        runOfItem_.push_back(runs_.size() - 1);
        return page_.items_.emplace_back(kind, box, style_.TextFont(), style_.colour, style_.underline,
                                         region_);
    }

    void AddText(std::string_view text) {
        const Font font = style_.TextFont();
        AddItem(Kind::Text, {kit::TextWidth(font, text), kit::TextHeight(font)}).text = text;
        lines_.back().descent = std::max(lines_.back().descent, Descent(font));
    }

    void AddCheckBox() {
        Require('"');
        const std::string_view caption = Take(rest_.find('"'));
        Require('"');
        const int width = kit::TextWidth(style_.TextFont(), caption) + kCheckMark.width;
        AddItem(Kind::CheckBox, {width, kCheckMark.height}).text = caption;
    }

    void AddEditField() {
        const int length = Number();
        const bool hasWidth = Skip(',');
        const int width =
            hasWidth ? DialogScaleHalfX(Number()) : length * kit::TextWidth(style_.TextFont(), "M");
        const auto alignment = AlignmentOf(hasWidth && Skip(',') ? TakeLetter() : 'r');
        if (!alignment) InternalError();
        AddItem(Kind::EditField, {width, FieldHeight()}, *alignment).maxLength = length;
    }

    void AddTextBox() {
        const int height = Number() * kit::TextHeight(style_.TextFont());
        const int width = DialogScaleX(NextNumber());
        Require(',');
        const auto alignment = AlignmentOf(static_cast<char>(std::tolower(TakeLetter())));
        const Size margin =
            Skip(',') ? Size{DialogScaleHalfX(Number()), DialogScaleHalfY(NextNumber())} : Size{};
        const Size size{width + 2 * margin.width, height + 2 * margin.height};
        AddItem(Kind::TextBox, size, alignment.value_or(Alignment::Left)).margin = margin;
    }

    // Lines and runs.

    void BeginLine() {
        lines_.push_back({.top = page_.extent_.height});
        runs_.push_back({lines_.size() - 1, margin_});
        nextTab_ = 0;
    }

    void EndLine() {
        EndRun();
        page_.extent_.height += lines_.back().height;
    }

    void EndRun() {
        Run& run = runs_.back();
        run.left = run.anchor - kit::LeftPart(run.width, style_.alignment);
        const int right = run.left + run.width;
        const int needed = run.fromMiddle ? 2 * std::max(right, -run.left) : right;
        page_.extent_.width = std::max(page_.extent_.width, needed);
    }

    Point OriginOf(const Run& run) const {
        return {run.left + (run.fromMiddle ? page_.extent_.width / 2 : 0), lines_[run.line].top};
    }

    void PlaceAll() {
        for (std::size_t index = 0; index < page_.items_.size(); ++index) {
            CoachItem& item = page_.items_[index];
            const Run& run = runs_[runOfItem_[index]];
            const Line& line = lines_[run.line];
            const int toBaseline = line.height - line.descent - kit::TextAscent(item.font);
            item.box = item.box.Moved(OriginOf(run)).Moved(0, item.kind == Kind::Text ? toBaseline : 0);
        }
        for (const Corner& corner : corners_) {
            const Run& run = runs_[corner.run];
            const Point at = OriginOf(run) + corner.at;
            Rect& frame = page_.frames_.at(corner.frame);
            frame = corner.isEnd ? Rect{frame.left, frame.top, at.x, at.y + lines_[run.line].height}
                                 : Rect{at.x, at.y, frame.right, frame.bottom};
        }
    }

    TCoachFormat& page_;
    std::string_view rest_;
    Style style_;
    int margin_ = 0;
    int region_ = kNoRegion;
    std::vector<int> tabStops_;
    std::size_t nextTab_ = 0;
    std::vector<Line> lines_;
    std::vector<Run> runs_;
    std::vector<std::size_t> runOfItem_;
    std::vector<Corner> corners_;
};

TCoachFormat::TCoachFormat(std::string_view text, int minimumWidth) : extent_{minimumWidth, 0} {
    Reader(*this, text).Read();
}

const CoachItem* TCoachFormat::TextBox() const {
    const auto found = std::ranges::find(items_, CoachItem::Kind::TextBox, &CoachItem::kind);
    return found == items_.end() ? nullptr : &*found;
}

std::vector<std::string> TCoachFormat::WrapText(std::string_view text, const Font& font, int width) {
    constexpr std::string_view kBlanks = " \t\n";
    const auto fits = [&](std::string_view line) { return kit::TextWidth(font, line) <= width; };

    std::vector<std::string> lines;
    for (std::size_t start = 0; (start = text.find_first_not_of(kBlanks)) != std::string_view::npos;) {
        const bool newParagraph =
            lines.empty() || text.substr(0, start).find("\n\n") != std::string_view::npos;
        text.remove_prefix(start);
        std::string_view word = text.substr(0, text.find_first_of(kBlanks));
        if (!newParagraph && fits(lines.back() + ' ' + std::string(word))) {
            lines.back().append(" ").append(word);
        } else {
            while (word.size() > 1 && !fits(word)) word.remove_suffix(1);
            lines.emplace_back(word);
        }
        text.remove_prefix(word.size());
    }
    return lines;
}

}  // namespace hv
