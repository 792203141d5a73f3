#pragma once

#include "core/services/config.h"
#include "settings/settings_panel.h"

namespace hv {

class TComboBox;

/// Edits the grid settings of one view. An open Scheduler follows each change at once, and the panel follows
/// the Scheduler's changes of scale.
class TGridWin : public TSettingsPanel {
public:
    static constexpr int kHeight = 184;

    TGridWin(const Rect& bounds, SchedViewMode view);

    void ControlCommand(int value, kit::Object* control) override;
    void Notify(const ChangeNote& note) override;

protected:
    void Paint(const Rect& area) override;

private:
    void ShowSettings();
    void Store(const tGridSettings& grid, NoteCode note);
    bool HasMemoryFor(const tGridSettings& grid) const;

    SchedViewMode view_;
    TComboBox* scale_;
    TComboBox* increment_;
    TComboBox* dragStep_;
};

}  // namespace hv
