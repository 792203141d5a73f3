/*
 * Keeps the names and lets code choose one by id, finishing through SelectionDone so that the
 * accepting button follows.
 */
#include "people/chooser/named_rows.h"

#include <utility>

namespace hv {

void TNamedRows::Choose(int id) {
    const std::optional<int> row = RowOfId(id);
    SetChosenId(row ? std::optional(id) : std::nullopt);
    if (row) ScrollToShowRow(*row);
    SelectionDone();
}

void TNamedRows::SetRows(std::vector<Row> rows) {
    rows_ = std::move(rows);
    RowsChanged();
}

}  // namespace hv
