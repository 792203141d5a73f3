#pragma once

#include "core/db/records.h"
#include "core/lists/list.h"

namespace hv {

/// A code list in the order of its names, whatever their case.
class TLabelList : public TList<tLabelData, ListPool::Labels> {
public:
    tLabelData* FindCode(CodeId code) { return Found(SearchKey(code)); }
    const tLabelData* FindCode(CodeId code) const { return Found(SearchKey(code)); }

    /// Returns whether the code was there.
    bool RemoveCode(CodeId code) { return RemoveFound(SearchKey(code)); }

    /// The lowest code, from 0, that no entry has.
    CodeId FirstFreeCode() const;

private:
    int Compare(const tLabelData& added, const tLabelData& present) const override;
    std::int64_t KeyOf(const tLabelData& label) const override { return label.code; }
};

}  // namespace hv
