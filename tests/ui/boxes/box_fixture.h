#pragma once

#include <algorithm>

#include "core/services/messages.h"
#include "tests/support/driver/ui_fixture.h"
#include "ui/boxes/screen_prompter.h"

namespace hv::test {

/// A body as the text file would write it.
inline std::string Coded(std::string text) {
    std::ranges::replace(text, '^', kLayoutMark);
    return text;
}

/// Real boxes over one window.
class BoxFixture : public UiFixture {
protected:
    TView& window = Show(Rect::At(0, 0, 400, 300));
    ScreenPrompter screen;
};

}  // namespace hv::test
