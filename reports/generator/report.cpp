/*
 * Carries a report from its selection to a finished file. SetSelection gathers the people and
 * counts the records; Run then copies the template's header, title and closing around what the
 * derived Generate writes. Text goes through WriteParagraph, which replaces fields by FieldValue's
 * answers, and on to Write, which watches the disk space. Field values come from the current
 * records, such as name_, shift_ and hours_, so a report must set those before it writes a
 * paragraph that uses them.
 */
#include "reports/generator/report.h"

#include "core/db/store.h"
#include "core/db/tables/table.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "reports/printing/report_fonts.h"
#include "reports/report_records.h"
#include "texts/database.h"
#include "texts/date_time.h"
#include "texts/report_data.h"

namespace hv {
namespace {

constexpr std::int64_t kFileAndLayoutMemory = 16 * 1024;

/// About what the largest record takes in a list.
constexpr std::int64_t kMemoryPerRecord = 200;

// Day 0 is Sunday, and the seven messages must follow each other in week order: 3 gives the third
// one after SundayShort.
std::string WeekDayName(int weekday) {
    return MessageText(Msg::SundayShort + weekday);
}

std::string CodeText(LabelKind kind, CodeId code) {
    return EscapeText(CodeNameOrAll(kind, code));
}

std::string PeopleListText(const TFilter& filter) {
    if (!filter.IsPeopleList()) return {};
    const tPeopleListData* list = Store().FindPeopleList(filter.person);
    // For such a filter, `person` holds the key of the list; a key that the store can't find is an
    // internal error.
    if (!list) InternalError();
    // The control word comes with the name, so a report without a list gets neither.
    return "\\s1 " + EscapeText(list->name);
}

}  // namespace

int TReport::SetSelection(const tSelectionData& selection, const TSchedFilter& options) {
    selection_ = selection;
    options_ = options;
    people_ = SelectedPeople(options);
    extraColumns_ = TExtraColumns(options);
    // Must come last: SelectRecords works on the people and options set above, and may shorten
    // people_.
    recordCount_ = SelectRecords();
    return recordCount_;
}

// Needs the count from SetSelection; 100 records add 20,000 bytes to the two fixed parts.
std::int64_t TReport::SizeEstimate() const {
    return kFileAndLayoutMemory + kReportFontMemory + kMemoryPerRecord * recordCount_;
}

MessageResult TReport::Run(THVFile& output, TRTFWindow& device, TProgressDialog& progress) {
    output_ = &output;
    device_ = &device;
    progress_ = &progress;
    // Measured once. Write counts its own bytes against this figure instead of asking the disk for
    // each paragraph.
    freeSpace_ = FreeDiskSpace(WorkDirectory());
    const auto quiet = output.KeepQuiet();

    TReportTemplate source(GetReportTemplatePath(descriptor_));
    // The template is read strictly forward, so Generate has to take exactly the paragraphs
    // between title and closing. One too few or too many, and the wrong paragraph would be read as
    // the closing.
    const TParagraph header = source.ReadParagraph();
    const TParagraph title = source.ReadParagraph();
    WriteParagraph(header);
    WriteParagraph(title);
    // A cancelled run returns without closing paragraph or flush, and the unfinished file is left
    // to the caller.
    if (Generate(source) == MBR_CANCEL) return MBR_CANCEL;
    WriteParagraph(source.ReadParagraph());
    // Buffered text may fail to reach the disk only now, so the flush is checked like a write.
    if (!output.Flush()) FailToWrite();
    return MBR_PROCEED;
}

void TReport::WriteParagraph(const TParagraph& paragraph) {
    std::string text;
    for (const tTemplatePiece& piece : paragraph) {
        text += piece.text;
        // The call is virtual: a derived report answers its own fields first and passes the rest
        // to TReport.
        if (piece.field) text += FieldValue(*piece.field);
    }
    Write(text);
}

void TReport::Write(std::string_view text) {
    // Counted before writing, so the text that would cut into the margin is never written. The sum
    // is compared, because subtracting unsigned numbers could wrap round.
    written_ += text.size();
    if (freeSpace_ < written_ + kDiskSpaceMargin) {
        // Deleted before the message is made, so the free space it states, in units of 1024 bytes,
        // is measured without the report.
        output_->Delete();
        ShowMessageText(Msg::DiskSpaceTitle,
                        MessageText(Msg::NoRoomForReport, FreeDiskSpace(WorkDirectory()) / 1024));
        RaiseError(AlreadyShown(FILE_ERR_DISK_FULL));
    }
    if (!output_->Write(text)) FailToWrite();
}

void TReport::FailToWrite() {
    // The code is taken before Delete works on the same file object.
    const ErrorCode code = output_->LastError();
    output_->Delete();
    ShowMessageText(Msg::ReportNotMadeTitle,
                    FileErrorText(code, std::string(descriptor_.title) + MessageText(Msg::ReportFileSuffix)));
    RaiseError(AlreadyShown(code));
}

void TReport::SetPerson(PersonId person) {
    const tNameData* name = people_.FindPerson(person);
    // The person must be in people_, which SelectRecords may have shortened.
    if (!name) InternalError();
    name_ = *name;
}

bool TReport::IsCancelledAt(std::int64_t done) {
    return progress_->Step(done) == MBR_CANCEL;
}

// Asks the four groups of fields in turn. Each answers nullopt for a field that it doesn't know,
// and no field belongs to two of them, so their order doesn't change the result. A field that none
// knows becomes empty text.
std::string TReport::FieldValue(Field field) {
    if (auto value = ShiftValue(field)) return *value;
    if (auto value = PersonValue(field)) return *value;
    if (auto value = TypicalDayValue(field)) return *value;
    return SelectionValue(field).value_or("");
}

std::optional<std::string> TReport::SelectionValue(Field field) const {
    using enum Field;
    const TDateTime weekStart(selection_.from.WeekStart(), 0);
    switch (field) {
        // Names and other free text are escaped, since a backslash or brace in them would be read
        // as rich text.
        case CompanyName: return EscapeText(Config().settings.companyName);
        // Counts the people left after SelectRecords, not all those who match the options.
        case NameCount: return std::to_string(people_.Count());
        case PeopleList: return PeopleListText(options_);
        case RepDate: return TDateTime::Now().Format(DTF_LONG_DATE);
        case RepGroup: return CodeText(LBL_GROUP, options_.group);
        case RepSched: return CodeText(LBL_SCHED, options_.schedule);
        case RepSchedType: return CodeText(LBL_LIMCODE, options_.scheduleType);
        case RepTitle: return CodeText(LBL_TITLE, options_.title);
        case SchedColHdr1: return EscapeText(extraColumns_.Header(0));
        case SchedColHdr2: return EscapeText(extraColumns_.Header(1));
        case SelStartDate: return selection_.from.Format(DTF_DATE);
        case SelStartDay: return WeekDayName(selection_.from.WeekDay());
        // Prints the day before SelectionEnd: an end of 8 March shows as 7 March.
        case SelEndDate: return SelectionEnd(selection_).PlusDays(-1).Format(DTF_DATE);
        // The week is the one that holds the first selected day, even if the selection starts in
        // the middle of it.
        case WeekStartDate: return weekStart.Format(DTF_DATE);
        case WeekEndDate: return weekStart.PlusDays(kDaysPerWeek - 1).Format(DTF_DATE);
        default: return std::nullopt;
    }
}

std::optional<std::string> TReport::PersonValue(Field field) const {
    using enum Field;
    switch (field) {
        case NameLastFirst: return EscapeText(name_.LastFirstName());
        case PersGroup: return CodeText(LBL_GROUP, name_.group);
        case PersTitle: return CodeText(LBL_TITLE, name_.title);
        case BirthDate: return DateTextOrEmpty(info_.birthDate, DTF_MONTH_DAY);
        case HireDate: return DateTextOrEmpty(info_.hireDate, DTF_DATE);
        case PersInfoCity: return EscapeText(info_.city);
        case PersInfoCompanyID: return EscapeText(info_.companyId);
        case PersInfoPhone: return EscapeText(info_.phone);
        case PersInfoState: return EscapeText(info_.state);
        case PersInfoStreet: return EscapeText(info_.street);
        case PersInfoZip: return EscapeText(info_.zip);
        // Minutes are kept as whole numbers and turned into decimal hours only here.
        case HoursTotal: return DecimalHoursText(hours_.weekMinutes);
        case HoursOT: return DecimalHoursText(hours_.overtime);
        default: return std::nullopt;
    }
}

std::optional<std::string> TReport::TypicalDayValue(Field field) const {
    using enum Field;
    switch (field) {
        case AvailStart: return typicalDay_.AvailStartText();
        case AvailEnd: return typicalDay_.AvailEndText();
        case PersDay: return typicalDay_.OwningDate().Format(DTF_WEEKDAY);
        case PersStart: return typicalDay_.TypicalStartText();
        case PersEnd: return typicalDay_.TypicalEndText();
        case PersFirstBreak: return typicalDay_.BreakText(0);
        case PersSecondBreak: return typicalDay_.BreakText(1);
        case PersThirdBreak: return typicalDay_.BreakText(2);
        case PersPaidHours: return DecimalHoursText(typicalDay_.PaidMinutes(BreakBasis::ByPlacement));
        default: return std::nullopt;
    }
}

std::optional<std::string> TReport::ShiftValue(Field field) const {
    using enum Field;
    switch (field) {
        case ShfDate: return shift_.OwningDate().Format(DTF_DATE);
        case ShfDay: return WeekDayName(shift_.OwningDate().WeekDay());
        case ShfStart: return shift_.StartText();
        case ShfEnd: return shift_.EndText();
        case ShfFirstBreak: return shift_.BreakText(0);
        case ShfSecondBreak: return shift_.BreakText(1);
        case ShfThirdBreak: return shift_.BreakText(2);
        case ShfFourthBreak: return shift_.BreakText(3);
        case ShfPaidHours: return DecimalHoursText(shift_.PaidMinutes(BreakBasis::AsSet));
        // Depends on two current records: the person and the schedule of the shift.
        case SchedColText1: return EscapeText(extraColumns_.Text(0, name_, shift_.schedule));
        case SchedColText2: return EscapeText(extraColumns_.Text(1, name_, shift_.schedule));
        default: return std::nullopt;
    }
}

}  // namespace hv
