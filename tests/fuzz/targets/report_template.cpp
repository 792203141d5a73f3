#include "core/db/tables/tables.h"
#include "reports/report_registry.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/report_steps.h"
#include "tests/support/whole_database.h"

namespace hv::test {
namespace {

/// An input is the number of a report and its template, from which the report is made and drawn.
class ReportTemplateTarget : public FuzzTarget, DatabaseEnvironment {
public:
    ReportTemplateTarget() {
        FillEveryTable();
        TOpen<TDNotes>().DeleteAll();
        AddNotes(1, "Two\r\nlines");
    }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (char number = 0; number < kReportCount; ++number) {
            const tReportDescriptor& report = GetReportDescriptor(static_cast<ReportId>(number));
            if (report.IsPrintable()) seeds.push_back(number + ReadFile(GetReportTemplatePath(report)));
        }
        return seeds;
    }

    bool Run(std::string_view input) override {
        const auto& report = GetReportDescriptor(static_cast<ReportId>(TakeChoice(input, kReportCount)));
        if (!report.IsPrintable()) return false;
        std::filesystem::remove(GetReportTemplatePath(report));  // It is a link to the built one.
        WriteFile(GetReportTemplatePath(report), input);
        return SucceedsOrExplains(prompter, [&] { WriteReport(report.index, temp / "report"); }) &&
               DrawRichText(temp / "report", prompter);
    }
};

const bool registered = RegisterFuzzTarget<ReportTemplateTarget>("report_template");

}  // namespace
}  // namespace hv::test
