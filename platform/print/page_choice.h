#pragma once

#include <limits>
#include <vector>

namespace hv::print {

/// Which pages of a document the user wants, and how often. Pages count from 1.
struct PageChoice {
    int first = 1;
    int last = std::numeric_limits<int>::max();
    int copies = 1;
    bool collate = true;  ///< Whole copies one after the other, rather than all copies of each page.
    bool lastPageFirst = false;

    /// The pages in the order in which they go out. The range is cut to the pages that there are; one that
    /// lies beyond them gives the last page.
    std::vector<int> Sequence(int pageCount) const;
};

}  // namespace hv::print
