/*
 * Border flags add up over successive words until `\pard` clears them, `topDrawn` included.
 * Thickness is separate from the sides, so `\box` and `\brdrth` may come in either order.
 */
#include "reports/richtext/rtf_state.h"

namespace hv {

void tRTFBorders::Apply(RTFWord word) {
    switch (word) {
        case RTFWord::Defaults: *this = {}; break;
        case RTFWord::Box: top = left = bottom = right = true; break;
        case RTFWord::BorderTop: top = true; break;
        case RTFWord::BorderLeft: left = true; break;
        case RTFWord::BorderBottom: bottom = true; break;
        case RTFWord::BorderRight: right = true; break;
        case RTFWord::BorderThick: thick = true; break;
        case RTFWord::BorderSingle: thick = false; break;
        default: break;
    }
}

}  // namespace hv
