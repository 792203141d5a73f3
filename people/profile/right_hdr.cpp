/*
 * Lays out three rows, with text and date fields on the left and a code menu on the right of each.
 * The fields are bound to the details record, but the menus write nothing by themselves: they are
 * set from the name record when the pane is shown, and the owner copies their codes out when it
 * wants them.
 */
#include "people/profile/right_hdr.h"

#include <array>

#include "core/db/filter.h"
#include "core/db/records.h"
#include "texts/controls.h"
#include "texts/people_window.h"
#include "ui/controls/date_string.h"
#include "ui/controls/label_menu.h"

namespace hv {
namespace {

constexpr int kHireDateWidth = DialogScaleX(78);

struct CodeMenu {
    MessageId caption;
    LabelKind kind;
    int control;
    CodeId tNameData::*code;
};

// The order gives the row of each menu and also its index in codes_, which the loops below use to
// pair a menu with its member of the record.
constexpr std::array<CodeMenu, 3> kCodeMenus{{
    {Msg::ScheduleTypeCaption, LBL_LIMCODE, TFilter::kScheduleTypeControl, &tNameData::scheduleType},
    {Msg::JobTitleCaption, LBL_TITLE, TFilter::kTitleControl, &tNameData::title},
    {Msg::GroupCaption, LBL_GROUP, TFilter::kGroupControl, &tNameData::group},
}};

}  // namespace

TRightHdr::TRightHdr(Point corner, int width, const tNameData& name, tPersInfoData& info)
    : TFieldPane(corner, width), name_(name) {
    const int right = Pen().DrawWidth();
    const int middle = right - metrics::kNameListWidth;
    AddField(Msg::PhoneCaption, Slot(0, 0, middle), info.phone);
    AddField(Msg::CompanyIdCaption, Slot(1, 0, middle), info.companyId);
    hireDate_ = &AddField<TDateString>(Msg::HireDateCaption, Slot(2, 0, kHireDateWidth), info.hireDate,
                                       WithYear::Yes);
    birthDate_ = &AddField<TDateString>(Msg::BirthDateCaption, Slot(2, kHireDateWidth, middle),
                                        info.birthDate, WithYear::No);

    for (int row = 0; const CodeMenu& menu : kCodeMenus) {
        const Rect slot = Slot(row++, middle, right);
        codes_.push_back(&Add<TLabelMenu>(slot.left, slot.top, menu.kind, menu.control, WithAll::No, kNoCode,
                                          slot.Width()));
        codes_.back()->SetBounds(slot);
        AddCaption(menu.caption, slot);
    }
}

void TRightHdr::ShowTexts() {
    TFieldPane::ShowTexts();
    hireDate_->ShowDate();
    birthDate_->ShowDate();
    for (std::size_t i = 0; i < codes_.size(); ++i)
        if (!codes_[i]->SetValue(name_.*kCodeMenus[i].code)) codes_[i]->SetCurrentIndex(0);
}

bool TRightHdr::ValidateDates() {
    bool valid = true;
    // Both fields are checked even if the first one fails, so two bad dates are reported in one
    // pass. The text is selected for retyping.
    for (TDateString* field : {birthDate_, hireDate_}) {
        if (field->Validate(Report::Tell)) continue;
        field->ShowDate();
        field->SelectAll();
        valid = false;
    }
    return valid;
}

void TRightHdr::ReadCodes(tNameData& name) const {
    // Nothing but the three codes is written, so the caller may pass an empty record or one that
    // is being edited.
    for (std::size_t i = 0; i < codes_.size(); ++i) name.*kCodeMenus[i].code = codes_[i]->Code();
}

void TRightHdr::RefreshCodes(const ChangeNote& note) {
    for (TLabelMenu* menu : codes_) menu->Refresh(note);
}

}  // namespace hv
