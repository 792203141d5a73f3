/*
 * Measures a label with its colon in the font selected last.
 */
#include "reports/richtext/rtf_window.h"

#include "core/services/messages.h"

namespace hv {

int TRTFWindow::LabelWidth(MessageId label) const {
    return TextWidth(std::string(MessageText(label)) + ':');
}

}  // namespace hv
