/*
 * Lays out a bar of two lines: the schedule menu, the date and a derived bar's own controls above,
 * and four people menus with captions below. A derived constructor adds its buttons and must call
 * AddPeopleMenus before the bar is sized, painted, notified or given a filter, as all of these use
 * the four menus. Choices are not handled here but go to the parent, and ShowFilter puts the
 * resulting values back into the menus.
 */
#include "scheduling/filter_bar.h"

#include <algorithm>

#include "core/services/messages.h"
#include "texts/controls.h"
#include "texts/scheduler.h"
#include "ui/controls/date_scroll.h"
#include "ui/controls/label_menu.h"
#include "ui/controls/people_menu.h"

namespace hv {
namespace {

using metrics::kControlHeight;

constexpr int kMenuWidth = metrics::kNameListWidth;
constexpr int kDividerY = kControlHeight + 6;
constexpr int kCaptionsY = kControlHeight + 10;
constexpr int kSecondLineY = 2 * kControlHeight + 12;

// Paint pairs these with the menus by index, so they must stay in the order of SecondLine.
constexpr std::array kCaptions{Msg::WorkGroupCaption, Msg::ScheduleTypeCaption, Msg::JobTitleCaption,
                               Msg::PeopleFilterCaption};

TLabelMenu& AddCodeMenu(TView& bar, LabelKind kind, TFilter::Control command) {
    // The position is provisional; the constructor or OnSize moves the menu to its place.
    return bar.Add<TLabelMenu>(0, 0, kind, command, WithAll::Yes, kNoCode, kMenuWidth);
}

}  // namespace

TFilterBar::TFilterBar()
    : schedule_(AddCodeMenu(*this, LBL_SCHED, TFilter::kScheduleControl)), date_(Add<TDateScroll>()) {
    Pen().SetPalette(PAL_TAB);
    Pen().SetFont(kNormalFont);
    // The caption's width is measured with the pen, so the font has to be set before this.
    schedule_.MoveTo(ScheduleCaptionRect().right + 1 + kMargin, kMargin);
}

TButton& TFilterBar::AddButton(int width, int command, const ButtonPicture& picture, MessageId tip) {
    TButton& button = Add<TButton>(ButtonRect(width), command, picture);
    button.SetBalloonText(tip);
    return button;
}

void TFilterBar::AddPeopleMenus() {
    group_ = &AddCodeMenu(*this, LBL_GROUP, TFilter::kGroupControl);
    scheduleType_ = &AddCodeMenu(*this, LBL_LIMCODE, TFilter::kScheduleTypeControl);
    title_ = &AddCodeMenu(*this, LBL_TITLE, TFilter::kTitleControl);
    people_ = &Add<TPeopleMenu>(0, 0, TFilter::kPersonControl, kNoList, PEOPLE_MENU_WITH_ALL, kMenuWidth);
    for (TComboBox* menu : SecondLine()) menu->SetGray();
}

std::array<TComboBox*, 4> TFilterBar::SecondLine() const {
    return {group_, scheduleType_, title_, people_};
}

kit::Object& TFilterBar::DateDisplay() {
    return date_;
}

DayNumber TFilterBar::Day() const {
    return date_.Day();
}

void TFilterBar::SetDay(DayNumber day) {
    // Setting the day that already shows does nothing.
    if (day != date_.Day()) date_.SetDay(day);
}

void TFilterBar::ShowFilter(const TFilter& filter) {
    schedule_.SetValue(filter.schedule);
    group_->SetValue(filter.group);
    scheduleType_->SetValue(filter.scheduleType);
    title_->SetValue(filter.title);
    people_->SetValue(filter.person);
    // A single person makes the group and title choices pointless, so they are disabled; the
    // schedule type stays open to choice.
    group_->SetEnabled(!filter.IsSinglePerson());
    title_->SetEnabled(!filter.IsSinglePerson());
}

void TFilterBar::ControlCommand(int value, kit::Object* control) {
    SendControlCommand(*Parent(), value, control);
}

void TFilterBar::Notify(const ChangeNote& note) {
    for (TLabelMenu* menu : {&schedule_, group_, scheduleType_, title_}) menu->Refresh(note);
    people_->Refresh(note);
}

Rect TFilterBar::ScheduleCaptionRect() const {
    const int width = Pen().PaddedTextWidth(MessageText(Msg::ScheduleFilterCaption));
    return Rect::At(kMargin, kMargin, width, metrics::kComboHeight);
}

void TFilterBar::OnSize() {
    const auto menus = SecondLine();
    const int count = menus.size();
    // Four menus need five margins. If the margin is 5 and the full menu width 150, a bar of 500
    // gives (500 - 25) / 4 = 118 for each, and a gap of (490 - 472) / 3 = 6.
    const int width = std::clamp((Width() - (count + 1) * kMargin) / count, kMenuWidth / 2, kMenuWidth);
    const int gap = std::max((Width() - 2 * kMargin - count * width) / (count - 1), kMargin);
    int x = kMargin;
    for (TComboBox* menu : menus) {
        menu->SetBounds(x, kSecondLineY, width, menu->Height());
        x += width + gap;
    }
    schedule_.SizeTo(width, schedule_.Height());
    // The captions are painted at the menus' bounds, so they must be drawn again once the menus
    // have moved.
    Invalidate();
}

void TFilterBar::PlaceFirstLine(std::initializer_list<std::initializer_list<kit::Object*>> groups) {
    // Relies on the schedule menu having its final width, so a derived OnSize calls the base one
    // first.
    int x = schedule_.Bounds().right + 1;
    int spare = Width() - kMargin - x;
    for (const auto& group : groups)
        for (const kit::Object* control : group) spare -= control->Width();

    // The room left over is shared out before the groups, while controls within a group touch: 90
    // spare pixels and two groups give 45 before each. In a narrow bar the gap stops at the
    // margin, and the last controls may pass the right edge.
    const int gap = std::max(spare / static_cast<int>(groups.size()), kMargin);
    for (const auto& group : groups) {
        x += gap;
        for (kit::Object* control : group) {
            control->MoveTo(x, kMargin);
            x += control->Width();
        }
    }
}

void TFilterBar::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().DrawSunkenLabel(ScheduleCaptionRect(), MessageText(Msg::ScheduleFilterCaption), Alignment::Centre);
    Pen().DrawLine(0, kDividerY, Width() - 1, kDividerY);

    const auto menus = SecondLine();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const Rect caption = Rect::At(menus[i]->Bounds().left, kCaptionsY, menus[i]->Width(), kControlHeight);
        Pen().DrawSunkenLabel(caption, MessageText(kCaptions[i]), Alignment::Centre);
    }
}

}  // namespace hv
