/*
 * Builds a report as text with tabs between the fields and one record on each line, for a file or
 * the clipboard. Run checks the selection, opens the progress box and lets WriteReport pick the
 * writer for the report. Each writer adds a header and then its records to the shared text, where
 * every line starts with the same four columns about the person. ToFile and ToClipboard pass on
 * the text that is there, so Run has to come first and its result tells whether the text is
 * complete.
 */
#include "reports/export/export.h"

#include "core/db/store.h"
#include "core/db/tables/history_table.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/shift_list.h"
#include "core/services/hv_file.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "platform/kit/clipboard.h"
#include "platform/os/encoding.h"
#include "reports/report_records.h"
#include "reports/report_registry.h"
#include "texts/profile_fields.h"
#include "texts/report_data.h"

namespace hv {
namespace {

using Fields = std::vector<std::string>;

constexpr int kMinutesPerHalfDay = 4 * kMinutesPerHour;

/// The clipboard keeps a text in wide characters, and hands it out in a copy.
constexpr std::int64_t kClipboardBytesPerCharacter = 4;

Fields Titles(std::initializer_list<MessageId> texts) {
    Fields titles;
    for (const MessageId text : texts) titles.push_back(MessageText(text));
    return titles;
}

std::string DayText(DayNumber day) {
    return TDateTime(day, 0).Format(DTF_DATE);
}

std::string LengthText(int minutes) {
    return FormatMinutes(minutes, MinutesFormat::Hours);
}

// Gives 7 + 4 * 3 + 1 = 20 titles, in the order of the values from ShiftFields. That function
// loops to kMaxBreaks, so the columns line up only while that is four.
Fields ShiftTitles() {
    Fields titles{
        "Schedule",   MessageText(Msg::ScheduleTypeField), "Start Date", "Start Time", "End Date", "End Time",
        "Break Count"};
    for (const std::string number : {"One", "Two", "Three", "Four"})
        for (const char* part : {" Date", " Time", " Duration"}) titles.push_back("Break " + number + part);
    titles.emplace_back("Scheduled Hours");
    return titles;
}

// A break that the shift doesn't have still gives three empty fields, or the hours after it would
// move to the left. A break without a time shows "auto" and keeps its length.
Fields BreakFields(const tShiftData& shift, int number) {
    if (!shift.HasBreakSlot(number)) return {"", "", ""};
    const TDateTime time = shift.breaks[number];
    return {DateTextOrEmpty(time, DTF_DATE), time.IsEmpty() ? "auto" : time.Format(DTF_TIME24),
            LengthText(shift.BreakLength(number))};
}

Fields ShiftFields(const tShiftData& shift) {
    Fields fields{Store().CodeName(LBL_SCHED, shift.schedule),
                  Store().CodeName(LBL_LIMCODE, shift.scheduleType),
                  shift.start.Format(DTF_DATE),
                  shift.start.Format(DTF_TIME24),
                  shift.end.Format(DTF_DATE),
                  shift.end.Format(DTF_TIME24),
                  std::to_string(shift.BreakCount())};
    for (int number = 0; number < kMaxBreaks; ++number)
        for (std::string& field : BreakFields(shift, number)) fields.push_back(std::move(field));
    fields.push_back(DecimalHoursText(shift.PaidMinutes(BreakBasis::AsSet)));
    return fields;
}

Fields RunTitles() {
    return {"Start Date", "End Date", "Time Away Code", "Hours"};
}

// Hours are counted in half days of 240 minutes, so three half days give 720 minutes, or 12 hours.
Fields RunFields(const THistoryRun& run) {
    return {DayText(run.firstDay), DayText(run.lastDay), HistoryCodeName(ReportKind::TimeAway, run.code),
            DecimalHoursText(HalfDaysOf(run) * kMinutesPerHalfDay)};
}

}  // namespace

TExport::TExport(const tSelectionData& selection, const TSchedFilter& options)
    : selection_(selection), options_(options), people_(SelectedPeople(options)) {}

// Attendance isn't among the kinds that need dates here: without them, WriteAttendance stops after
// the header and the export still counts as done.
ExportResult TExport::Run() {
    if (!GetReportDescriptor(selection_.report).exportable) {
        ShowMessage(Msg::ExportFailedTitle, Msg::ReportNotExportable);
        return ExportResult::NotExportable;
    }
    const ReportKind kind = KindOfReport(selection_.report);
    const bool needsDates = kind == ReportKind::Schedule || kind == ReportKind::TimeAway;
    if (people_.IsEmpty() || (needsDates && !HasDates())) return ExportResult::NothingToExport;

    progress_.Init(Msg::ExportProgressTitle, MessageText(Msg::ExportProgress), Cancellable::Yes);
    progress_.Start(people_.Count());
    const ExportResult result = WriteReport();
    progress_.End();
    // The header is already in the text by now, so the record count is what shows that a schedule
    // report found no shifts.
    const bool noShifts = result == ExportResult::Done && kind == ReportKind::Schedule && recordCount_ == 0;
    return noShifts ? ExportResult::NothingToExport : result;
}

// The three steps stop at the first failure, so a file that could not be written in full is never
// committed. The file object is told to be quiet, and the message comes from here.
bool TExport::ToFile(const std::filesystem::path& path) const {
    THVFile file(path, FileErrors::Quiet);
    if (file.Open(FileMode::ReplaceThroughLink) && file.Write(os::ToUtf8(text_)) && file.Commit())
        return true;
    ShowMessageText(Msg::ExportFailedTitle, file.LastErrorText());
    return false;
}

bool TExport::ToClipboard() const {
    // The estimate is in units of 1024 bytes: a text of 1,048,576 bytes asks for 4096.
    if (!CheckFreeMemory(std::ssize(text_) * kClipboardBytesPerCharacter / 1024, Report::Silent)) {
        ShowMessageText(Msg::ClipboardExportTitle, MessageText(Msg::ExportTooLargeForClipboard));
        return false;
    }
    kit::SetClipboardText(text_);
    return true;
}

// Cancelling takes effect after a person's visit, so the text then holds whole records but not
// everyone's.
template <class Visit>
ExportResult TExport::ForEachPerson(Visit visit) {
    for (const tNameData& name : people_) {
        visit(name);
        if (progress_.Advance() == MBR_CANCEL) return ExportResult::Cancelled;
    }
    return ExportResult::Done;
}

ExportResult TExport::WriteReport() {
    using enum ReportId;
    switch (selection_.report) {
        case AttendanceDetail: return WriteAttendance();
        case BirthdayList: return WriteBirthdays();
        case BreaksSchedule: return WriteBreaks();
        case PeopleDetail:
        case PeopleSummary: return WritePeople();
        case PhoneList: return WritePhones();
        case SchedulesByName: return WriteSchedulesByName();
        case SchedulesByTime: return WriteSchedulesByTime();
        case SeniorityList: return WriteSeniority();
        case TimeAwayByDate: return WriteTimeAwayByDate();
        case TimeAwayByName: return WriteTimeAwayByName();
        // Reached when the registry calls a report exportable but no case handles it, so a new
        // exportable report needs a case here too.
        default: InternalError();
    }
}

ExportResult TExport::WriteAttendance() {
    WriteHeader({"Date", "Attendance Code", "Hours"});
    if (!HasDates()) return ExportResult::Done;
    const TOpen<TDAttendance> table;
    return ForEachPerson([&](const tNameData& name) {
        const THistoryList records = HistoryOf(table, name.personId, selection_, HistoryOrder::ByDay);
        // A person without records still gets a line, with the fields empty, so nobody selected is
        // missing from the list.
        if (records.IsEmpty()) WriteRecord(name.personId, {"", "", ""});
        for (const THistoryData& record : records)
            WriteRecord(name.personId,
                        {DayText(record.day), HistoryCodeName(ReportKind::Attendance, record.code),
                         HalfDaysOf(record) == 1 ? "4.0" : "8.0"});
    });
}

ExportResult TExport::WriteBirthdays() {
    WriteHeader(Titles({Msg::BirthDateField}));
    return ForEachPerson([&](const tNameData& name) {
        WriteRecord(name.personId,
                    {DateTextOrEmpty(DetailsOf(details_, name.personId).birthDate, DTF_MONTH_DAY)});
    });
}

ExportResult TExport::WriteBreaks() {
    WriteHeader({"Schedule", MessageText(Msg::ScheduleTypeField), "Break Start Date", "Break Start Time",
                 "Break Duration", "Break Number"});
    // The schedule type is cleared in a copy, so breaks in shifts of every type are found while
    // options_ keeps the user's choice.
    TSchedFilter ofAnyType = options_;
    ofAnyType.scheduleType = kNoCode;
    const std::vector<tBreakEntry> breaks = BreaksOfDay(selection_.from.Day(), ofAnyType);
    // Run started the progress with the number of people, but this loop advances once for each
    // break, so the total is set again.
    progress_.Start(std::ssize(breaks));
    for (const tBreakEntry& entry : breaks) {
        const tShiftData& shift = entry.shift;
        WriteRecord(
            shift.personId,
            {Store().CodeName(LBL_SCHED, shift.schedule), Store().CodeName(LBL_LIMCODE, shift.scheduleType),
             entry.Time().Format(DTF_DATE), entry.Time().Format(DTF_TIME12),
             LengthText(shift.BreakLength(entry.number)), std::to_string(entry.number + 1)});
        if (progress_.Advance() == MBR_CANCEL) return ExportResult::Cancelled;
    }
    return ExportResult::Done;
}

ExportResult TExport::WritePeople() {
    WriteHeader(Titles({Msg::StreetField, Msg::CityField, Msg::StateField, Msg::ZipField, Msg::PhoneField,
                        Msg::ScheduleTypeField, Msg::JobTitleField, Msg::HireDateField, Msg::BirthDateField,
                        Msg::WorkGroupField}));
    return ForEachPerson([&](const tNameData& name) {
        const tPersInfoData info = DetailsOf(details_, name.personId);
        WriteRecord(
            name.personId,
            {info.street.Str(), info.city.Str(), info.state.Str(), info.zip.Str(), info.phone.Str(),
             Store().CodeName(LBL_LIMCODE, name.scheduleType), Store().CodeName(LBL_TITLE, name.title),
             DateTextOrEmpty(info.hireDate, DTF_DATE), DateTextOrEmpty(info.birthDate, DTF_MONTH_DAY),
             Store().CodeName(LBL_GROUP, name.group)});
    });
}

ExportResult TExport::WritePhones() {
    WriteHeader(Titles({Msg::PhoneField}));
    return ForEachPerson([&](const tNameData& name) {
        WriteRecord(name.personId, {DetailsOf(details_, name.personId).phone.Str()});
    });
}

// People are taken in the order of the selection, each with their own list of shifts. Someone
// without shifts gets no line, unlike in the attendance export.
ExportResult TExport::WriteSchedulesByName() {
    WriteHeader(ShiftTitles());
    const TOpen<TDShift> table;
    return ForEachPerson([&](const tNameData& name) {
        TShiftList shifts(ShiftOrder::ByPerson);
        table.LoadByPersonDays(shifts, {selection_.from.Day(), 0}, SelectionEnd(selection_), name.personId,
                               options_.schedule);
        for (const tShiftData& shift : shifts) WriteRecord(name.personId, ShiftFields(shift));
    });
}

// Goes day by day instead of person by person, so the progress total becomes the number of days.
// Each step covers one day from midnight up to the next.
ExportResult TExport::WriteSchedulesByTime() {
    WriteHeader(ShiftTitles());
    const TOpen<TDShift> table;
    TShiftList shifts;
    progress_.Start(SelectionEnd(selection_).Day() - selection_.from.Day());
    for (TDateTime day(selection_.from.Day(), 0); day < SelectionEnd(selection_); day = day.PlusDays(1)) {
        table.LoadForFilter(shifts, day, day.PlusDays(1), options_);
        for (const tShiftData& shift : shifts) WriteRecord(shift.personId, ShiftFields(shift));
        if (progress_.Advance() == MBR_CANCEL) return ExportResult::Cancelled;
    }
    return ExportResult::Done;
}

// The order depends on everyone's hire date, so all details are collected and sorted before the
// first record is written. A cancel during the collecting leaves just the header in the text.
ExportResult TExport::WriteSeniority() {
    WriteHeader(Titles({Msg::HireDateField}));
    std::vector<tPersInfoData> entries;
    const ExportResult result =
        ForEachPerson([&](const tNameData& name) { entries.push_back(DetailsOf(details_, name.personId)); });
    if (result != ExportResult::Done) return result;

    SortByHireDate(entries);
    for (const tPersInfoData& entry : entries)
        WriteRecord(entry.personId, {DateTextOrEmpty(entry.hireDate, DTF_DATE)});
    return result;
}

// The runs of all people go into one list ordered by day, so nothing is written until the last
// person has been read.
ExportResult TExport::WriteTimeAwayByDate() {
    WriteHeader(RunTitles());
    const TOpen<TDVacation> table;
    THistoryRunList runs;
    runs.SetOrder(RunOrder::ByDay);
    const ExportResult result = ForEachPerson([&](const tNameData& name) {
        InsertRuns(HistoryOf(table, name.personId, selection_, HistoryOrder::ByDay), runs);
    });
    if (result != ExportResult::Done) return result;
    // Only a single person without time away counts as nothing to export. For a larger selection
    // the header alone is a valid result.
    if (runs.IsEmpty() && options_.IsSinglePerson()) return ExportResult::NothingToExport;

    for (const THistoryRun& run : runs) WriteRecord(run.personId, RunFields(run));
    return result;
}

ExportResult TExport::WriteTimeAwayByName() {
    WriteHeader(RunTitles());
    const TOpen<TDVacation> table;
    return ForEachPerson([&](const tNameData& name) {
        // A new list for each person keeps their runs together, and a person without any gets a
        // line with empty fields.
        THistoryRunList runs;
        InsertRuns(HistoryOf(table, name.personId, selection_, HistoryOrder::ByDay), runs);
        if (runs.IsEmpty()) WriteRecord(name.personId, {"", "", "", ""});
        for (const THistoryRun& run : runs) WriteRecord(name.personId, RunFields(run));
    });
}

bool TExport::HasDates() const {
    return !selection_.from.IsEmpty() && !selection_.to.IsEmpty();
}

// These four titles have to stay in the order in which WriteRecord fills the name fields. The
// header goes straight to WriteLine, so it isn't counted as a record.
void TExport::WriteHeader(const Fields& titles) {
    WriteLine(Titles({Msg::LastNameField, Msg::FirstNameField, Msg::InitialField, Msg::CompanyIdField}),
              titles);
}

// The name fields are looked up once for each person and then reused, as a person can have many
// records. An empty list marks a person not seen before; once filled it has four entries, even if
// their texts are empty.
void TExport::WriteRecord(PersonId person, const Fields& fields) {
    Fields& first = nameFields_[person];
    if (first.empty()) {
        const tNameData& name = Store().NameOf(person);
        first = {name.lastName.Str(), name.firstName.Str(), name.initial.Str(),
                 DetailsOf(details_, person).companyId.Str()};
    }
    WriteLine(first, fields);
    ++recordCount_;
}

// Every field is followed by a tab, and the last tab then becomes the line end: "a", "b" turns
// into a, tab, b, line end. Empty fields keep their tab, so the columns stay aligned. At least one
// field is needed, or the replacement would hit the end of the line before.
void TExport::WriteLine(const Fields& first, const Fields& rest) {
    for (const Fields* fields : {&first, &rest})
        for (const std::string& field : *fields) text_.append(field).push_back('\t');
    text_.replace(text_.size() - 1, 1, "\r\n");
}

}  // namespace hv
