#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/db/sched_filter.h"
#include "core/services/prompts.h"
#include "reports/generator/extra_columns.h"
#include "reports/generator/report_template.h"
#include "reports/report_registry.h"

namespace hv {

class TProgressDialog;
class TRTFWindow;

/// The base of the reports that are made from a template. A report walks its records and writes a paragraph
/// of the template for each, with the keywords replaced by the values of the current records.
///
/// One object serves one run: `CreateReport`, `SetSelection`, and `Run` if that found any records.
class TReport {
public:
    virtual ~TReport() = default;

    const tReportDescriptor& Descriptor() const { return descriptor_; }

    /// Takes the days of `selection` and the people and codes of `options`. Returns the number of records.
    int SetSelection(const tSelectionData& selection, const TSchedFilter& options);

    /// The bytes of memory that the run and the layout will need.
    std::int64_t SizeEstimate() const;

    /// Writes the rich text into the open file and flushes it; `device` only measures text. Steps `progress`
    /// up to the number of records, and answers `MBR_CANCEL` once that is cancelled. When the disk fails or
    /// runs short, the file is deleted, the user is told and the error is raised.
    MessageResult Run(THVFile& output, TRTFWindow& device, TProgressDialog& progress);

protected:
    explicit TReport(ReportId report) : descriptor_(GetReportDescriptor(report)) {}

    /// Drops those of `people_` who have nothing to report, and counts the records. By default everybody is
    /// one record.
    virtual int SelectRecords() { return people_.Count(); }

    /// Reads the paragraphs between the title block and the closing, and writes the records with them.
    virtual MessageResult Generate(TReportTemplate& source) = 0;

    /// The rich text that stands for a keyword; empty for one that the report does not know.
    virtual std::string FieldValue(Field field);

    void WriteParagraph(const TParagraph& paragraph);
    void Write(std::string_view text);

    /// Makes one of `people_` the current one.
    void SetPerson(PersonId person);

    /// Steps the progress box, and tells whether the user wants to stop.
    bool IsCancelledAt(std::int64_t done);

    /// Makes each person in turn the current one and calls `write`.
    template <class WritePerson>
    MessageResult ForEachPerson(WritePerson write) {
        int done = 0;
        for (const tNameData& name : people_) {
            name_ = name;
            write();
            if (IsCancelledAt(++done)) return MBR_CANCEL;
        }
        return MBR_PROCEED;
    }

    TRTFWindow& Device() const { return *device_; }

    tSelectionData selection_;
    TSchedFilter options_;
    TNameList people_;
    TExtraColumns extraColumns_;

    // The current records.
    tNameData name_;
    tPersInfoData info_;
    tPersHrsData typicalDay_;
    tShiftData shift_;
    tHoursData hours_;

private:
    std::optional<std::string> SelectionValue(Field field) const;
    std::optional<std::string> PersonValue(Field field) const;
    std::optional<std::string> TypicalDayValue(Field field) const;
    std::optional<std::string> ShiftValue(Field field) const;
    [[noreturn]] void FailToWrite();

    const tReportDescriptor& descriptor_;
    int recordCount_ = 0;
    THVFile* output_ = nullptr;
    TRTFWindow* device_ = nullptr;
    TProgressDialog* progress_ = nullptr;
    std::uint64_t freeSpace_ = 0;
    std::uint64_t written_ = 0;
};

}  // namespace hv
