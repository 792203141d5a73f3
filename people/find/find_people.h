#pragma once

#include "shell/hv_window.h"

namespace hv {

class TButton;
class TComboBox;
class TString;

/// Asks for a last name, first name or text of the notes, shows the first person who has it in the People
/// window, and closes. The configuration remembers what was asked.
class TFindPeople : public THVWindow {
public:
    TFindPeople();

    void ControlCommand(int value, kit::Object* control) override;
    void UpdateMenus() override;

protected:
    void OnEnterKey() override;
    void Paint(const Rect& area) override;

private:
    Rect CaptionBox() const;
    void StartSearch();

    TString* text_;
    TComboBox* field_;
    TButton* find_;
};

}  // namespace hv
