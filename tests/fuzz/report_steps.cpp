/*
 * Steps that fuzz targets share: one generates a report into a file, the other paginates such a
 * file and draws pages from it on a recording device.
 */
#include "tests/fuzz/report_steps.h"

#include "core/services/progress.h"
#include "reports/generator/create_report.h"
#include "reports/richtext/rtf.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/database_fixture.h"
#include "tests/support/recording_device.h"

namespace hv::test {

void WriteReport(ReportId id, const std::filesystem::path& path) {
    THVFile file(path);
    file.Open(FileMode::Create);
    // Day 27 after the Monday is the last of the 28 days.
    const tSelectionData selection{.from = At(kMonday, 0), .to = At(kMonday + 27, 0), .report = id};
    const std::unique_ptr<TReport> report = CreateReport(id);
    // The file has been created by now, so leaving here keeps it empty.
    if (!report || report->SetSelection(selection, TSchedFilter(selection.filter)) == 0) return;
    RecordingDevice device;
    TProgressDialog progress;
    report->Run(file, device, progress);
}

bool DrawRichText(const std::filesystem::path& path, ScriptedPrompter& prompter) {
    THVFile file(path);
    file.Open(FileMode::Read);
    RecordingDevice device;
    TRTF document(device, {.title = "Title", .jobTitle = "Cook", .workGroup = "Kitchen", .schedule = "Main"});
    if (!SucceedsOrExplains(prompter, [&] { document.Paginate(file); })) return false;

    const int pages = document.PageCount();
    EXPECT_GT(pages, 0);
    // First, middle and last: 5 pages give 0, 2 and 4, while a single page is drawn three times.
    for (const int page : {0, pages / 2, pages - 1})
        EXPECT_EQ(RaisedBy([&] { document.RenderPage(page); }), ERR_NONE);
    return true;
}

}  // namespace hv::test
