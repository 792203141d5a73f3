/*
 * Compares two records of a person's details field by field and gathers the differences into one
 * bit mask; personId takes no part, and 0 means that no compared field differs.
 */
#include "core/db/records.h"

namespace hv {

unsigned tPersInfoData::Compare(const tPersInfoData& other) const {
    unsigned fields = 0;
    if (street != other.street) fields |= kStreet;
    if (city != other.city) fields |= kCity;
    if (state != other.state) fields |= kState;
    if (zip != other.zip) fields |= kZip;
    if (phone != other.phone) fields |= kPhone;
    if (companyId != other.companyId) fields |= kCompanyId;
    if (hireDate != other.hireDate) fields |= kHireDate;
    if (birthDate != other.birthDate) fields |= kBirthDate;
    return fields;
}

}  // namespace hv
