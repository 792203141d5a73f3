#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kit/control.h"

namespace hv::kit {

/// A drop-down list of texts, each with a value. `OnSelect` runs once for every choice of the user's.
class ComboBox : public Control {
public:
    /// The bounds are those of the closed box.
    explicit ComboBox(const Rect& bounds);

    /// Adds an item at the end. The first one added becomes the current one.
    void AddItem(std::string_view text, int value);
    /// Removes all items and closes the list.
    void Clear();
    int Count() const;
    std::string ItemText(int index) const;
    int ItemValue(int index) const;
    /// The index of the first item with a value.
    std::optional<int> IndexOfValue(int value) const;
    /// The index of the item that shows; none in an empty box.
    std::optional<int> CurrentIndex() const;
    void SetCurrentIndex(int index);

    /// Sets how many rows the open list shows before it scrolls.
    void SetVisibleRows(int rows);
    int VisibleRows() const;
    void SetBackground(Rgb colour);
};

}  // namespace hv::kit
