#pragma once

#include "people/profile/field_pane.h"

namespace hv {

struct tNameData;
struct tPersInfoData;

/// The name and address fields of the Profile card. The records must outlive it.
class TLeftHdr : public TFieldPane {
public:
    TLeftHdr(Point corner, int width, tNameData& name, tPersInfoData& info);

    TString& FirstName() const { return *firstName_; }
    TString& LastName() const { return *lastName_; }

private:
    TString* firstName_;
    TString* lastName_;
};

}  // namespace hv
