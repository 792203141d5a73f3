/*
 * Carries out the user's orders to preview, print or export a report, or to print a shift chart.
 * Preview and print share `ReportRun`: `Select` must succeed before `Generate`, which writes the
 * report to a temporary file that the window or printer then reads. The chart and the export work
 * from the selection without such a file. Each entry point catches `THVError` and reports it, so
 * that these errors do not reach the caller.
 */
#include "reports/window/report_output.h"

#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "reports/chart/shift_chart.h"
#include "reports/export/export.h"
#include "reports/generator/create_report.h"
#include "reports/preview/preview_window.h"
#include "reports/printing/rtf_printer.h"
#include "shell/document_windows.h"
#include "texts/printing.h"
#include "texts/report_window.h"
#include "ui/boxes/file_dialogs.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

constexpr int kReportMemoryKb = 150;

void TellNothingToReport() {
    ShowMessage(Msg::NothingToReportTitle, Msg::NothingToReport);
}

/// A template report on its way to a device. Its file is deleted with it, unless that was taken.
class ReportRun {
public:
    // Runs on every way out, including cancellation and errors. `TakeFile` leaves the pointer
    // empty, and then nothing is deleted.
    ~ReportRun() {
        if (file_) file_->Delete();
    }

    /// Whether the report can be made. If not, the user knows why.
    bool Select(const tSelectionData& selection) {
        // This first check covers the basic need, before any records are selected.
        if (!CheckReportDates(selection) || !CheckFreeMemory(kReportMemoryKb)) return false;
        BeginBusyCursor();
        report_ = CreateReport(selection.report);
        records_ = report_->SetSelection(selection, TSchedFilter(selection.filter));
        // The estimate is raised by a tenth and turned into kilobytes: 1,024,000 gives 1100, and
        // 150 are added to that.
        if (records_ > 0) return CheckFreeMemory(report_->SizeEstimate() * 11 / 10 / 1024 + kReportMemoryKb);
        TellNothingToReport();
        return false;
    }

    /// Takes the progress box half-way, which leaves the rest to the pagination. False when cancelled.
    bool Generate(TRTFWindow& device) {
        file_ = std::make_unique<THVFile>(WorkDirectory() / "Z9");
        file_->Open(FileMode::Temporary);

        progress_.Init(Msg::PreparingReportTitle,
                       MessageText(Msg::PreparingReport, report_->Descriptor().title), Cancellable::Yes);
        // Twice the records, so that generating them fills half the box. The product is formed in
        // 64 bits.
        progress_.Start(std::int64_t{2} * records_);
        return report_->Run(*file_, device, progress_) != MBR_CANCEL;
    }

    THVFile& File() const { return *file_; }
    std::unique_ptr<THVFile> TakeFile() { return std::move(file_); }
    TProgressDialog& Progress() { return progress_; }

private:
    std::unique_ptr<TReport> report_;
    int records_ = 0;
    std::unique_ptr<THVFile> file_;
    TProgressDialog progress_;
};

void SaveExport(const TExport& data, ReportId report) {
    // A reference, so the assignment below changes the preference itself.
    fs::path& folder = Config().prefs.exportPath;
    const std::string extension = MessageText(Msg::ExportFileExtension);
    const std::string name = MessageText(GetReportDescriptor(report).fileNameText) + "." + extension;
    const auto path = AskSaveFileName(FolderOrHome(folder) / name, MessageText(Msg::ExportFileTitle),
                                      MessageText(Msg::ExportFileFilter), extension);
    if (!path) return;
    // Remembered before writing, so the folder is kept even if `ToFile` fails. Cancelling the
    // dialog leaves it unchanged.
    folder = path->parent_path();
    data.ToFile(*path);
}

}  // namespace

bool PreviewReport(const tSelectionData& selection) try {
    // Checked first, so that no report is generated for a window that cannot be opened.
    if (TPreviewWindow::OpenCount() == TPreviewWindow::kMostOpen) {
        ShowMessageText(Msg::TooManyPreviewsTitle,
                        MessageText(Msg::TooManyPreviews, TPreviewWindow::kMostOpen));
        return false;
    }
    ReportRun run;
    if (!run.Select(selection)) return false;
    auto window = std::make_unique<TPreviewWindow>(selection);
    if (!run.Generate(window->Device())) return false;
    // The file leaves the run here, even if loading is then cancelled, so the run no longer
    // deletes it.
    if (window->Load(run.TakeFile(), &run.Progress()) == MBR_CANCEL) return false;
    run.Progress().End();
    RequestActivateWindow(std::move(window));
    return true;
} catch (const THVError& error) {
    // The run has been destroyed by now, and a file it still held was deleted before the error is
    // reported.
    ReportError(error);
    return false;
}

void PrintReport(const tSelectionData& selection) try {
    ReportRun run;
    TRTFPrinter printer;
    // The order matters: an empty selection ends the order before the printer is set up, and the
    // printer must be set up before the report is generated for it.
    if (!run.Select(selection) || !printer.Setup() || !run.Generate(printer)) return;
    // The run keeps the file, which is deleted when this function returns.
    printer.Print(run.File(), HeadingOf(GetReportDescriptor(selection.report).title, selection.filter),
                  &run.Progress());
} catch (const THVError& error) {
    ReportError(error);
}

void PrintShiftChart(const tSelectionData& selection) try {
    TShiftChart chart(selection);
    // Counting comes first, as both the test for an empty chart and the printer's setup need the
    // number of pages.
    if (chart.CountPages() == MBR_CANCEL) return;
    if (chart.PageCount() == 0) return TellNothingToReport();
    TPrinter printer;
    if (printer.Setup(print::Orientation::Landscape, chart.PageCount())) chart.Print(printer);
} catch (const THVError& error) {
    ReportError(error);
}

void ExportReport(const tSelectionData& selection, ExportTarget target) try {
    // Stored before the export runs, so the choice stays even if there is nothing to export.
    Config().prefs.exportToClipboard = target == ExportTarget::Clipboard;
    TExport data(selection, TSchedFilter(selection.filter));
    const ExportResult result = data.Run();
    if (result == ExportResult::NothingToExport) return TellNothingToReport();
    // Any other result ends the order without a message from here.
    if (result != ExportResult::Done) return;
    if (target == ExportTarget::File) return SaveExport(data, selection.report);
    data.ToClipboard();
} catch (const THVError& error) {
    ReportError(error);
}

}  // namespace hv
