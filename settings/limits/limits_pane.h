#pragma once

#include "commands/limits_edit_cmd.h"
#include "settings/settings_panel.h"

namespace hv {

class TCheckButton;
class THrsMinsControl;

/// The base of the two panes that work on the command's edited limits. What was changed in a pane is stored
/// as one change when the user leaves it; if that fails or is declined, the stored values come back and the
/// focus stays.
class TLimitsPane : public TSettingsPanel {
public:
    void Notify(const ChangeNote& note) override;

protected:
    /// The caption is the heading and the name of the schedule type.
    TLimitsPane(const Rect& bounds, TLimitsEditCmd& command, std::string_view heading);

    tLimitsData& Limits() const { return command_.EditedLimits(); }
    const TLimitsEditCmd& Command() const { return command_; }

    /// Fills the controls from the edited limits.
    virtual void Load() = 0;
    /// Whether this pane's part of them differs from what is stored.
    virtual bool IsChanged() const = 0;

    /// Adds a check box to the row of spins with this top.
    TCheckButton& AddBox(int left, int top, int command, std::string_view label = {});
    /// Draws a column title centred between two edges.
    void DrawTitle(int left, int right, int top, MessageId text);

    /// Takes a spin's step into `minutes`, and explains a bound that it runs into.
    static void Step(THrsMinsControl& spin, std::int16_t& minutes, const LimitBound& least,
                     const LimitBound& most);

    bool MayLeave(const kit::LeaveQuery& query) override;

private:
    std::string Caption() const;

    TLimitsEditCmd& command_;
    std::string heading_;
};

}  // namespace hv
