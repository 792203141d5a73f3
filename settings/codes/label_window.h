#pragma once

#include <cstdint>
#include <string>

#include "ui/controls/gray_btn_view.h"

namespace hv {

class TLabelEditCmd;
class TLabelList;
class TLabelTable;

/// The name for a new code: "Untitled", or that with a number above all that the list has.
std::string NewCodeName(const TLabelList& list);

/// The code-list editor: the names of an edit command's list, and the buttons that add and delete one.
class TLabelWindow : public TGrayBtnView {
public:
    enum class Buttons : std::uint8_t { Below, Beside };

    /// It is made at (0, 0), with as many rows as fit into the height. The command stays the caller's.
    TLabelWindow(TLabelEditCmd& command, Buttons buttons, int height);

    /// For when the command has turned to another list.
    void ShowList();
    /// Gives the current code's name the focus, ready to be typed over.
    void EditCurrentName();

    void ControlCommand(int value, kit::Object* control) override;

private:
    void AddCode();

    TLabelEditCmd& command_;
    TLabelTable& table_;
};

}  // namespace hv
