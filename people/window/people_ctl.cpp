/*
 * Builds the bar and reports what its controls send to the parent window, which does the work. The
 * bar does not decide who is shown: the window passes in its state, the name and which directions
 * are open. While a step button is held, the window changes the name alone and asks the bar
 * whether the button is still down.
 */
#include "people/window/people_ctl.h"

#include "core/db/store.h"
#include "core/services/messages.h"
#include "people/window/name_scroll.h"
#include "texts/controls.h"
#include "texts/people_window.h"
#include "ui/controls/button.h"
#include "ui/controls/control_support.h"
#include "ui/controls/label_menu.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kTop = (TPeopleCtl::kHeight - metrics::kControlHeight) / 2;
constexpr int kMargin = 5;
constexpr int kGap = 3;
constexpr int kEndButtonWidth = 22;
constexpr int kStepButtonWidth = 20;
constexpr int kToolWidth = 30;

int After(const kit::Object& control, int gap = 0) {
    // Gives the first free position past a control. A right bound of 119 and a gap of 3 put the
    // next one at 123.
    return control.Bounds().right + 1 + gap;
}

}  // namespace

TPeopleCtl::TPeopleCtl(int width) : TView(Rect::At(0, 0, width, kHeight)) {
    Pen().SetPalette(PAL_TAB);
    group_ = &Add<TLabelMenu>(CaptionBox().right + kMargin, kTop, LBL_GROUP, kGroup, WithAll::Yes, kNoCode,
                              metrics::kNameListWidth);
    first_ = &AddButton(After(*group_, 5 * kMargin), kEndButtonWidth, kFirst, {"LEFT_END", "GRAY_LEFT_END"},
                        Msg::FirstPersonTip);
    previous_ = &AddButton(After(*first_), kStepButtonWidth, kPrevious, {"LEFT", "GRAY_LEFT"},
                           Msg::PreviousPersonTip);
    name_ = &Add<TNameScroll>(After(*previous_, kGap), kTop);
    next_ =
        &AddButton(After(*name_, kGap), kStepButtonWidth, kNext, {"RIGHT", "GRAY_RIGHT"}, Msg::NextPersonTip);
    last_ = &AddButton(After(*next_), kEndButtonWidth, kLast, {"RIGHT_END", "GRAY_RIGHT_END"},
                       Msg::LastPersonTip);
    previous_->SetRepeat(Repeat::Accelerating);
    next_->SetRepeat(Repeat::Accelerating);

    // These two buttons are placed from the right end, with room for both and a margin. In a bar
    // 600 wide, New Person starts at 600 - 60 - 5 = 535.
    const TButton& newPerson = AddButton(width - 2 * kToolWidth - kMargin, kToolWidth, CMD_NEW_PERSON,
                                         {"NEW_PERSON"}, Msg::NewPersonTip);
    addShift_ = &AddButton(After(newPerson), kToolWidth, CMD_ADD_SHIFT, {"ADD_SHIFT", "GRAY_ADD_SHIFT"},
                           Msg::AddTypicalShiftTip);
}

TButton& TPeopleCtl::AddButton(int left, int width, int command, const ButtonPicture& picture,
                               MessageId tip) {
    auto& button = Add<TButton>(Rect::At(left, kTop, width, metrics::kControlHeight), command, picture);
    button.SetBalloonText(tip);
    return button;
}

Rect TPeopleCtl::CaptionBox() const {
    // The constructor and Paint both use this box, so the menu starts past the caption however
    // wide its text is.
    return Rect::At(kMargin, kTop, Pen().PaddedTextWidth(MessageText(Msg::WorkGroupCaption)),
                    metrics::kControlHeight);
}

CodeId TPeopleCtl::Group() const {
    return group_->Code();
}

void TPeopleCtl::ShowState(const tPeopleState& state) {
    group_->SetValue(state.group);
    ShowName(state.person);
    addShift_->SetEnabled(state.tab == PeopleTab::Profile);
}

void TPeopleCtl::ShowName(PersonId person) {
    name_->ShowName(Store().NameOf(person));
}

void TPeopleCtl::EnableSteps(bool backwards, bool forwards) {
    // Enabling comes first, so that a button that turns gray can hand the focus to one of the others.
    for (const bool enabled : {true, false}) {
        // For the first of several people, backwards is false and forwards is true. The first pass
        // enables the next and last buttons, and the second then disables the first and previous
        // ones.
        if (backwards == enabled)
            for (TButton* button : {first_, previous_}) button->SetEnabled(enabled);
        if (forwards == enabled)
            for (TButton* button : {next_, last_}) button->SetEnabled(enabled);
    }
}

bool TPeopleCtl::IsStepping() const {
    // Just these two buttons were set to repeat, so they are the ones that can send a run of steps
    // while held.
    return previous_->IsHeld() || next_->IsHeld();
}

void TPeopleCtl::RefreshGroups(const ChangeNote& note) {
    group_->Refresh(note);
}

void TPeopleCtl::ControlCommand(int value, kit::Object* /*control*/) {
    // The value goes up unchanged, and the window tells control ids and command codes apart in one
    // switch.
    ReportToParent(*this, value);
}

void TPeopleCtl::Paint(const Rect& area) {
    TView::Paint(area);
    Pen().DrawSunkenLabel(CaptionBox(), MessageText(Msg::WorkGroupCaption), Alignment::Centre);
}

}  // namespace hv
