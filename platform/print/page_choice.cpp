/*
 * Lists the page numbers to print, in their order of output.
 */
#include "platform/print/page_choice.h"

#include <algorithm>

namespace hv::print {

std::vector<int> PageChoice::Sequence(int pageCount) const {
    if (pageCount < 1) return {};
    // The end is cut first, as it bounds the start: pages 7 to 9 of 5 become 5 to 5.
    const int to = std::clamp(last, 1, pageCount);
    const int from = std::clamp(first, 1, to);

    std::vector<int> pages;
    for (int copy = 0; copy < std::max(copies, 1); ++copy)
        for (int page = from; page <= to; ++page) pages.push_back(page);
    // Two copies 1, 2, 1, 2 become 1, 1, 2, 2.
    if (!collate) std::ranges::sort(pages);
    if (lastPageFirst) std::ranges::reverse(pages);
    return pages;
}

}  // namespace hv::print
