#pragma once

#include <cstdint>

#include "core/services/broadcast.h"
#include "core/services/ids.h"
#include "ui/controls/combo_box.h"

namespace hv {

enum PeopleMenuFlags : std::uint8_t {
    PEOPLE_MENU_PLAIN = 0,
    PEOPLE_MENU_WITH_ALL = 0x1,    ///< It begins with "All", whose value is `kNoList`.
    PEOPLE_MENU_USER_LISTS = 0x2,  ///< Only the lists that the user made, and no entry to choose people.
    PEOPLE_MENU_ALL_AND_USER_LISTS = PEOPLE_MENU_WITH_ALL | PEOPLE_MENU_USER_LISTS,
};

/// A drop-down list of the people lists of the store. To have no entry at all is an internal error.
class TPeopleMenu : public TComboBox {
public:
    /// The value of the entry that asks to choose people.
    static constexpr ListId kChoosePeople = 0x7FFE;

    /// A first id that is none of its lists gives way to the first entry.
    TPeopleMenu(int left, int top, int command, ListId listId, PeopleMenuFlags flags, int width);

    ListId List() const { return static_cast<ListId>(Value()); }

    /// Reads the lists again. A list that is gone gives way to the first entry, and nothing is sent.
    void Rebuild();

    /// For the owner's `Notify`: rebuilds when the people lists changed.
    void Refresh(const ChangeNote& note);

private:
    PeopleMenuFlags flags_;
};

}  // namespace hv
