#pragma once

#include <cstdint>

#include "core/services/config.h"
#include "ui/grid/table_header.h"

namespace hv {

class TComboBox;

/// A grid with a menu in its header that chooses what one column shows: job title, work group, schedule type
/// or schedule. Its cells ask `CodeText` for that column.
class TCodeColumnTable : public TTableHeader {
public:
    enum class Choices : std::uint8_t { WithoutSchedule, WithSchedule };

    /// `setting` is the place in the configuration where the choice is kept.
    TCodeColumnTable(GridStrips strips, ShowWhat& setting);

    ShowWhat Showing() const { return showing_; }
    /// Stores the choice, and shows it in the menu and the column.
    void SetShowWhat(ShowWhat what);
    /// The name of the person's title or group, or of one of the two codes; empty for `kNoCode`.
    std::string CodeText(PersonId person, CodeId scheduleType, CodeId schedule) const;

    void ControlCommand(int value, kit::Object* control) override;

protected:
    /// Puts the menu over a column. Call it once, after `AddCells`.
    void AddShowMenu(int column, Choices choices);

private:
    ShowWhat& setting_;
    ShowWhat showing_;
    TComboBox* menu_ = nullptr;
};

}  // namespace hv
