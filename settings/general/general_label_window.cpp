/*
 * Lets the user pick one of five code lists with a radio button and edit it in the label editor
 * below. The table kLists ties each list to its control and its place, and the constructor, the
 * command handler and the remembered choice all work from it. The current list is held in the
 * command object, which the panel and its editor share, so it must stay alive while they are in
 * use.
 */
#include "settings/general/general_label_window.h"

#include "commands/label_edit_cmd.h"
#include "core/db/tables/label_table.h"
#include "core/services/config.h"
#include "core/services/messages.h"
#include "settings/codes/label_window.h"
#include "texts/settings.h"
#include "ui/controls/radio.h"

namespace hv {
namespace {

constexpr int kPadding = 12;
constexpr int kRowPitch = 21;
constexpr int kSectionWidth = (TGeneralLabelWindow::kWidth - 3 * kPadding) / 2;
constexpr Rect kLeftSection =
    Rect::At(kPadding, TSettingsPanel::kCaptionHeight + 16, kSectionWidth, 3 * kRowPitch + 16);
constexpr Rect kRightSection = kLeftSection.Moved(kSectionWidth + kPadding, 0);

struct tListChoice {
    LabelKind kind;
    int control;
    Rect section;
    int row;
};

constexpr tListChoice kLists[] = {
    {LBL_GROUP, 3100, kLeftSection, 0},    {LBL_SCHED, 2195, kLeftSection, 1},
    {LBL_TITLE, 3105, kLeftSection, 2},    {LBL_ATTCODE, 3110, kRightSection, 0},
    {LBL_VACCODE, 3115, kRightSection, 1},
};

// The configuration may name a list that has no radio here. LBL_TITLE then stands in, so that one
// button is checked at the start.
LabelKind RememberedList() {
    for (const tListChoice& list : kLists)
        if (list.kind == Config().state.settingsWindow.codeList) return list.kind;
    return LBL_TITLE;
}

void DrawSection(PENWORK& pen, const Rect& box, MessageId caption) {
    pen.DrawEtchedBox(box);
    // Raised by half the text height, the caption sits astride the top edge of the box, and its
    // fill covers the line behind it.
    pen.DrawText(box.left + 8, box.top - pen.TextHeight() / 2, " " + MessageText(caption) + " ", Fill::Yes);
}

}  // namespace

TGeneralLabelWindow::TGeneralLabelWindow(const Rect& bounds, TLabelEditCmd& command)
    : TSettingsPanel(bounds, MessageText(Msg::CodeListsCaption)), command_(command) {
    // Must come before the radios are added, as each is checked by comparing its list with this
    // type.
    command_.SetType(RememberedList());
    for (const tListChoice& list : kLists) {
        const Rect inside = list.section.Shrunk(kPadding);
        Add<TRadio2>(inside.left, inside.top + list.row * kRowPitch, inside.Width() + kPadding / 2,
                     LabelCategoryName(list.kind), list.control)
            .SetChecked(list.kind == command_.Type());
    }
    const int top = kLeftSection.bottom + kPadding;
    editor_ = &Add<TLabelWindow>(command_, TLabelWindow::Buttons::Beside, Height() - top - kPadding);
    editor_->MoveTo(kPadding, top);
}

void TGeneralLabelWindow::ControlCommand(int value, kit::Object* /*control*/) {
    const tListChoice* list = std::ranges::find(kLists, value, &tListChoice::control);
    // Ids from other controls and a click on the current list change nothing.
    if (list == std::end(kLists) || list->kind == command_.Type()) return;
    Config().state.settingsWindow.codeList = list->kind;
    command_.SetType(list->kind);
    editor_->ShowList();
}

void TGeneralLabelWindow::Paint(const Rect& area) {
    TSettingsPanel::Paint(area);
    DrawSection(Pen(), kLeftSection, Msg::WorkCodesCaption);
    DrawSection(Pen(), kRightSection, Msg::AbsenceCodesCaption);
}

}  // namespace hv
