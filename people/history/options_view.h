#pragma once

#include <cstdint>

#include "core/services/ids.h"
#include "core/services/message_id.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

class TLabelMenu;
class TRadio;

/// The pane of a history card that chooses the code, and whole or half days, for new records. It hands the
/// commands of its controls to the card.
class TOptionsView : public TView {
public:
    static constexpr int kHeight = 3 * metrics::kControlHeight + 12;

    enum Control : std::uint16_t { kCode = 2157, kHalfDay = 4145, kWholeDay = 4150 };

    TOptionsView(int width, MessageId caption, LabelKind codes);

    TLabelMenu& CodeMenu() const { return *code_; }
    void ChooseWholeDay();

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Paint(const Rect& area) override;

private:
    MessageId caption_;
    TLabelMenu* code_;
    TRadio* wholeDay_;
    TRadio* halfDay_;
};

}  // namespace hv
