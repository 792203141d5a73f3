#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kit/box_loop.h"
#include "ui/kit_types.h"

namespace hv {

/// The wait box: some lines of plain text in the middle of the screen, for as long as it lives. It is 400 by
/// 200 pixels, or larger where the text needs it.
class TDialog : public kit::Window {
public:
    explicit TDialog(std::string_view text);

protected:
    void Render(const Rect& area) override;
    void OnCloseRequest() override {}

private:
    std::string text_;
    std::optional<kit::BoxLoop> loop_;
};

}  // namespace hv
