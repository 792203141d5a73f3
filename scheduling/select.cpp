/*
 * Shows the parts of a filter as five captioned menus. One table ties each row to its caption, its
 * command and its field in `TFilter`, and the other methods go through the rows by index. Choices
 * made in the menus are passed on to the parent, and `SetValues` puts a filter into them.
 */
#include "scheduling/select.h"

#include "core/services/messages.h"
#include "texts/controls.h"
#include "texts/find_schedule.h"
#include "texts/scheduler.h"
#include "ui/controls/label_menu.h"
#include "ui/controls/people_menu.h"

namespace hv {
namespace {

constexpr int kMargin = 5;

struct Row {
    MessageId caption;
    TFilter::Control command;
    TFilter::Part part;
    std::int16_t TFilter::*field;
    LabelKind codes = LBL_TITLE;
};

// The rows must stand in the order of `Menus()`: the four code menus, then people. The last row
// leaves `codes` at its default, which is not read, as the constructor's loop ends before it.
constexpr std::array<Row, TSelect::kRows> kMenuRows{{
    {Msg::ScheduleFilterCaption, TFilter::kScheduleControl, TFilter::kSchedule, &TFilter::schedule,
     LBL_SCHED},
    {Msg::WorkGroupCaption, TFilter::kGroupControl, TFilter::kGroup, &TFilter::group, LBL_GROUP},
    {Msg::ScheduleTypeCaption, TFilter::kScheduleTypeControl, TFilter::kScheduleType, &TFilter::scheduleType,
     LBL_LIMCODE},
    {Msg::JobTitleCaption, TFilter::kTitleControl, TFilter::kTitle, &TFilter::title, LBL_TITLE},
    {Msg::PeopleFilterCaption, TFilter::kPersonControl, TFilter::kPerson, &TFilter::person},
}};

}  // namespace

TSelect::TSelect() {
    Pen().SetPalette(PAL_PANEL);
    Pen().SetFont(kNormalFont);
    SetFrame(Relief::Sunken, FRAME_ALL);
    for (std::size_t row = 0; row < codes_.size(); ++row)
        codes_[row] = &Add<TLabelMenu>(0, 0, kMenuRows[row].codes, kMenuRows[row].command, WithAll::Yes,
                                       kNoCode, metrics::kNameListWidth);
    people_ = &Add<TPeopleMenu>(0, 0, TFilter::kPersonControl, kNoList, PEOPLE_MENU_WITH_ALL,
                                metrics::kNameListWidth);
}

std::array<TComboBox*, TSelect::kRows> TSelect::Menus() const {
    return {codes_[0], codes_[1], codes_[2], codes_[3], people_};
}

void TSelect::SetValues(const TFilter& filter, unsigned usedParts) {
    // For a single person, group and title have nothing left to narrow down, so their menus are
    // disabled. They still show their values.
    if (filter.IsSinglePerson()) usedParts &= ~(TFilter::kGroup | TFilter::kTitle);
    for (int row = 0; row < kRows; ++row) {
        Menus()[row]->SetValue(filter.*kMenuRows[row].field);
        Menus()[row]->SetEnabled((usedParts & kMenuRows[row].part) != 0);
    }
}

void TSelect::ControlCommand(int value, kit::Object* control) {
    SendControlCommand(*Parent(), value, control);
}

void TSelect::Notify(const ChangeNote& note) {
    for (TLabelMenu* menu : codes_) menu->Refresh(note);
    people_->Refresh(note);
}

Rect TSelect::CaptionRect(int row) const {
    const int spare = Pen().DrawHeight() - kHeadingHeight - kRows * metrics::kComboHeight;
    // Shares the spare height among six gaps, above, between and below the rows. With 60 pixels to
    // spare, row 0 has 10 above it and row 1 has 20 in all. Multiplying before dividing keeps
    // rounding errors from adding up.
    const int top = kHeadingHeight + row * metrics::kComboHeight + (row + 1) * spare / (kRows + 1);
    // One caption sets the width for all rows, so the menus line up.
    const int width = Pen().PaddedTextWidth(MessageText(Msg::ScheduleTypeCaption));
    return Rect::At(kMargin, top, width, metrics::kComboHeight);
}

void TSelect::OnSize() {
    for (int row = 0; row < kRows; ++row) {
        // `CaptionRect` is in drawing coordinates, so the margins are added to place the child
        // menus.
        const Rect caption = Pen().AddMargins(CaptionRect(row));
        const int left = caption.right + kMargin;
        Menus()[row]->SetBounds(left, caption.top, Pen().DrawWidth() - kMargin - left, caption.Height());
    }
    Invalidate();
}

void TSelect::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().DrawHeadedFrame(kHeadingHeight, MessageText(Msg::CriteriaHeading));
    for (int row = 0; row < kRows; ++row)
        Pen().DrawSunkenLabel(CaptionRect(row), MessageText(kMenuRows[row].caption), Alignment::Left);
}

}  // namespace hv
