/*
 * Holds the one link table, made empty on first use.
 */
#include "shell/links.h"

namespace hv {

tLinks& Links() {
    static tLinks links;
    return links;
}

}  // namespace hv
