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

    /// Both are empty for a column that is not needed, and the text also where the line above has the same
    /// person and the same text. Ask for column 0 and then column 1 on each line.
    std::string Header(int column) const;
    std::string Text(int column, const tNameData& name, CodeId schedule);

    /// Lets the next line have its texts, whatever stands above it.
    void StartGroup() { lastPerson_ = kNoPerson; }

private:
    std::array<std::optional<LabelKind>, 2> kinds_;
    std::array<CodeId, 2> lastCodes_{kNoCode, kNoCode};
    PersonId lastPerson_ = kNoPerson;
};

}  // namespace hv
