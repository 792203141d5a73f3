/*
 * Arranges the name in one row and the address in two, each field bound to a member of the
 * caller's records, so that accepting the texts writes straight into them.
 */
#include "people/profile/left_hdr.h"

#include "core/db/records.h"
#include "texts/people_window.h"

namespace hv {
namespace {

constexpr int kInitialLeft = DialogScaleX(110);
constexpr int kLastNameLeft = kInitialLeft + DialogScaleX(26);
constexpr int kStateLeft = DialogScaleX(156);
constexpr int kZipLeft = kStateLeft + DialogScaleX(40);

}  // namespace

TLeftHdr::TLeftHdr(Point corner, int width, tNameData& name, tPersInfoData& info)
    : TFieldPane(corner, width) {
    // The last field of each row reaches to this edge and so takes up whatever width the pane has
    // left.
    const int right = Pen().DrawWidth();
    firstName_ = &AddField(Msg::FirstNameCaption, Slot(0, 0, kInitialLeft), name.firstName);
    AddField(Msg::InitialCaption, Slot(0, kInitialLeft, kLastNameLeft), name.initial);
    lastName_ = &AddField(Msg::LastNameCaption, Slot(0, kLastNameLeft, right), name.lastName);
    AddField(Msg::StreetCaption, Slot(1, 0, right), info.street);
    AddField(Msg::CityCaption, Slot(2, 0, kStateLeft), info.city);
    AddField(Msg::StateCaption, Slot(2, kStateLeft, kZipLeft), info.state);
    AddField(Msg::ZipCaption, Slot(2, kZipLeft, right), info.zip);
}

}  // namespace hv
