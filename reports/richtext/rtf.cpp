/*
 * Reads a rich-text file paragraph by paragraph, lays it out on a device and remembers where each
 * page begins. `Paginate` must run first: it gathers the header and footer texts, measures them,
 * and then records a restart point for each page while it lays out the body. `RenderRange` later
 * returns to those points to draw single pages. The file position, the layout's state and `scan_`
 * are shared by all these steps and belong together, so `Here` and `Restart` save and restore them
 * as one.
 */
#include "reports/richtext/rtf.h"

#include <algorithm>

#include "core/services/hv_file.h"
#include "core/services/progress.h"

namespace hv {
namespace {

/// The blank paper above the header and below the footer.
constexpr int kPageMargin = 360;
constexpr int kGapUnderHeader = 150;
constexpr std::size_t kMostMarginTexts = 10;

}  // namespace

TRTF::TRTF(TRTFWindow& device, tReportHeading heading, const tRTFLook& look)
    : device_(device), layout_(device, std::move(heading), look) {}

TRTF::TPageState TRTF::Here() const {
    return {file_->Tell(), layout_.state, scan_};
}

void TRTF::Restart(const TPageState& at) {
    file_->Seek(at.offset);
    layout_.state = at.state;
    scan_ = at.scan;
}

// Borders and zone stay in `scan_` for later paragraphs, while the font counts for this one alone.
// The end of a group resets only `scan_.zone`, so the paragraph that closes a header still belongs
// to it.
bool TRTF::PreScan(std::string_view text, Paragraph& paragraph) {
    tRTFToken token;
    while (!text.empty()) {
        token = TakeToken(text);
        switch (token.word) {
            case RTFWord::Header: paragraph.zone = scan_.zone = RTFZone::Header; break;
            case RTFWord::Footer: paragraph.zone = scan_.zone = RTFZone::Footer; break;
            case RTFWord::FooterEnd: paragraph.endsFooter = true; [[fallthrough]];
            case RTFWord::HeaderEnd: scan_.zone = RTFZone::Body; break;
            case RTFWord::Paragraph: paragraph.ended = true; break;
            case RTFWord::Font: paragraph.font = layout_.TallerFont(paragraph.font, token.parameter); break;
            default: scan_.borders.Apply(token.word);
        }
    }
    return token.open;
}

std::optional<TRTF::Paragraph> TRTF::ProcessParagraph() {
    Paragraph paragraph{.font = layout_.state.font, .zone = scan_.zone};
    const auto layOut = [&] {
        layout_.LayoutParagraph(paragraph.text, paragraph.font, scan_.borders, RTFZone::Body);
    };
    while (!paragraph.ended) {
        std::optional<std::string> line = file_->ReadLine();
        // Text without a paragraph mark before the end of the file is dropped here.
        if (!line) return std::nullopt;
        if (line->ends_with('\n')) line->pop_back();

        const RTFZone zoneBefore = paragraph.zone;
        // The line break that ended the control word is gone. Without a space, `\b` and a next
        // line "text" would join into `\btext`.
        if (PreScan(*line, paragraph)) *line += ' ';
        // Lines gathered before the zone changed are laid out on their own, to keep them out of
        // the header or footer text.
        if (paragraph.zone != zoneBefore && !paragraph.text.empty()) {
            layOut();
            paragraph.text.clear();
        }
        paragraph.text += *line;
    }
    if (paragraph.zone == RTFZone::Body) layOut();
    return paragraph;
}

MessageResult TRTF::Paginate(THVFile& file, TProgressDialog* progress) {
    file_ = &file;
    const std::int64_t bodyOffset = ReadDefinitions();
    layout_.frame.headerHeight = DrawPageHeader(0);
    layout_.frame.footerHeight = DrawPageFooter(0);
    // Measuring the margins has overwritten the layout's state and `scan_`, so the body starts
    // from fresh ones, just below the first header.
    Restart({.offset = bodyOffset, .state = {.y = layout_.frame.headerHeight}});
    const MessageResult result = RecordPages(progress);
    // The body may have added to them, and a fault in that must not wait until a page is painted.
    DrawPageHeader(0);
    DrawPageFooter(0);
    return result;
}

void TRTF::KeepMarginText(const Paragraph& paragraph) {
    if (paragraph.zone == RTFZone::Body) return;
    std::vector<std::string>& texts = paragraph.zone == RTFZone::Header ? headers_ : footers_;
    if (texts.size() < kMostMarginTexts) texts.push_back(paragraph.text);
}

std::int64_t TRTF::ReadDefinitions() {
    Restart({});
    while (std::optional<Paragraph> paragraph = ProcessParagraph()) {
        KeepMarginText(*paragraph);
        if (paragraph->endsFooter) return file_->Tell();
    }
    return 0;
}

MessageResult TRTF::RecordPages(TProgressDialog* progress) {
    const std::int64_t length = file_->Length();
    const std::int64_t done = progress ? progress->Done() : 0;
    pages_ = {Here()};
    // With the body at offset 0, this pass reads again what `ReadDefinitions` has read to the end,
    // and keeping the margin texts again would double them.
    const bool readAgain = pages_.front().offset == 0;
    // `start` is the state before the paragraph, since a page may begin in the middle of it. With
    // pages of 15840, a paragraph from 15000 to 32000 crosses 15840 and 31680, so two pages get
    // the same start.
    for (TPageState start = Here(); const auto paragraph = ProcessParagraph(); start = Here()) {
        if (!readAgain) KeepMarginText(*paragraph);
        while (layout_.state.y >= PageTop(PageCount())) pages_.push_back(start);
        if (progress &&
            progress->Step(done + (progress->Total() - done) * start.offset / length) == MBR_CANCEL)
            return MBR_CANCEL;
    }
    return MBR_PROCEED;
}

int TRTF::LayOutMargin(const std::vector<std::string>& texts, RTFZone zone, int page, DocumentY top) {
    layout_.frame.pageNumber = page + 1;
    layout_.state = {.y = top};
    scan_ = {};
    for (const std::string& text : texts) {
        Paragraph paragraph;
        PreScan(text, paragraph);
        layout_.LayoutParagraph(text, paragraph.font, scan_.borders, zone);
    }
    return static_cast<int>(layout_.state.y - top);
}

int TRTF::DrawPageHeader(int page) {
    const DocumentY top = PageTop(page) + kPageMargin;
    return kPageMargin + LayOutMargin(headers_, RTFZone::Header, page, top) + kGapUnderHeader;
}

int TRTF::DrawPageFooter(int page) {
    // Uses the height found by the first measurement. During that one it is still 0, which does
    // not matter because only the height of the texts is wanted.
    const DocumentY top = PageTop(page + 1) - layout_.frame.footerHeight;
    return LayOutMargin(footers_, RTFZone::Footer, page, top) + kPageMargin;
}

void TRTF::DrawPageBody(int page) {
    layout_.frame.pageNumber = page + 1;
    Restart(pages_[page]);
    // A line that begins at the very bottom may yet move up, to be written over the one before.
    while (layout_.state.y <= layout_.frame.visibleBottom && ProcessParagraph()) {
    }
}

void TRTF::RenderPage(int page) {
    // The range includes its end, so one less than the next page's top keeps that page out.
    RenderRange(PageTop(page), PageTop(page + 1) - 1);
}

void TRTF::RenderRange(DocumentY from, DocumentY to) {
    TRTFLayout::Frame& frame = layout_.frame;
    // Cuts a zone down to the wanted range and sets the frame as it does so. For a range from 1000
    // to 5000, a header from 0 to 1200 shows from 1000 to 1200. An empty result skips the zone.
    const auto show = [&](DocumentY top, DocumentY bottom) {
        frame.visibleTop = std::max(top, from);
        frame.visibleBottom = std::min(bottom, to);
        return frame.visibleTop < frame.visibleBottom;
    };

    const auto first = static_cast<int>(std::max<DocumentY>(from, 0) / device_.PageLength());
    for (int page = first; page < PageCount() && PageTop(page) <= to; ++page) {
        const DocumentY bodyTop = PageTop(page) + frame.headerHeight;
        const DocumentY bodyBottom = PageTop(page + 1) - frame.footerHeight;
        if (show(PageTop(page), bodyTop)) DrawPageHeader(page);
        if (show(bodyTop, bodyBottom)) DrawPageBody(page);
        if (!show(bodyBottom, PageTop(page + 1))) continue;
        DrawPageFooter(page);
        device_.HeaderDone(page);
    }
}

}  // namespace hv
