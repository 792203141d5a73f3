#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/services/prompts.h"
#include "reports/richtext/rtf_layout.h"

namespace hv {

class THVFile;
class TProgressDialog;

/// Breaks a rich-text file into pages on a device, and then draws any page or stretch of them without laying
/// out what comes before. The file opens with its header and footer groups; the body starts on the line after
/// the footer paragraph that holds `\ftrend`, or at the top if there is none. Pages count from 0.
class TRTF {
public:
    TRTF(TRTFWindow& device, tReportHeading heading, const tRTFLook& look = {});

    /// Lays the document out, once, and takes a progress box from where it stands to its end. The file must
    /// stay open while pages are drawn. `MBR_CANCEL` when the user cancelled.
    MessageResult Paginate(THVFile& file, TProgressDialog* progress = nullptr);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int BodyWidth() const { return layout_.BodyWidth(); }

    void RenderPage(int page);
    /// Draws the lines that lie wholly between two heights.
    void RenderRange(DocumentY from, DocumentY to);

private:
    /// Where the layout restarts for a page: at the paragraph in which the page begins.
    struct TPageState {
        std::int64_t offset = 0;
        tRTFState state;
        tRTFScan scan;
    };

    /// The paragraph that is being gathered from the lines of the file.
    struct Paragraph {
        std::string text;
        int font = kDefaultReportFont;  ///< The tallest one in it.
        RTFZone zone = RTFZone::Body;
        bool ended = false;
        bool endsFooter = false;
    };

    DocumentY PageTop(int page) const { return DocumentY{page} * device_.PageLength(); }
    TPageState Here() const;
    void Restart(const TPageState& at);
    /// Looks a text over for what decides the shape of its paragraph. True if it ends in a control word.
    bool PreScan(std::string_view text, Paragraph& paragraph);
    /// Gathers the next paragraph, and lays it out if it belongs to the body. Nothing at the end of the file.
    std::optional<Paragraph> ProcessParagraph();

    void KeepMarginText(const Paragraph& paragraph);
    /// Gathers the header and footer, and gives the offset of the body.
    std::int64_t ReadDefinitions();
    MessageResult RecordPages(TProgressDialog* progress);

    /// Lays out a header or footer and gives the height of its texts.
    int LayOutMargin(const std::vector<std::string>& texts, RTFZone zone, int page, DocumentY top);
    /// These two give the height of their zone.
    int DrawPageHeader(int page);
    int DrawPageFooter(int page);
    void DrawPageBody(int page);

    TRTFWindow& device_;
    TRTFLayout layout_;
    THVFile* file_ = nullptr;
    tRTFScan scan_;
    std::vector<std::string> headers_;
    std::vector<std::string> footers_;
    std::vector<TPageState> pages_;
};

}  // namespace hv
