/*
 * Sorts labels by name and finds an unused code by trying them upwards.
 */
#include "core/lists/label_list.h"

#include "core/services/text_utils.h"

namespace hv {

CodeId TLabelList::FirstFreeCode() const {
    // Codes 0, 1 and 3 give 2; an empty list gives 0.
    CodeId code = 0;
    while (FindCode(code) != nullptr) ++code;
    return code;
}

int TLabelList::Compare(const tLabelData& added, const tLabelData& present) const {
    return CompareIgnoringCase(added.name, present.name);
}

}  // namespace hv
