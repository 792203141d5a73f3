#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/db/filter.h"
#include "core/db/name_data.h"

namespace hv {

/// The two last columns of a schedule line, 0 and 1. They tell what the report's filter leaves open: the
/// schedule, the work group, the job title.
class TExtraColumns {
public:
    TExtraColumns() = default;
    explicit TExtraColumns(const TFilter& filter);

    /// Both are empty for a column that is not needed. Every line has its texts, even where the line above
    /// says the same: in a list by time a blank would read as missing.
    std::string Header(int column) const;
    std::string Text(int column, const tNameData& name, CodeId schedule) const;

private:
    std::array<std::optional<LabelKind>, 2> kinds_;
};

}  // namespace hv
