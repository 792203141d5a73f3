#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/kit/event.h"

namespace hv::kit {

/// A line of a menu, or a whole pull-down. It is only data: a menu reads it each time that it opens.
struct MenuItem {
    int id = 0;
    std::string text;           ///< "&" marks its letter and a tab its shortcut. Empty for a separator.
    std::list<MenuItem> items;  ///< Its submenu.
    Payload payload;            ///< Goes with the item's command.
    bool enabled = true;
    bool checked = false;

    bool IsSeparator() const { return text.empty(); }

    /// The first item of an id in the submenu, however deep, or null.
    MenuItem* Find(int wanted);
};

/// The item text that shows `name` as it is written.
std::string LiteralMenuText(std::string_view name);

}  // namespace hv::kit
