/*
 * Surrounds a preview with a print button and two scroll bars, and owns the report's file from
 * Load until the destructor deletes it. Scrolling and resizing end in ScrollTo, which moves the
 * view and then sets both bars from what the view reports, so the view has the last word on the
 * position. The button and the Enter key both print from that same file. All windows share
 * openCount, which the constructor raises and the destructor lowers.
 */
#include "reports/preview/preview_window.h"

#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "reports/preview/preview.h"
#include "reports/printing/rtf_printer.h"
#include "reports/report_registry.h"
#include "texts/printing.h"
#include "ui/controls/button.h"
#include "ui/metrics.h"
#include "ui/scroller.h"

namespace hv {
namespace {

constexpr int kPrintControl = 4061;
constexpr int kStripHeight = 40;
constexpr Rect kPrintButton =
    Rect::At(20, (kStripHeight - metrics::kButtonHeight) / 2, 60, metrics::kButtonHeight);

int openCount = 0;

/// How much wider a report is on the screen than on paper, per mille.
int WidthFactor(ReportId report) {
    // The factor applies to column widths: at 1400, a column of 1000 twips becomes 1400.
    switch (report) {
        case ReportId::PeopleDetail: return 1600;
        case ReportId::PeopleSummary:
        case ReportId::SchedulesByName:
        case ReportId::SchedulesByTime:
        case ReportId::WeeklyOverview: return 1400;
        default: return 1200;
    }
}

}  // namespace

int TPreviewWindow::OpenCount() {
    return openCount;
}

// Members are built in the order of their declaration, and heading_ must stay ahead of view_,
// which is made from it. The view and the bars are references to children that Add takes over.
TPreviewWindow::TPreviewWindow(const tSelectionData& selection)
    : THVWindow(WK_PREVIEW, static_cast<int>(selection.report)),
      heading_(HeadingOf(GetReportDescriptor(selection.report).title, selection.filter)),
      view_(Add(std::make_unique<TPreview>(heading_, WidthFactor(selection.report)))),
      vertical_(Add(std::make_unique<TScroller>())),
      horizontal_(Add(std::make_unique<TScroller>(kit::Orientation::Horizontal))) {
    if (openCount == kMostOpen) InternalError();
    SetFlag(UF_WANTS_ENTER);
    Add(std::make_unique<TButton>(kPrintButton, "Print ", kPrintControl)).SetDefaultStyle(true);
    // Raised last: if anything above raises an error, the destructor doesn't run, and the count
    // must not include this window.
    ++openCount;
}

TPreviewWindow::~TPreviewWindow() {
    // There is no file if Load was never called.
    if (file_) file_->Delete();
    --openCount;
}

TRTFWindow& TPreviewWindow::Device() const {
    return view_;
}

MessageResult TPreviewWindow::Load(std::unique_ptr<THVFile> file, TProgressDialog* progress) {
    // Already owned at this point, so the file goes with the window even when pagination is
    // cancelled or fails.
    file_ = std::move(file);
    return view_.Engine().Paginate(*file_, progress);
}

void TPreviewWindow::ControlCommand(int value, kit::Object* /*control*/) {
    if (value == kPrintControl) Print();
}

void TPreviewWindow::OnEnterKey() {
    Print();
}

void TPreviewWindow::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableEditing();
}

void TPreviewWindow::Paint(const Rect& area) {
    THVWindow::Paint(area);
    Pen().DrawLine(0, kStripHeight - 1, Width() - 1, kStripHeight - 1, Colour::Black);
}

void TPreviewWindow::OnSize() {
    constexpr int kBar = metrics::kScrollBarWidth;
    // A window smaller than the strip and bars gives sizes of zero, not negative ones.
    const int width = std::max(0, Width() - kBar);
    const int height = std::max(0, Height() - kStripHeight - kBar);
    view_.SetBounds(0, kStripHeight, width, height);
    vertical_.SetBounds(width, kStripHeight, kBar, height);
    horizontal_.SetBounds(0, kStripHeight + height, width, kBar);
    ScrollTo(horizontal_.ScrollData().position, vertical_.ScrollData().position);
}

void TPreviewWindow::OnScrollVert(const Scroll& scroll) {
    // The other direction keeps the position that its bar holds.
    ScrollTo(horizontal_.ScrollData().position, scroll.position);
}

void TPreviewWindow::OnScrollHorz(const Scroll& scroll) {
    ScrollTo(scroll.position, vertical_.ScrollData().position);
}

bool TPreviewWindow::OnKeyDown(const tKitEvent& event) {
    const kit::tScrollData across = horizontal_.ScrollData();
    const kit::tScrollData down = vertical_.ScrollData();
    switch (event.key) {
        // Steps may lead past either end; TPreview::ScrollTo clamps whatever position reaches it.
        case Key::Left: horizontal_.RequestPosition(across.position - across.lineStep); break;
        case Key::Right: horizontal_.RequestPosition(across.position + across.lineStep); break;
        case Key::Up: vertical_.RequestPosition(down.position - down.lineStep); break;
        case Key::Down: vertical_.RequestPosition(down.position + down.lineStep); break;
        case Key::PageUp: vertical_.RequestPosition(down.position - down.pageStep); break;
        case Key::PageDown: vertical_.RequestPosition(down.position + down.pageStep); break;
        case Key::Home: vertical_.RequestPosition(down.minimum); break;
        case Key::End: vertical_.RequestPosition(down.maximum); break;
        // Keys not used for scrolling go to the base class, whose answer is passed on.
        default: return THVWindow::OnKeyDown(event);
    }
    return true;
}

void TPreviewWindow::ScrollTo(int left, int line) {
    // The view moves first, so that the bars then get the clamped position and not the one asked
    // for.
    view_.ScrollTo(left, line);
    horizontal_.SetScroll(view_.HorizontalRange());
    vertical_.SetScroll(view_.VerticalRange());
}

void TPreviewWindow::Print() {
    constexpr int kProgressSteps = 100;
    // Errors are reported here and go no further, which leaves the preview open for another try.
    try {
        TRTFPrinter printer;
        // Without a completed setup nothing is printed, and no progress box appears.
        if (!printer.Setup()) return;
        TProgressDialog progress(Msg::PreparingReportTitle, MessageText(Msg::PreparingReport, heading_.title),
                                 Cancellable::Yes);
        progress.Start(kProgressSteps);
        printer.Print(*file_, heading_, &progress);
    } catch (const THVError& error) {
        ReportError(error);
    }
}

}  // namespace hv
