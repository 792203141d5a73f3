#pragma once

#include "ui/view.h"

namespace hv {

class TNotesEditCmd;

/// The pane of a person's notes: a caption over the field that edits them.
class TNotesWindow : public TView {
public:
    TNotesWindow(const Rect& bounds, TNotesEditCmd& command);

protected:
    bool MayLeave(const kit::LeaveQuery& query) override { return text_->AskLeave(query); }
    void Paint(const Rect& area) override;

private:
    kit::Object* text_;
};

}  // namespace hv
