/*
 * Runs TExport on the staff from SampleStaff and compares the exported bytes: a line of titles,
 * then rows of tab-separated fields, with CR LF after each line. A test sets filter, from and to
 * before it calls Make; Run then gathers the data, and ToFile or ToClipboard delivers it. Later
 * tests cover exports that have nothing to give, are cancelled or fail, where the prompter
 * collects the messages and the earlier file and clipboard text must survive.
 */
#include "reports/export/export.h"

#include <algorithm>
#include <cerrno>

#include "core/services/memory_guard.h"
#include "platform/kit/clipboard.h"
#include "reports/report_registry.h"
#include "tests/reports/sample_staff.h"
#include "tests/support/file_size_limit.h"
#include "texts/report_data.h"
#include "texts/services.h"

namespace hv::test {
namespace {

using enum ReportId;

/// The bytes of an export whose tabs are written as '|'.
std::string Bytes(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    std::ranges::replace(bytes, '|', '\t');
    return bytes;
}

const std::string kNames = "Last Name|First Name|Middle Initial|Company ID|";
const std::string kBen = "Adams|Ben|||";
const std::string kCal = "Idle|Cal|||";
// Braces and the backslash have a meaning in RTF; an export has to pass them on unescaped.
const std::string kZoe = "O{Neil}\\|Zoë|||";
const std::string kIvy = "Stone|Ivy|M|A7|";

class ExportTest : public SampleStaff {
protected:
    TExport Make(ReportId report) const { return {Selection(report), TSchedFilter(filter)}; }

    std::string Exported(ReportId report) {
        TExport data = Make(report);
        EXPECT_EQ(data.Run(), ExportResult::Done);
        EXPECT_TRUE(data.ToFile(target));
        return ReadFile(target);
    }

    TempDirectory folder;
    const std::filesystem::path target = folder / "export.txt";
};

TEST_F(ExportTest, People) {
    EXPECT_EQ(Exported(PhoneList),
              Bytes({kNames + "Phone", kBen + "555-0102", kCal, kZoe, kIvy + "555-0101"}));
    EXPECT_EQ(Exported(BirthdayList),
              Bytes({kNames + "Birth Date", kBen + "3/1", kCal, kZoe + "2/28", kIvy + "2/29"}));
    // Sorted by hire date. Ben and Zoe share 6/1/95 and follow by name; Cal has no date and comes
    // last.
    EXPECT_EQ(Exported(SeniorityList),
              Bytes({kNames + "Hire Date", kIvy + "11/20/89", kBen + "6/1/95", kZoe + "6/1/95", kCal}));

    filter.title = cook;
    const std::string cooks = Bytes({
        kNames + "Street|City|State|Zip|Phone|Schedule Type|Job Title|Hire Date|Birth Date|Work Group",
        kCal + "|||||Part|Cook|||Floor",
        kIvy + "12 Quay Road|Portside|ME|04101|555-0101|Full|Cook|11/20/89|2/29|Kitchen",
    });
    EXPECT_EQ(Exported(PeopleDetail), cooks);
    EXPECT_EQ(Exported(PeopleSummary), cooks);
}

TEST_F(ExportTest, Schedules) {
    const std::string titles =
        kNames +
        "Schedule|Schedule Type|Start Date|Start Time|End Date|End Time|Break Count|"
        "Break One Date|Break One Time|Break One Duration|Break Two Date|Break Two Time|Break Two Duration|"
        "Break Three Date|Break Three Time|Break Three Duration|"
        "Break Four Date|Break Four Time|Break Four Duration|Scheduled Hours";
    // From 21:00 to 5:00 is 8 hours; the 0:30 break comes off and the 0:10 one does not, which
    // leaves 7.50. Breaks three and four are six empty fields, so the hours stay in their column.
    const std::string night =
        kBen + "Cafe|Part|3/1/98|21:00|3/2/98|5:00|2|3/1/98|23:00|0:10|3/2/98|1:00|0:30|||||||7.50";
    const std::string early =
        kZoe + "Catering|Part|3/2/98|7:00|3/2/98|13:00|2||auto|0:10|3/2/98|11:00|0:30|||||||5.50";
    const std::string day = kIvy +
                            "Cafe|Full|3/2/98|9:00|3/2/98|17:00|4|3/2/98|11:00|0:10|3/2/98|13:00|0:30|"
                            "3/2/98|15:30|0:10||auto|0:10|7.50";
    from = At(kMonday - 1, 0);
    // The end is a whole day: shifts that start during Monday are still in.
    to = At(kMonday, 0);
    // Without this shift both reports would have the order night, early, day. Cal comes second by
    // name but last by time.
    AddShift(cal, At(kMonday, 20), At(kMonday, 22, 20), cafe);
    // 2 hours 20 minutes are 2.33, so neither of the breaks marked auto is taken off.
    const std::string evening =
        kCal + "Cafe|Part|3/2/98|20:00|3/2/98|22:20|2||auto|0:10||auto|0:30|||||||2.33";
    EXPECT_EQ(Exported(SchedulesByName), Bytes({titles, night, evening, early, day}));
    EXPECT_EQ(Exported(SchedulesByTime), Bytes({titles, night, early, day, evening}));

    filter.schedule = catering;
    EXPECT_EQ(Exported(SchedulesByName), Bytes({titles, early}));
    EXPECT_EQ(Exported(SchedulesByTime), Bytes({titles, early}));
}

TEST_F(ExportTest, Breaks) {
    // Ordered by the start of the break. Ben's first, at 23:00 on Sunday, is left out though his
    // second is in, and breaks marked auto have no time and no line. The number is the place of
    // the break in its shift, so Zoe's one line has a 2.
    EXPECT_EQ(
        Exported(BreaksSchedule),
        Bytes({
            kNames + "Schedule|Schedule Type|Break Start Date|Break Start Time|Break Duration|Break Number",
            kBen + "Cafe|Part|3/2/98|1:00a|0:30|2",
            kIvy + "Cafe|Full|3/2/98|11:00a|0:10|1",
            kZoe + "Catering|Part|3/2/98|11:00a|0:30|2",
            kIvy + "Cafe|Full|3/2/98|1:00p|0:30|2",
            kIvy + "Cafe|Full|3/2/98|3:30p|0:10|3",
        }));
}

TEST_F(ExportTest, HistoriesCountEveryHalfDayAsFourHours) {
    EXPECT_EQ(
        Exported(AttendanceDetail),
        Bytes({kNames + "Date|Attendance Code|Hours", kBen + "3/3/98|Delayed|4.0", kCal + "||", kZoe + "||",
               kIvy + "3/2/98|Delayed|4.0", kIvy + "3/4/98|Ill|8.0", kIvy + "3/5/98|Ill|8.0"}));

    const std::string titles = kNames + "Start Date|End Date|Time Away Code|Hours";
    // Three whole days of 8 hours. Further down, 3/7 to 3/8 is a whole day and a half one: 8 + 4 =
    // 12.
    const std::string wholeDays = kBen + "3/2/98|3/4/98|Leave|24.00";
    const std::string oneHalf = kBen + "3/6/98|3/6/98|Leave|4.00";
    const std::string twoHalves = kIvy + "3/2/98|3/3/98|Training|8.00";
    const std::string endsWithHalf = kIvy + "3/7/98|3/8/98|Leave|12.00";
    // By name, Cal and Zoe get rows with empty fields; by date they are left out.
    EXPECT_EQ(Exported(TimeAwayByName),
              Bytes({titles, wholeDays, oneHalf, kCal + "|||", kZoe + "|||", twoHalves, endsWithHalf}));
    EXPECT_EQ(Exported(TimeAwayByDate), Bytes({titles, wholeDays, twoHalves, oneHalf, endsWithHalf}));
}

TEST_F(ExportTest, SaysWhyThereIsNoExport) {
    EXPECT_EQ(Make(WeeklyOverview).Run(), ExportResult::NotExportable);
    EXPECT_EQ(prompter.TakeTitles(), std::vector{Msg::ExportFailedTitle});

    filter.person = cal;
    // TimeAwayByName is not in this list, as it gives Cal a row even without time away.
    for (const ReportId report : {BreaksSchedule, SchedulesByName, SchedulesByTime, TimeAwayByDate})
        EXPECT_EQ(Make(report).Run(), ExportResult::NothingToExport) << GetReportDescriptor(report).title;

    // The person filter also takes a list of people; an empty one matches nobody.
    filter.person = AddPeopleList("Nobody", {});
    EXPECT_EQ(Make(PhoneList).Run(), ExportResult::NothingToExport);

    filter = {};
    to = TDateTime::Empty();
    EXPECT_EQ(Make(TimeAwayByName).Run(), ExportResult::NothingToExport);
    // Attendance without days still counts as an export, of the titles alone.
    EXPECT_EQ(Exported(AttendanceDetail), Bytes({kNames + "Date|Attendance Code|Hours"}));
}

TEST_F(ExportTest, EveryExportCanBeCancelled) {
    prompter.cancelProgress = true;
    for (int index = 0; index < kReportCount; ++index) {
        const tReportDescriptor& report = GetReportDescriptor(static_cast<ReportId>(index));
        if (!report.exportable) continue;
        EXPECT_EQ(Make(report.index).Run(), ExportResult::Cancelled) << report.title;
        EXPECT_FALSE(IsProgressDialogOpen());
    }
}

TEST_F(ExportTest, AFailureLeavesTheFileAndTheClipboardAsTheyWere) {
    filter.person = zoe;
    TExport phones = Make(PhoneList);
    phones.Run();
    EXPECT_TRUE(phones.ToClipboard());
    // The clipboard gets the single byte 0xEB for ë, where the file has it in UTF-8.
    const std::string earlier = Bytes({kNames + "Phone", "O{Neil}\\|Zo\xEB|||"});
    EXPECT_EQ(kit::ClipboardText(), earlier);
    WriteFile(target, "earlier");

    filter = {};
    TExport data = Make(SchedulesByName);
    data.Run();
    {
        // The line of titles alone is longer than 100 bytes, so the write fails with EFBIG.
        const FileSizeLimit limit(100);
        EXPECT_FALSE(data.ToFile(target));
    }
    EXPECT_EQ(prompter.boxes.back().body,
              MessageText(Msg::ReplacementNotMade, target.native(), SystemErrorReason(EFBIG)));
    EXPECT_EQ(ReadFile(target), "earlier");
    // The one entry is export.txt, so no partly written file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    EXPECT_FALSE(data.ToFile(folder / "gone/export.txt"));
    EXPECT_NE(prompter.boxes.back().body.find("gone/export.txt"), std::string::npos);

    // With no memory to spare the copy fails, and the clipboard keeps the phone list.
    LimitFreeMemory(0);
    EXPECT_FALSE(data.ToClipboard());
    EXPECT_EQ(kit::ClipboardText(), earlier);
    EXPECT_EQ(prompter.TakeTitles(),
              (std::vector{Msg::ExportFailedTitle, Msg::ExportFailedTitle, Msg::ClipboardExportTitle}));
}

}  // namespace
}  // namespace hv::test
