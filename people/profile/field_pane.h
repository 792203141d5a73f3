#pragma once

#include <vector>

#include "core/services/message_id.h"
#include "ui/controls/string_field.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

/// A framed pane of the Profile card: three rows of fields, each under its caption. The card hears of its
/// controls and of a field that lost the focus.
class TFieldPane : public TView {
public:
    static constexpr int kRowHeight = metrics::kLabelHeight + 2 + metrics::kControlHeight;
    static constexpr int kHeight = 3 * kRowHeight + 2;

    /// Takes what was typed into the records that the fields are bound to.
    void AcceptTexts();
    /// Shows those records.
    virtual void ShowTexts();

    void ControlCommand(int value, kit::Object* control) override;

protected:
    TFieldPane(Point corner, int width);

    /// The place of a field in a row, counted from 0. It reaches from `left` to just before `right`.
    static Rect Slot(int row, int left, int right);

    template <typename Field = TString, typename... Args>
    Field& AddField(MessageId caption, const Rect& slot, Args&&... args) {
        Field& field = Add<Field>(slot, caption.number, std::forward<Args>(args)...);
        fields_.push_back(&field);
        AddCaption(caption, slot);
        return field;
    }
    void AddCaption(MessageId caption, const Rect& slot);

    void Paint(const Rect& area) override;
    void StringLostFocus(int id) override;

private:
    struct Caption {
        MessageId text;
        Rect box;
    };

    std::vector<TString*> fields_;
    std::vector<Caption> captions_;
};

}  // namespace hv
