#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/db/sched_filter.h"
#include "core/db/tables/name_table.h"
#include "core/services/progress.h"
#include "core/services/selection_data.h"

namespace hv {

enum class ExportResult : std::uint8_t {
    NothingToExport,  ///< No people, no records or no dates. The caller tells the user.
    Done,
    NotExportable,  ///< The user has been told.
    Cancelled,
};

/// A report's records as data: a line of column titles, then a line for each record. Fields are parted by
/// tabs and never quoted; lines end in CR LF. The export holds personal data, so it is kept in memory until
/// the user has said where it goes.
///
/// One object serves one export: `Run`, and after `ExportResult::Done`, `ToFile` or `ToClipboard`.
class TExport {
public:
    /// Takes the report and days of `selection` and the people and codes of `options`.
    TExport(const tSelectionData& selection, const TSchedFilter& options);

    /// Gathers the lines, under a progress box of its own.
    ExportResult Run();

    /// When these fail, the user has been told, and the file or the clipboard is as it was.
    /// The file is in UTF-8.
    bool ToFile(const std::filesystem::path& path) const;
    bool ToClipboard() const;

private:
    using Fields = std::vector<std::string>;

    ExportResult WriteReport();
    ExportResult WriteAttendance();
    ExportResult WriteBirthdays();
    ExportResult WriteBreaks();
    ExportResult WritePeople();
    ExportResult WritePhones();
    ExportResult WriteSchedulesByName();
    ExportResult WriteSchedulesByTime();
    ExportResult WriteSeniority();
    ExportResult WriteTimeAwayByDate();
    ExportResult WriteTimeAwayByName();

    template <class Visit>
    ExportResult ForEachPerson(Visit visit);
    bool HasDates() const;

    /// These put the person's names and company id before the given titles or fields.
    void WriteHeader(const Fields& titles);
    void WriteRecord(PersonId person, const Fields& fields);
    void WriteLine(const Fields& first, const Fields& rest);

    tSelectionData selection_;
    TSchedFilter options_;
    TNameList people_;
    TOpen<TDPersInfo> details_;
    std::unordered_map<PersonId, Fields> nameFields_;
    TProgressDialog progress_;
    std::string text_;
    int recordCount_ = 0;
};

}  // namespace hv
