/*
 * Matches names to codes through a map that is filled from the store once and also takes each new
 * code, so a name repeated in the import is added one time.
 */
#include "people/import/code_book.h"

#include <limits>

#include "commands/edit_batch.h"
#include "core/db/store.h"
#include "core/db/tables/label_table.h"
#include "core/db/tables/limits_table.h"
#include "core/services/text_utils.h"

namespace hv {

bool TCodeBook::IgnoringCase::operator()(const std::string& a, const std::string& b) const {
    return CompareIgnoringCase(a, b) < 0;
}

TCodeBook::TCodeBook(LabelKind kind) : kind_(kind) {
    for (const tLabelData& label : Store().LabelList(kind)) codes_.emplace(label.name.Str(), label.code);
}

CodeId TCodeBook::FindOrAddCode(std::string_view name) {
    const auto [entry, isNew] = codes_.try_emplace(std::string(name.empty() ? "Untitled" : name));
    if (isNew) entry->second = AddCode(entry->first);
    return entry->second;
}

CodeId TCodeBook::AddCode(std::string_view name) {
    TOpen<TDLabel> table(kind_);
    tLabelData label;
    label.name = name;
    TableResult result = TBL_CONFLICT;
    // A code may be free in the store but already taken in the table, so a conflict moves on to
    // the next number. nextCode_ never goes back, and if the numbers run out the conflict reaches
    // RequireWritten.
    while (result == TBL_CONFLICT && nextCode_ < std::numeric_limits<CodeId>::max()) {
        label.code = static_cast<CodeId>(nextCode_++);
        if (!Store().HasCode(kind_, label.code)) result = table.Add(label);
    }
    RequireWritten(result);
    if (kind_ == LBL_LIMCODE) RequireWritten(TOpen<TDLimits>().AddDefault(label.code));
    return label.code;
}

}  // namespace hv
