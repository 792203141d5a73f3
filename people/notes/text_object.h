#pragma once

#include <memory>

#include "platform/kit/text_control.h"
#include "ui/kit_types.h"

namespace hv {

class TNotesEditCmd;

/// The field in which a notes command's text is edited. It has the text saved when it is left.
class TTextObject : public kit::TextEdit {
public:
    /// The command must not be used after the field is gone.
    TTextObject(const Rect& bounds, TNotesEditCmd& command);
    ~TTextObject() override;

protected:
    bool MayLeave(const kit::LeaveQuery& query) override;

private:
    class Link;

    TNotesEditCmd& command_;
    std::unique_ptr<Link> link_;
};

}  // namespace hv
