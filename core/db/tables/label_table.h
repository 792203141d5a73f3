#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

class TLabelList;

/// The key value, which is 0, and then the code.
enum class LabelKey : std::uint8_t { Code = 1 };

/// One of the seven code tables. Opening an empty one gives it its default code.
class TDLabel : public TRecordTable<tLabelData, LabelKey> {
public:
    explicit TDLabel(LabelKind kind);

    LabelKind Kind() const { return kind_; }

    TableResult AddDefault();

    /// Empties the list, then inserts every code. Opens the table if need be.
    void LoadAll(TLabelList& list);

private:
    void Opened() override;

    LabelKind kind_;
};

/// The codes that a table holds. Any other than a code table is an internal error.
LabelKind LabelKindOf(TableKind table);

/// What messages call a code list, "Job Titles", and one of its codes, "Job Title".
const std::string& LabelCategoryName(LabelKind kind);
std::string LabelCategorySingular(LabelKind kind);

}  // namespace hv
