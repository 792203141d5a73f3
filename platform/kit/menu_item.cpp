/*
 * Finds items in a menu tree by id, depth first, and escapes names for use as item text.
 */
#include "platform/kit/menu_item.h"

namespace hv::kit {

MenuItem* MenuItem::Find(int wanted) {
    for (MenuItem& item : items) {
        if (item.id == wanted) return &item;
        if (MenuItem* inner = item.Find(wanted)) return inner;
    }
    return nullptr;
}

std::string LiteralMenuText(std::string_view name) {
    std::string text;
    for (const char character : name) {
        // Doubled to show as itself: "R&D" becomes "R&&D".
        if (character == '&') text += '&';
        text += character == '\t' ? ' ' : character;
    }
    // Empty text would make the item a separator.
    return text.empty() ? " " : text;
}

}  // namespace hv::kit
