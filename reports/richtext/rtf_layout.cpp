/*
 * Turns one paragraph of rich text after another into text and rules on a device.
 * `LayoutParagraph` takes tokens until the text is empty: characters gather in `run_`, and a tab,
 * a font change or a new line first has `FlushLine` cut, place and draw that run. `state` carries
 * position, tabs and borders over to the next paragraph, so paragraphs must come in document
 * order. `frame` must be set beforehand, as its default range of heights draws nothing. New lines
 * and spacing words ask `CheckRoom`, which starts a new page in the body when too little is left.
 */
#include "reports/richtext/rtf_layout.h"

#include <algorithm>
#include <utility>

#include "texts/controls.h"
#include "texts/scheduler.h"

namespace hv {
namespace {

using kit::Alignment;

constexpr char kNextDayMark = '\xBB';
constexpr std::size_t kLongestRun = 255;
constexpr int kLineGap = 10;
constexpr int kThinRule = 20;
constexpr int kHeavyBorder = 45;

// The fonts of a schedule report's header.
constexpr int kTitleFont = 0;
constexpr int kValueFont = 1;
constexpr int kLabelFont = 3;

// The thickness drawn, 20 or 40 twips. `BorderWidth` gives the room kept for a border, which heavy
// borders raise to 45 or 90 while the rule stays the same.
int RuleThickness(const tRTFBorders& borders) {
    return borders.thick ? 2 * kThinRule : kThinRule;
}

}  // namespace

// Each slot is measured once here, so the device must be able to measure when the layout is made.
TRTFLayout::TRTFLayout(TRTFWindow& device, tReportHeading heading, const tRTFLook& look)
    : device_(device), heading_(std::move(heading)), look_(look), bodyWidth_(look.Scale(kReportBodyWidth)) {
    for (int slot = 0; slot < kReportFontCount; ++slot) {
        device.SelectFont(slot);
        metrics_[slot] = {device.LineHeight() + kLineGap, device.Descent()};
    }
    device.SelectFont(kDefaultReportFont);
}

const TRTFLayout::FontMetrics& TRTFLayout::Metrics(int slot) const {
    if (slot >= kReportFontCount) RefuseTemplate();
    return metrics_[slot];
}

int TRTFLayout::TallerFont(int paragraphFont, int slot) const {
    return Metrics(slot).height > Metrics(paragraphFont).height ? slot : paragraphFont;
}

int TRTFLayout::WidthIn(int slot, std::string_view text) {
    device_.SelectFont(slot);
    return device_.TextWidth(text);
}

int TRTFLayout::BorderWidth(const tRTFBorders& borders) const {
    return (look_.heavyBorders ? kHeavyBorder : kThinRule) * (borders.thick ? 2 : 1);
}

void TRTFLayout::LayoutParagraph(std::string_view text, int paragraphFont, const tRTFBorders& borders,
                                 RTFZone zone) {
    // These are set before `CheckRoom`, because `ParagraphHeight` and a page break read them.
    paragraphFont_ = paragraphFont;
    paragraphBorders_ = borders;
    inBody_ = zone == RTFZone::Body;

    // The line before has left room for one of its own height, and this one may be taller.
    CheckRoom(ParagraphHeight());
    // A left border only indents text that starts at the margin, by 22 for a thin one. Text that
    // goes on after an earlier run keeps its place.
    if (state.anchor.x == 0 && borders.left) state.anchor.x = BorderWidth(borders) + 2;
    SetLineTop(borders);

    while (!text.empty()) {
        const tRTFToken token = TakeToken(text);
        token.word == RTFWord::Text ? AddChar(token.character) : DoControlWord(token);
    }
    // The text may end without a control word, and a run left over would be joined to the next
    // paragraph's.
    FlushLine();
}

void TRTFLayout::AddChar(char character) {
    // What follows the 255th character of a run is dropped.
    if (run_.size() < kLongestRun) run_ += character;
}

// The words of the first switch leave the run open, so the text on both sides of a brace or border
// word is one run; only its two tab words flush for themselves. For all others the run is drawn
// first, with the font and at the place that were in force when it was read.
void TRTFLayout::DoControlWord(const tRTFToken& token) {
    using enum RTFWord;
    switch (token.word) {
        case Brace:
        case Header:
        case HeaderEnd:
        case Footer:
        case FooterEnd: return;
        case PageNumber:
            for (const char digit : std::to_string(frame.pageNumber)) AddChar(digit);
            return;
        case Box:
        case BorderTop:
        case BorderLeft:
        case BorderBottom:
        case BorderRight:
        case BorderSingle:
        case BorderDouble:
        case BorderThick: return state.borders.Apply(token.word);
        case HeaderTabs: return SetHeaderTabs();
        case ScheduleTabs: return SetScheduleTabs(token.parameter);
        default: FlushLine();
    }

    const int amount = token.parameter;
    switch (token.word) {
        case AdjustBase:
            state.y += token.negative ? -amount : amount;
            state.baseline += token.negative ? -amount : amount;
            break;
        case BodyWidth: bodyWidth_ = look_.Scale(amount); break;
        // Holds until `FlushLine` has placed a run, which makes the text visible again.
        case Invisible: state.visible = AtPageTop(); break;
        case Font: state.font = amount; break;
        case Defaults:
            state.ruler = {};
            state.borders = {};
            state.font = kDefaultReportFont;
            break;
        case Paragraph: NewLine(); break;
        case KeepLines: KeepTogether(amount); break;
        case Page:
            DrawBottomBorder();
            if (inBody_) PageBreak();
            break;
        case PageIf:
            DrawBottomBorder();
            CheckRoom(amount);
            break;
        // With "-" the baseline stays, so the present line is drawn where it was and only later
        // lines start from the raised `y`.
        case LineSpacing: token.negative ? void(state.y -= amount) : SetLineSpacing(amount); break;
        case Space:
            // A page break uses up the space, so a page does not begin with it.
            if (!CheckRoom(amount) && !AtPageTop()) state.y += amount;
            break;
        default: DoRulerWord(token);
    }
}

void TRTFLayout::DoRulerWord(const tRTFToken& token) {
    TTabRuler& ruler = state.ruler;
    const int x = look_.Scale(token.parameter);
    switch (token.word) {
        case RTFWord::Tab:
            // The anchor is at the end of the run before, which is where a dot leader begins.
            state.leaderStart = state.anchor.x;
            state.anchor = ruler.NextStop(state.anchor.x);
            break;
        case RTFWord::DotLeader: ruler.PendingStop().leader = true; break;
        case RTFWord::CentredTab: ruler.PendingStop().alignment = Alignment::Centre; break;
        case RTFWord::RightTab: ruler.PendingStop().alignment = Alignment::Right; break;
        case RTFWord::TabStop: ruler.AddStop(x); break;
        case RTFWord::LeftLimit: ruler.AddLeftLimit(x); break;
        case RTFWord::RightLimit: ruler.AddRightLimit(x); break;
        default: break;
    }
}

void TRTFLayout::SetHeaderTabs() {
    constexpr int kLastColumn = 7200;
    constexpr int kLabelGap = 180;
    // The open run must still be cut by the old stops.
    FlushLine();
    const int values =
        std::max(WidthIn(state.font, heading_.jobTitle), WidthIn(state.font, heading_.workGroup));
    // The column stands as far right as the wider value allows, but not past 7200. With a body of
    // 9360 and a value 1500 wide, 7860 becomes 7200, and the label ends at 7020.
    state.ruler.AddLabelledStop(std::min(bodyWidth_ - values, kLastColumn), kLabelGap);
}

// The line is: title, label and name of the schedule, label and name of the work group or job title.
void TRTFLayout::SetScheduleTabs(int variant) {
    constexpr int kLastColumn = 8640;
    constexpr int kGap = TTabRuler::kGap;
    constexpr int kPairGaps = 3 * kGap;

    FlushLine();
    // The second form repeats the column that `\txsched 1` found earlier in the same layout, and
    // is refused without it.
    if (variant == 2 && scheduleColumn_) return state.ruler.AddLabelledStop(*scheduleColumn_);
    if (variant != 1) RefuseTemplate();

    const int title = WidthIn(kTitleFont, heading_.title);
    const int schedule = WidthIn(kValueFont, heading_.schedule);
    const int value =
        std::max(WidthIn(kValueFont, heading_.jobTitle), WidthIn(kValueFont, heading_.workGroup));
    device_.SelectFont(kLabelFont);
    const int scheduleLabel = device_.LabelWidth(Msg::ScheduleFilterCaption);
    const int label =
        std::max(device_.LabelWidth(Msg::JobTitleCaption), device_.LabelWidth(Msg::WorkGroupCaption));

    // Reckoned from the right: the wider value ends at the body's edge, and `first` leaves room
    // for the schedule's name and the next label. `spare` is what stays free between the title and
    // the schedule's label.
    int second = bodyWidth_ - value;
    int first = second - label - schedule - kPairGaps;
    const int spare = first - scheduleLabel - title - kPairGaps;
    if (spare <= 0) {
        // Too little room: the first pair goes right by the whole shortage and the second by half
        // of it. With a `spare` of -200 they move by 200 and 100.
        first = title + scheduleLabel + kPairGaps;
        second = first + schedule + label + kPairGaps + spare / 2;
    } else {
        // The second column is drawn back to the last one allowed if the spare room covers that,
        // and the first pair is then centred in what remains. With a `spare` of 600 and an
        // `excess` of 200, `second` moves left by 200 and `first` by 400.
        const int excess = second - look_.Scale(kLastColumn);
        const int shift = excess > 0 && excess < spare ? excess : 0;
        second -= shift;
        first -= shift + (spare - shift) / 2;
    }

    state.ruler.AddLabelledStop(first);
    // Keeps the schedule's name one gap away from the label, which ends a gap before `second`.
    state.ruler.AddRightLimit(second - label - 2 * kGap);
    state.ruler.AddLabelledStop(second);
    scheduleColumn_ = second;
}

void TRTFLayout::FlushLine() {
    // Hard blanks survive this, as they become plain ones only afterwards.
    run_.erase(run_.find_last_not_of(' ') + 1);
    if (run_.empty()) return;

    std::ranges::replace(run_, kHardBlank, ' ');
    if (run_.find_first_not_of(' ') != std::string::npos) {
        if (const auto mark = run_.find(kNextDayMark); mark != std::string::npos) run_[mark] = '>';
        device_.SelectFont(state.font);
        // Trimming comes first, so that the start is reckoned from the width that is left.
        const int width = TrimRun();
        const int start = state.anchor.x - kit::LeftPart(width, state.anchor.alignment);
        DrawRun(start);
        state.anchor.x = start + width;
        state.visible = true;
    }
    // Further text follows on the right, left-aligned and without a leader. A run of hard blanks
    // alone also ends up here, without having moved the anchor.
    state.anchor = {.x = state.anchor.x};
    run_.clear();
}

// Drops characters from the end of `run_` until it fits, and returns its width. A centred run
// reaches equally far both ways, so its narrower side counts twice: with 300 on the left and 500
// on the right it may be 601 wide. If nothing fits, the run is empty, but `DrawRun` still draws
// its leader and top border.
int TRTFLayout::TrimRun() {
    const tTabStop& anchor = state.anchor;
    const int roomLeft = anchor.x - state.ruler.LeftBound(anchor.x);
    const int roomRight = state.ruler.RightBound(anchor.x, bodyWidth_) - anchor.x;
    const int room = anchor.alignment == Alignment::Left    ? roomRight
                     : anchor.alignment == Alignment::Right ? roomLeft
                                                            : 2 * std::min(roomLeft, roomRight) + 1;
    for (; !run_.empty(); run_.pop_back())
        if (const int width = device_.TextWidth(run_); width <= room) return width;
    return 0;
}

void TRTFLayout::DrawRun(int start) {
    // The border is marked as drawn even when it is out of sight, so later runs do not draw it at
    // their own height.
    if (state.borders.top && !std::exchange(state.borders.topDrawn, true) && IsVisible(state.y))
        device_.DrawRule(0, bodyWidth_, state.y, RuleThickness(state.borders));

    // After `\space` the baseline can lie above `y`, hence the lesser of the two.
    if (std::min(state.y, state.baseline) < frame.visibleTop || state.baseline > frame.visibleBottom) return;
    if (state.anchor.leader) DrawLeader(state.leaderStart, start);
    if (state.visible && !run_.empty()) device_.DrawText(start, state.baseline, run_);
}

// The dots stand on a grid, so that those of one line are under those of the line above.
void TRTFLayout::DrawLeader(int from, int to) {
    constexpr std::string_view kPattern = ". ";
    constexpr int kClearance = 60;
    const int step = device_.TextWidth(kPattern);
    // The grid is every multiple of `step`, plus the clearance. With a step of 70, leaders from
    // 1000 and from 1040 both start at 1110.
    const int start = from + step + kClearance - from % step;
    std::string dots;
    for (int count = (to - kClearance - start) / step; count > 0; --count) dots += kPattern;
    if (!dots.empty()) device_.DrawText(start, state.baseline, dots);
}

// Must be called before `y` moves on, since the rule is placed below the present line.
void TRTFLayout::DrawBottomBorder() {
    if (!state.borders.bottom || !IsVisible(state.y)) return;
    const int thickness = RuleThickness(state.borders);
    const int drop = ParagraphHeight() + kLineGap + (state.borders.top ? thickness : 0);
    device_.DrawRule(0, bodyWidth_, state.y + drop, thickness);
}

void TRTFLayout::SetLineTop(const tRTFBorders& borders) {
    state.baseline = state.y + ParagraphHeight() - Metrics(paragraphFont_).descent;
    if (borders.top) state.baseline += BorderWidth(borders);
}

void TRTFLayout::NewLine() {
    DrawBottomBorder();
    const tRTFBorders& borders = state.borders;
    const int advance = ParagraphHeight() + (borders.top + borders.bottom) * BorderWidth(borders);
    state.anchor = {};
    // `y` is still the top of the old line, so the room must hold that line and the new one. After
    // a page break `y` is already right and must not advance again.
    if (!CheckRoom(ParagraphHeight() + advance)) state.y += advance;
    SetLineTop(borders);
}

void TRTFLayout::SetLineSpacing(int printedHeight) {
    const int height = printedHeight * look_.spacingPercent / 100;
    if (CheckRoom(height) || AtPageTop()) return;
    // The extra height goes above the text: `\sl 400` moves a line of 250 down by 150.
    state.y += height - ParagraphHeight();
    SetLineTop(paragraphBorders_);
}

void TRTFLayout::KeepTogether(int count) {
    DrawBottomBorder();
    // Reckoned in 64 bits, as a count of up to a million could overflow an `int`.
    const DocumentY needed = DocumentY{count} * ParagraphHeight();
    // Lines that would not fit on an empty page either cause no break.
    if (needed <= device_.PageLength() - frame.headerHeight - frame.footerHeight) CheckRoom(needed);
}

bool TRTFLayout::AtPageTop() const {
    return inBody_ && state.y % device_.PageLength() == frame.headerHeight;
}

bool TRTFLayout::CheckRoom(DocumentY needed) {
    const int length = device_.PageLength();
    // With a page of 15840, a footer of 900 and `y` 14000 into the page, 940 remain: a need of 940
    // stays, and 941 breaks the page.
    if (!inBody_ || needed <= length - state.y % length - frame.footerHeight) return false;
    PageBreak();
    return true;
}

void TRTFLayout::PageBreak() {
    const int length = device_.PageLength();
    state.anchor = {};
    // The division drops what is used of the present page. From 29840, with pages of 15840 and a
    // header of 700, this leads to 32380.
    state.y = (state.y / length + 1) * length + frame.headerHeight;
    SetLineTop(paragraphBorders_);
}

}  // namespace hv
