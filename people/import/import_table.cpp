#include "people/import/import_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "people/import/assignment.h"
#include "people/import/imp_file.h"
#include "ui/text_fit.h"

namespace hv {
namespace {

enum Column : std::uint8_t { kNumber, kValue, kField };

/// A file may have any number of columns, and none of their numbers is cut.
constexpr int kNumberDigits = std::numeric_limits<int>::digits10 + 1;

/// As wide as the number of the last column that a file can have.
tColumnData NumberColumn() {
    constexpr int kNarrowest = 32;
    return {.maxLength = kNumberDigits,
            .width = std::max(kNarrowest, TextWidth(kNormalFont, std::string(kNumberDigits, '0'))),
            .alignment = Alignment::Centre};
}

}  // namespace

TImportFileTable::TImportFileTable(const TAssignment& assignment)
    : TImportCells({NumberColumn(), {.maxLength = 63, .width = 175}, {.maxLength = 16, .width = 124}}),
      assignment_(assignment) {}

void TImportFileTable::ShowFile(const TImpFile& file) {
    file_ = &file;
    RowsReplaced();
    Choose(0);
}

int TImportFileTable::DataRows() const {
    return file_ ? file_->ColumnCount() : 0;
}

std::string TImportFileTable::CellText(GridCell cell) const {
    const int column = cell.row + 1;
    if (cell.column == kNumber) return std::to_string(column);
    if (cell.column == kValue) return std::string(file_->Field(column));
    const std::optional<ProfileField> field = assignment_.FieldOf(column);
    return field ? ProfileFieldName(*field) : std::string();
}

}  // namespace hv
