#pragma once

#include <vector>

#include "core/services/ids.h"
#include "people/profile/field_pane.h"

namespace hv {

struct tNameData;
struct tPersInfoData;
class TDateString;
class TLabelMenu;

/// The phone, company id and dates of the Profile card, and the menus of the person's three codes. The
/// records must outlive it.
class TRightHdr : public TFieldPane {
public:
    TRightHdr(Point corner, int width, const tNameData& name, tPersInfoData& info);

    /// Shows the dates and the codes too. A code that no longer exists shows as the first of its list.
    void ShowTexts() override;

    /// Whether both dates can be read. Of one that cannot, the user is told, and it shows its last value
    /// again.
    bool ValidateDates();

    /// Gives a record the codes that the menus show.
    void ReadCodes(tNameData& name) const;
    /// Follows a change of the code lists.
    void RefreshCodes(const ChangeNote& note);

private:
    const tNameData& name_;
    TDateString* hireDate_;
    TDateString* birthDate_;
    std::vector<TLabelMenu*> codes_;
};

}  // namespace hv
