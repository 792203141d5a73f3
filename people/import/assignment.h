#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/services/config.h"

namespace hv {

/// What a column of an import file can fill, in the order in which the fields are offered and saved.
enum class ProfileField : std::uint8_t {
    FirstName,
    Initial,
    LastName,
    Street,
    City,
    State,
    Zip,
    Phone,
    CompanyId,
    HireDate,
    BirthDate,
    ScheduleType,
    JobTitle,
    WorkGroup,
};
static_assert(static_cast<int>(ProfileField::WorkGroup) + 1 == kImportFieldCount);

const std::string& ProfileFieldName(ProfileField field);

/// Which column of an import file, counted from 1, fills which field. A column has at most one field, and a
/// field at most one column.
class TAssignment {
public:
    static constexpr int kNoColumn = -1;

    /// With nothing assigned.
    TAssignment() { columns_.fill(kNoColumn); }

    /// The assignment that was saved last, if that was for as many columns; else an empty one.
    static TAssignment Saved(int columnCount);
    void Save(int columnCount) const;

    int ColumnOf(ProfileField field) const { return columns_.at(static_cast<int>(field)); }
    bool IsAssigned(ProfileField field) const { return ColumnOf(field) != kNoColumn; }
    std::optional<ProfileField> FieldOf(int column) const;
    /// The first field without a column from `field` on, going round at the end.
    std::optional<ProfileField> FreeFieldFrom(ProfileField field) const;
    bool IsComplete() const { return !FreeFieldFrom(ProfileField::FirstName); }

    /// The field that the column had becomes free.
    void Assign(ProfileField field, int column);
    void Unassign(int column);

private:
    std::array<int, kImportFieldCount> columns_{};
};

}  // namespace hv
