#pragma once

#include <string>

#include "ui/view.h"

namespace hv {

struct tNameData;

/// Shows the current person's name in a sunken label.
class TNameScroll : public TView {
public:
    TNameScroll(int left, int top);

    /// Of a name that is too long, it shows the last name alone.
    void ShowName(const tNameData& name);
    const std::string& Text() const { return text_; }

protected:
    void Paint(const Rect& area) override;

private:
    std::string text_;
};

}  // namespace hv
