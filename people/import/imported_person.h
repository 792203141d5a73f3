#pragma once

#include <array>
#include <string>

#include "core/db/records.h"
#include "people/import/assignment.h"

namespace hv {

class TImpFile;

/// A field that names a code, and where a person keeps that code.
struct tCodeField {
    ProfileField field;
    LabelKind kind;
    CodeId tNameData::*code;
};

inline constexpr std::array<tCodeField, 3> kCodeFields{{
    {ProfileField::ScheduleType, LBL_LIMCODE, &tNameData::scheduleType},
    {ProfileField::JobTitle, LBL_TITLE, &tNameData::title},
    {ProfileField::WorkGroup, LBL_GROUP, &tNameData::group},
}};

/// What one line of an import file says of a person, who has no id and no codes yet.
struct tImportedPerson {
    tNameData name;
    tPersInfoData info;
    std::array<std::string, kCodeFields.size()> codeNames;  ///< In the order of `kCodeFields`.
};

/// Reads the file's current line. Texts are cut to what the Profile card can show, and what is no date is
/// left empty.
tImportedPerson ReadPerson(const TImpFile& file, const TAssignment& assignment);

/// Whether a column of the file's current line can be a field. If not, the user is told why.
bool CheckColumn(const TImpFile& file, int column, ProfileField field);

}  // namespace hv
