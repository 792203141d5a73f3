/*
 * Shows the profile fields that no column fills yet, reading the shared assignment whenever a cell
 * is asked for.
 */
#include "people/import/field_names_table.h"

namespace hv {

TImportTabCells::TImportTabCells(const TAssignment& assignment)
    : TImportCells({{.maxLength = 16, .width = 112}}), assignment_(assignment) {}

void TImportTabCells::FollowAssignment() {
    // When every field has a column, the choice stays where it is.
    Choose(static_cast<int>(assignment_.FreeFieldFrom(ChosenField()).value_or(ChosenField())));
}

std::string TImportTabCells::CellText(GridCell cell) const {
    return CanHaveCursor(cell) ? ProfileFieldName(static_cast<ProfileField>(cell.row)) : std::string();
}

bool TImportTabCells::CanHaveCursor(GridCell cell) const {
    return !assignment_.IsAssigned(static_cast<ProfileField>(cell.row));
}

}  // namespace hv
