/*
 * Runs one print job on the device that `Setup` obtains. `PrintPages` needs a `Setup` that
 * returned true, since it uses the device unchecked, and it releases the device whatever the
 * outcome, so the next job needs a new `Setup`.
 */
#include "reports/printing/printer.h"

#include "core/services/messages.h"
#include "core/services/progress.h"
#include "texts/printing.h"

namespace hv {

bool TPrinter::Setup(print::Orientation orientation, int pageCount) {
    EndBusyCursor();
    return Setup(print::Printer::Ask(orientation, pageCount));
}

bool TPrinter::Setup(std::unique_ptr<print::Printer> device) {
    device_ = std::move(device);
    return device_ && Prepare();
}

PrintResult TPrinter::PrintPages(std::string_view jobName, int pageCount,
                                 const std::function<void(int)>& drawPage) {
    // Read now, because the device is gone by the time the message needs its name.
    const std::string destination = device_->Name();
    const PrintResult result = RunJob(jobName, pageCount, drawPage);
    device_.reset();
    if (result == PrintResult::Failed)
        ShowMessageText(Msg::CannotPrintTitle, MessageText(Msg::PrintJobFailed, destination));
    return result;
}

PrintResult TPrinter::RunJob(std::string_view jobName, int pageCount,
                             const std::function<void(int)>& drawPage) {
    if (!device_->StartDoc(jobName)) return PrintResult::Failed;

    const std::vector<int> pages = device_->Choice().Sequence(pageCount);
    const auto total = std::ssize(pages);
    TProgressDialog progress(Msg::PrintingTitle, MessageText(Msg::PrintingProgress), Cancellable::Yes);
    progress.Start(total);
    for (int number = 1; number <= total; ++number) {
        if (progress.Step(number, MessageText(Msg::PrintingPage, number, total)) == MBR_CANCEL)
            return PrintResult::Cancelled;
        if (!device_->StartPage()) return PrintResult::Failed;
        // The sequence counts pages from 1 and `drawPage` from 0: page 3 is drawn as 2.
        drawPage(pages[number - 1] - 1);
    }
    // The last `Step` comes before the last page is drawn, so this catches a cancel made during
    // that page.
    if (progress.PumpEvents() == MBR_CANCEL) return PrintResult::Cancelled;
    return device_->EndDoc() ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace hv
