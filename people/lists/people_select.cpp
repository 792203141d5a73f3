/*
 * Lays four labelled controls out in two columns and reads them as one tPeopleFilter. A menu
 * choice, a search field that loses the focus and a pause in typing there end in changed_, which
 * passes no values, so its receiver has to ask Selection(). Change notes take another path: Notify
 * lets the menus refresh first and then decides whether changed_ is due.
 */
#include "people/lists/people_select.h"

#include <utility>

#include "core/db/filter.h"
#include "core/services/messages.h"
#include "texts/controls.h"
#include "texts/people_lists.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kCaptionHeight = 16;
constexpr int kGap = 4;
constexpr int kControlWidth = metrics::kNameWidth + metrics::kScrollBarWidth;
constexpr int kLabelPadding = 2 * metrics::kTextMargin;

/// A field that also reports its text when the user pauses in typing.
class TSearchField : public TString {
public:
    TSearchField()
        : TString(Rect::At(0, 0, kControlWidth, metrics::kComboHeight), 0,
                  decltype(tListInfoData::searchText)::kMaxLength) {}

protected:
    void OnTextChanged() override { StartTimer(kPauseTimer, kPauseMilliseconds); }

    // Stopping the timer first gives one report for one pause. The event has the type of a lost
    // focus, so the strip handles both alike. A field without the focus sends nothing here, as
    // leaving it is reported separately.
    void OnTimer(int /*id*/) override {
        StopTimer(kPauseTimer);
        if (HasFocus()) Parent()->Event({.type = EV_STRING_LOST_FOCUS, .code = Id()});
    }

private:
    static constexpr int kPauseTimer = 1;
    static constexpr int kPauseMilliseconds = 2000;
};

void ShowCode(TLabelMenu& menu, CodeId code) {
    if (!menu.SetValue(code)) menu.SetValue(kNoCode);
}

}  // namespace

TPeopleSelect::TPeopleSelect(std::function<void()> changed)
    : changed_(std::move(changed)),
      group_(AddMenu(LBL_GROUP, TFilter::kGroupControl)),
      scheduleType_(AddMenu(LBL_LIMCODE, TFilter::kScheduleTypeControl)),
      title_(AddMenu(LBL_TITLE, TFilter::kTitleControl)),
      search_(Add<TSearchField>()) {
    Pen().SetPalette(PAL_PANEL);
    Pen().SetFont(kNormalFont);
    SetFrame(Relief::Sunken, FRAME_ALL);
    // Measured after SetFont, since the widths depend on the font. The wider caption of a column
    // sets the room for both its labels.
    leftLabelWidth_ = Pen().MaxTextWidth({Msg::WorkGroupCaption, Msg::ScheduleTypeCaption}) + kLabelPadding;
    rightLabelWidth_ = Pen().MaxTextWidth({Msg::JobTitleCaption, Msg::NotesSearchCaption}) + kLabelPadding;

    // With labels 80 wide and controls 150 wide, the first column starts at 5, its controls at 85,
    // and middle is 235; the second column's labels then start at 239.
    const int middle = PlaceColumn(1 + kGap, leftLabelWidth_, group_, scheduleType_);
    const int right = PlaceColumn(middle + kGap, rightLabelWidth_, title_, search_);
    SizeTo(right + kGap + 1, search_.Bounds().bottom + 1 + kGap + 1);
}

TLabelMenu& TPeopleSelect::AddMenu(LabelKind kind, int command) {
    return Add<TLabelMenu>(0, 0, kind, command, WithAll::Yes, kNoCode, kControlWidth);
}

int TPeopleSelect::PlaceColumn(int left, int labelWidth, kit::Object& upper, kit::Object& lower) {
    upper.MoveTo(left + labelWidth, 1 + kCaptionHeight + kGap);
    lower.MoveTo(left + labelWidth, upper.Bounds().bottom + 1 + kGap);
    return upper.Bounds().right + 1;
}

tPeopleFilter TPeopleSelect::Selection() const {
    return {.group = group_.Code(),
            .title = title_.Code(),
            .scheduleType = scheduleType_.Code(),
            .notesText = search_.Text()};
}

void TPeopleSelect::SetSelection(const tPeopleFilter& selection) {
    ShowCode(group_, selection.group);
    ShowCode(title_, selection.title);
    ShowCode(scheduleType_, selection.scheduleType);
    search_.SetText(selection.notesText);
}

void TPeopleSelect::Notify(const ChangeNote& note) {
    // A refresh can replace a chosen code, so the selection is compared before and after; a note
    // that leaves it alone causes no call.
    const tPeopleFilter before = Selection();
    for (TLabelMenu* menu : {&group_, &scheduleType_, &title_}) menu->Refresh(note);
    if (Selection() != before) changed_();
}

void TPeopleSelect::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().DrawRaisedLabel(Rect::At(0, 0, Pen().DrawWidth(), kCaptionHeight),
                          MessageText(Msg::PeopleSelectCaption), false);
    DrawLabel(Msg::WorkGroupCaption, leftLabelWidth_, group_);
    DrawLabel(Msg::ScheduleTypeCaption, leftLabelWidth_, scheduleType_);
    DrawLabel(Msg::JobTitleCaption, rightLabelWidth_, title_);
    DrawLabel(Msg::NotesSearchCaption, rightLabelWidth_, search_);
}

void TPeopleSelect::DrawLabel(MessageId text, int width, const kit::Object& control) {
    // Both edges belong to the box: for a control at 85 and a width of 80 it runs from 5 to 84,
    // right up to the control.
    const Rect beside = Pen().RemoveMargins(control.Bounds());
    Pen().DrawSunkenLabel({beside.left - width, beside.top, beside.left - 1, beside.bottom},
                          MessageText(text), Alignment::Centre);
}

}  // namespace hv
