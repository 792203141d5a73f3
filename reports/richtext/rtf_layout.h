#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "reports/richtext/report_heading.h"
#include "reports/richtext/rtf_state.h"

namespace hv {

/// How a device wants a document to differ from the printed one.
struct tRTFLook {
    static constexpr int kFullSize = 1000;

    int scale = kFullSize;     ///< Of tab stops, limits and the body width, per mille.
    int spacingPercent = 100;  ///< Of the heights that `\sl` gives to lines.
    bool heavyBorders = false;

    constexpr int Scale(int twips) const {
        return static_cast<int>((std::int64_t{twips} * scale + kFullSize / 2) / kFullSize);
    }
};

/// Lays out paragraphs of rich text, one under the other, and breaks the pages. A paragraph is one line of
/// runs: text never wraps, and a run that is too long for its column loses its end.
class TRTFLayout {
public:
    /// What the pages are like at the moment.
    struct Frame {
        int headerHeight = 0;
        int footerHeight = 0;
        int pageNumber = 0;  ///< For `\chpgn`.
        /// Only lines between these heights are drawn.
        DocumentY visibleTop = 0;
        DocumentY visibleBottom = -1;
    };

    TRTFLayout(TRTFWindow& device, tReportHeading heading, const tRTFLook& look);

    int BodyWidth() const { return bodyWidth_; }
    /// Makes a font the paragraph's, whose height the line gets, if it is taller than the one so far.
    int TallerFont(int paragraphFont, int slot) const;
    /// Lays a paragraph out at `state.y`. Pages are broken only in the body.
    void LayoutParagraph(std::string_view text, int paragraphFont, const tRTFBorders& borders, RTFZone zone);

    tRTFState state;
    Frame frame;

private:
    struct FontMetrics {
        int height = 0;
        int descent = 0;
    };

    const FontMetrics& Metrics(int slot) const;
    int ParagraphHeight() const { return Metrics(paragraphFont_).height; }
    int WidthIn(int slot, std::string_view text);
    int BorderWidth(const tRTFBorders& borders) const;

    void AddChar(char character);
    void DoControlWord(const tRTFToken& token);
    void DoRulerWord(const tRTFToken& token);
    void SetHeaderTabs();
    void SetScheduleTabs(int variant);

    void FlushLine();
    int TrimRun();
    bool IsVisible(DocumentY y) const { return y >= frame.visibleTop && y < frame.visibleBottom; }
    void DrawRun(int start);
    void DrawLeader(int from, int to);
    void DrawBottomBorder();

    void SetLineTop(const tRTFBorders& borders);
    void NewLine();
    void SetLineSpacing(int printedHeight);
    void KeepTogether(int count);
    bool AtPageTop() const;
    /// Breaks the page unless there is that much room, and says whether it did.
    bool CheckRoom(DocumentY needed);
    void PageBreak();

    TRTFWindow& device_;
    tReportHeading heading_;
    tRTFLook look_;
    std::array<FontMetrics, kReportFontCount> metrics_;
    int bodyWidth_;
    std::optional<int> scheduleColumn_;

    int paragraphFont_ = kDefaultReportFont;
    tRTFBorders paragraphBorders_;
    bool inBody_ = true;
    std::string run_;
};

}  // namespace hv
