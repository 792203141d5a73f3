#pragma once

#include <functional>

#include "commands/people_list_operations.h"
#include "ui/controls/label_menu.h"
#include "ui/controls/string_field.h"
#include "ui/view.h"

namespace hv {

/// The strip that narrows a dialog's people down by work group, job title, schedule type and a text in their
/// notes. It sizes itself.
class TPeopleSelect : public TView {
public:
    /// `changed` is called whenever the selection may have changed: also when the search field is left, and
    /// after a pause in typing there.
    explicit TPeopleSelect(std::function<void()> changed);

    /// What the controls show.
    tPeopleFilter Selection() const;
    /// Shows a selection without calling `changed`. A code that no longer exists gives way to "All".
    void SetSelection(const tPeopleFilter& selection);

    TString& SearchField() const { return search_; }

    void Notify(const ChangeNote& note) override;
    void ControlCommand(int /*value*/, kit::Object* /*control*/) override { changed_(); }

protected:
    void StringLostFocus(int /*id*/) override { changed_(); }
    void Paint(const Rect& area) override;

private:
    TLabelMenu& AddMenu(LabelKind kind, int command);
    /// Places two controls one above the other, after room for their labels, and returns where they end.
    int PlaceColumn(int left, int labelWidth, kit::Object& upper, kit::Object& lower);
    void DrawLabel(MessageId text, int width, const kit::Object& control);

    std::function<void()> changed_;
    TLabelMenu& group_;
    TLabelMenu& scheduleType_;
    TLabelMenu& title_;
    TString& search_;
    int leftLabelWidth_;
    int rightLabelWidth_;
};

}  // namespace hv
