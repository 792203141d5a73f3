#pragma once

#include <cstdint>
#include <string_view>

#include "core/services/message_id.h"

namespace hv {

/// Reports are laid out in twips.
inline constexpr int kTwipsPerInch = 1440;
/// The width between a report's margins, unless it sets another.
inline constexpr int kReportBodyWidth = 9360;

/// Reports name their fonts by slot.
inline constexpr int kReportFontCount = 8;
inline constexpr int kDefaultReportFont = 5;

/// A distance in twips from the top of a document's first page. The pages follow each other without a gap.
using DocumentY = std::int64_t;

/// What rich text is measured and drawn on: a printer or the preview. All measures are twips.
class TRTFWindow {
public:
    virtual ~TRTFWindow() = default;

    virtual int PageLength() const = 0;
    /// The width that a line of text may use.
    virtual int LineWidth() const = 0;

    /// Selects the font that the following operations measure and draw in.
    virtual void SelectFont(int slot) = 0;
    virtual int LineHeight() const = 0;
    virtual int Descent() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    /// The width of a message text with a colon after it.
    int LabelWidth(MessageId label) const;

    /// `x` counts from the left margin.
    virtual void DrawText(int x, DocumentY baseline, std::string_view text) = 0;
    /// Draws a horizontal rule whose upper edge is at `y`.
    virtual void DrawRule(int left, int right, DocumentY y, int thickness) = 0;
    /// The footer of a page, counted from 0, has been drawn.
    virtual void HeaderDone(int /*page*/) {}
};

}  // namespace hv
