#pragma once

#include <array>
#include <memory>
#include <string>

#include "people/import/assignment.h"
#include "people/import/imp_file.h"
#include "shell/hv_window.h"

namespace hv {

class TButton;
class TImportFileTable;
class TImportTabCells;

/// The Import window: the user looks through the records of a text file, assigns its columns to profile
/// fields, and imports it. It asks for the file on its first idle turn, and stays out of sight until then.
class TImport : public THVWindow {
public:
    TImport();

    EventType Event(const tKitEvent& event) override;
    void UpdateMenus() override;
    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Paint(const Rect& area) override;
    void Idle() override;

private:
    void AddRecordButtons();
    Rect CounterBox() const;
    void MoveBorderTo(Point corner);

    bool OpenFile();
    void ShowRecord(int record);
    void Assign();
    void Unassign();
    void ShowAssignment();
    void Import();
    void Close();

    std::string fileName_;
    std::unique_ptr<TImpFile> file_;
    TAssignment assignment_;
    TImportFileTable* columns_ = nullptr;
    TImportTabCells* fields_ = nullptr;
    std::array<TButton*, 2> backButtons_{};
    std::array<TButton*, 2> forwardButtons_{};
    bool askedForFile_ = false;
    bool closing_ = false;
};

}  // namespace hv
