/*
 * Keeps, for each profile field, the column that fills it, and finds a field by its column or the
 * next free one. Columns are entered through Assign, which keeps a column from serving two fields.
 */
#include "people/import/assignment.h"

#include <algorithm>

#include "core/services/messages.h"
#include "texts/profile_fields.h"

namespace hv {

const std::string& ProfileFieldName(ProfileField field) {
    return MessageText(Msg::FirstNameField + static_cast<int>(field));
}

TAssignment TAssignment::Saved(int columnCount) {
    TAssignment saved;
    const tSettings& settings = Config().settings;
    if (settings.importColumnCount != columnCount) return saved;
    for (int field = 0; field < kImportFieldCount; ++field) {
        const int column = settings.importColumns.at(field);
        // Saved numbers outside the file's columns are dropped, and a column saved twice goes to
        // the later field.
        if (column >= 1 && column <= columnCount) saved.Assign(static_cast<ProfileField>(field), column);
    }
    return saved;
}

void TAssignment::Save(int columnCount) const {
    Config().settings.importColumnCount = columnCount;
    Config().settings.importColumns = columns_;
}

std::optional<ProfileField> TAssignment::FieldOf(int column) const {
    const auto* found = std::ranges::find(columns_, column);
    if (found == columns_.end()) return std::nullopt;
    return static_cast<ProfileField>(found - columns_.begin());
}

std::optional<ProfileField> TAssignment::FreeFieldFrom(ProfileField field) const {
    for (int step = 0; step < kImportFieldCount; ++step) {
        // The search wraps: with 14 fields, step 3 from field 12 gives field 1.
        const auto candidate =
            static_cast<ProfileField>((static_cast<int>(field) + step) % kImportFieldCount);
        if (!IsAssigned(candidate)) return candidate;
    }
    return std::nullopt;
}

void TAssignment::Assign(ProfileField field, int column) {
    // The column is freed first; the field's own former column is simply overwritten.
    Unassign(column);
    columns_.at(static_cast<int>(field)) = column;
}

void TAssignment::Unassign(int column) {
    std::ranges::replace(columns_, column, kNoColumn);
}

}  // namespace hv
