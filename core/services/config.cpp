/*
 * Turns the configuration into two binary files and back: preferences plus window state in one,
 * settings in the other. Saving builds the whole block in memory through the `Write...` methods
 * and then hands it to `WriteBlock`. Loading goes through `LoadFile`, which fetches the bytes,
 * checks the leading version and passes a reader to the `Read...` methods; these pull fields
 * through `FieldReader`, which remembers the first fault. Fields carry no names or tags, so
 * writers and readers must agree on order and width, and a change of layout needs a new version
 * with a branch in the reader. A faulty file is moved aside and a notice queued.
 */
#include "core/services/config.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

#include "core/services/byte_stream.h"
#include "core/services/date_entry.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/startup_notices.h"
#include "platform/os/encoding.h"
#include "platform/os/files.h"
#include "texts/services.h"
#include "texts/startup.h"

namespace hv {
namespace {

namespace fs = std::filesystem;

/// How the files say "the home folder".
constexpr std::string_view kDefaultFolder = "C:";

constexpr int kLongestStep = 8 * kMinutesPerHour;
constexpr int kLastCodeList = 6;
constexpr int kLastWord = std::numeric_limits<std::int16_t>::max();

// The comma fold writes the values strictly in argument order, two bytes each, so the argument
// list is the file layout. Enums, flags and ids pass through `int` first.
template <typename... Values>
void WriteWords(tByteWriter& writer, Values... values) {
    (writer.WriteInt16(static_cast<int>(values)), ...);
}

// `ReadGrid` mirrors this: a word for the zoom level, then four bytes for each slot length and for
// the drag step.
void WriteGrid(tByteWriter& writer, const tGridSettings& grid) {
    writer.WriteInt16(grid.zoomLevel);
    for (const int minutes : grid.slotMinutes) writer.WriteInt32(minutes);
    writer.WriteInt32(grid.dragStep);
}

// An empty path is stored as `kDefaultFolder`; `FieldReader::Folder` turns that text back into an
// empty path, so the choice of the home folder survives a round trip.
void WriteFolder(tByteWriter& writer, const std::filesystem::path& folder) {
    writer.WriteString(folder.empty() ? kDefaultFolder : folder.native());
}

void WriteFilter(tByteWriter& writer, const TFilter& filter) {
    WriteWords(writer, filter.schedule, filter.scheduleType, filter.person, filter.group, filter.title);
}

void WritePlacement(tByteWriter& writer, const tPlacement& place) {
    WriteWords(writer, place.left, place.top, place.right, place.bottom);
}

/// Reads fields of a block. A field that is missing or out of range keeps the value that it has, and is a
/// fault of the block.
class FieldReader {
public:
    FieldReader(tByteReader& bytes, int version) : bytes_(bytes), version_(version) {}

    int Version() const { return version_; }

    /// The first fault so far.
    BlockFault Fault() const { return fault_; }
    // Later faults are dropped. A value out of range followed by a cut-off end is therefore
    // reported as `OutOfRange`.
    void Found(BlockFault fault) {
        if (fault_ == BlockFault::None) fault_ = fault;
    }

    // Passes over places whose content is not used. They must still be consumed, or the following
    // fields would be read from the wrong offset.
    void Skip(int words) {
        while (words-- > 0) NextWord();
    }

    // A refused value has already been consumed, so the next field is still read from its right
    // place. For a weekday with the range 0 to 6, a stored 7 leaves the field as it was, records
    // `OutOfRange`, and reading goes on.
    template <typename T>
    void Word(T& field, T lowest, T highest) {
        const std::optional<int> value = NextWord();
        if (!value) return;
        if (*value >= static_cast<int>(lowest) && *value <= static_cast<int>(highest)) {
            field = static_cast<T>(*value);
        } else {
            Found(BlockFault::OutOfRange);
        }
    }

    // For values without a fixed range, such as ids: whatever the word holds is accepted, and a
    // missing word gives the field its own value back.
    template <typename T>
    void Word(T& field) {
        field = static_cast<T>(NextWord().value_or(field));
    }

    // Being no template, this overload wins over the one above for flags, so a stored word other
    // than 0 or 1 is a fault instead of silently becoming true.
    void Word(bool& field) { Word(field, false, true); }

    // Accepts 0 up to eight hours in minutes. 0 is valid because it stands for no grid lines or no
    // snapping.
    void Step(int& field) {
        if (!Has(4)) return;
        const int minutes = bytes_.ReadInt32();
        Take(field, minutes, minutes >= 0 && minutes <= kLongestStep);
    }

    void Fraction(float& field) {
        if (!Has(8)) return;
        const float value = bytes_.ReadReal();
        // Written so that a NaN fails as well: both comparisons are then false and the old value
        // stays.
        Take(field, value, value >= 0 && value <= 1);
    }

    enum class Empty : std::uint8_t { Refused, Taken };

    // An empty date is a fault unless the caller passes `Empty::Taken`, as the report period does,
    // where either end may be left open.
    void Date(TDateTime& field, Empty empty = Empty::Refused) {
        if (!Has(4)) return;
        const TDateTime value = bytes_.ReadDateTime();
        const bool valid =
            value.Minute() >= 0 && value.Minute() < kMinutesPerDay && IsValidYear(value.Year());
        Take(field, value, valid || (empty == Empty::Taken && value.IsEmpty()));
    }

    void Text(std::string& field, std::size_t maxLength = std::string::npos) {
        if (bytes_.HasString()) {
            field = bytes_.ReadString(maxLength);
        } else {
            Exhaust();
        }
    }

    // `text` starts as the present folder, so when the string is missing the assignment at the end
    // puts the same folder back.
    void Folder(std::filesystem::path& field) {
        std::string text = field;
        Text(text);
        field = text == kDefaultFolder ? "" : text;
    }

    // The file says -1 for nobody, while the program uses different ids for it by place:
    // `kBlankPerson` in the people window, `kNoPerson` in filters. The caller names the one it
    // needs.
    void Person(PersonId& field, PersonId nobody) {
        Word(field);
        if (field == -1) field = nobody;
    }

    // The order must match `WriteFilter`. Files before version 6 stored fewer fields in other
    // orders, so their readers do not come here.
    void Filter(TFilter& filter) {
        Word(filter.schedule);
        Word(filter.scheduleType);
        Word(filter.person);
        Word(filter.group);
        Word(filter.title);
    }

    void Report(ReportId& field) { Word(field, ReportId{}, ReportId{kReportCount - 1}); }

    /// Only a report of the kind that the field holds.
    void ReportOfSameKind(ReportId& field) {
        // Reads into a copy because the old value of `field` is needed to tell which kind is
        // expected. If the word is missing or out of range, the copy stays equal to `field`, the
        // kinds agree, and just the fault from `Report` is recorded.
        ReportId report = field;
        Report(report);
        Take(field, report, KindOfReport(report) == KindOfReport(field));
    }

    void Placement(tPlacement& field) {
        if (!Has(8)) return;
        // Braces guarantee that the four reads run from left to right; with parentheses as in a
        // function call their order would be open.
        const tPlacement place{bytes_.ReadInt16(), bytes_.ReadInt16(), bytes_.ReadInt16(),
                               bytes_.ReadInt16()};
        // Right and bottom are inclusive: left 10 and right 592 make a width of 583, and right one
        // less than left makes 0, which is refused. The four numbers are taken or refused
        // together.
        Take(field, place, place.Width() > 0 && place.Height() > 0);
    }

private:
    // The common end of the readers that test a value themselves: by now its bytes are consumed,
    // so a refusal affects this field alone.
    template <typename T>
    void Take(T& field, const T& value, bool inRange) {
        if (inRange) {
            field = value;
        } else {
            Found(BlockFault::OutOfRange);
        }
    }

    std::optional<int> NextWord() { return Has(2) ? std::optional<int>(bytes_.ReadInt16()) : std::nullopt; }

    /// What is left of a field that was cut short must not be taken for the next one.
    bool Has(std::size_t count) {
        if (bytes_.Remaining() >= count) return true;
        Exhaust();
        return false;
    }

    // Uses up the remaining bytes. From then on `Has` fails for the later fields, which keep their
    // values, so a cut-off file yields its sound beginning and nothing misread after it.
    void Exhaust() {
        bytes_.ReadBytes(bytes_.Remaining());
        Found(BlockFault::CutShort);
    }

    tByteReader& bytes_;
    int version_;
    BlockFault fault_ = BlockFault::None;
};

// `zoomLevels` differs between the two views. The upper limit is one less because the level is
// used as an index.
void ReadGrid(FieldReader& in, tGridSettings& grid, int zoomLevels) {
    in.Word(grid.zoomLevel, 0, zoomLevels - 1);
    for (int& minutes : grid.slotMinutes) in.Step(minutes);
    in.Step(grid.dragStep);
}

/// Before version 7 a grid had one step, and switches for snapping and for its lines.
void ReadOldGrids(FieldReader& in, tPreferences& prefs) {
    // The old layout has the breaks grid first, the reverse of the present one. The order of this
    // array decides which step and which switches go to which grid.
    const std::array grids{&prefs.breaksGrid, &prefs.schedulesGrid};
    in.Word(prefs.breaksGrid.zoomLevel, 0, kBreaksViewZoomLevels - 1);
    in.Word(prefs.schedulesGrid.zoomLevel, 0, kZoomLevels - 1);
    // The one old step is put at the current zoom level, so both levels must have been read and
    // checked before this line uses them as an index. Other levels keep their values.
    for (tGridSettings* grid : grids) in.Step(grid->slotMinutes[grid->zoomLevel]);

    std::array snaps{true, true};
    std::array hasLines{true, true};
    for (bool& on : snaps) in.Word(on);
    for (bool& on : hasLines) in.Word(on);
    in.Skip(in.Version() == 6 ? 4 : 2);

    for (std::size_t i = 0; i < grids.size(); ++i) {
        tGridSettings& grid = *grids[i];
        // The drag step is copied before the slots may be cleared below. With zoom level 3, step
        // 20, snapping on and lines off, a version 5 file gives a drag step of 20 and slot lengths
        // of 0 throughout.
        grid.dragStep = grid.slotMinutes[grid.zoomLevel];
        // Version 6 has a drag step of its own. It is read even when snapping is off, because the
        // second grid's step comes right behind it.
        if (in.Version() == 6) in.Step(grid.dragStep);
        if (!snaps[i]) grid.dragStep = 0;
        if (!hasLines[i]) grid.slotMinutes.fill(0);
    }
}

void ReadAddShiftOptions(FieldReader& in, tPreferences& prefs) {
    in.Word(prefs.addShiftSort, 0, 3);
    in.Word(prefs.addShiftShowScheduled);
    in.Word(prefs.addShiftShowOffAway);
    // The words are present in old files too and had to be consumed above, but their values are
    // replaced here: the sort before version 8, the switch before version 6.
    if (in.Version() < 8) prefs.addShiftSort = 0;
    if (in.Version() < 6) prefs.addShiftShowScheduled = true;
}

// The two modes have different upper limits: a run on command cannot be `Never`, a run after a
// change can.
void ReadAutoBreaks(FieldReader& in, tPreferences& prefs) {
    in.Word(prefs.autoBreakOnCommand, AutoBreakMode::All, AutoBreakMode::OnlyChanged);
    in.Word(prefs.autoBreakOnChange, AutoBreakMode::All, AutoBreakMode::Never);
    in.Skip(2);
    in.Word(prefs.autoBreakSpread);
    for (bool& used : prefs.autoBreakUse) in.Word(used);
    in.Skip(1);
}

void ReadSchedState(FieldReader& in, tSchedState& sched) {
    in.Date(sched.centreTime);
    // Before version 6 the view's filter was the schedule alone; the other filter fields then keep
    // their defaults from `ReadState`.
    if (in.Version() < 6) {
        in.Word(sched.viewFilter.schedule);
    } else {
        in.Filter(sched.viewFilter);
    }
    in.Fraction(sched.splitFraction);
    in.Word(sched.totalsChosen);
    in.Word(sched.totalsPeriod, TotalsPeriod::Day, TotalsPeriod::Week);
    in.Word(sched.gridShow, ShowWhat::Title, ShowWhat::Schedule);
    in.Word(sched.viewMode, SchedViewMode::Schedules, SchedViewMode::Both);
    if (in.Version() >= 7) in.Skip(2);
}

// The older layout has the person before the schedule type and holds no group or title.
void ReadFindScheduleFilter(FieldReader& in, TFilter& filter) {
    if (in.Version() >= 6) return in.Filter(filter);
    in.Word(filter.schedule);
    in.Person(filter.person, kNoPerson);
    in.Word(filter.scheduleType);
}

void ReadPeopleState(FieldReader& in, tWindowState& state) {
    in.Person(state.people.person, kBlankPerson);
    in.Skip(1);
    in.Word(state.people.group);
    in.Word(state.people.tab, PeopleTab::Profile, PeopleTab::NotesAndLists);

    // Three unused words stood here before version 12 and one since, which is the 0 that
    // `WriteState` puts before the search field.
    in.Skip(in.Version() < 12 ? 3 : 1);
    in.Word(state.findPeople.field, 0, 2);
    in.Text(state.findPeople.text, tFindPeopleState::kMaxTextLength);
}

void ReadReportSelection(FieldReader& in, tSelectionData& selection) {
    in.Skip(1);
    // The older layout puts the person last and lacks the schedule type.
    if (in.Version() < 6) {
        in.Word(selection.filter.schedule);
        in.Word(selection.filter.group);
        in.Word(selection.filter.title);
        in.Person(selection.filter.person, kNoPerson);
    } else {
        in.Filter(selection.filter);
    }
    in.Date(selection.from, FieldReader::Empty::Taken);
    in.Date(selection.to, FieldReader::Empty::Taken);
    in.Report(selection.report);
}

void ReadLastReports(FieldReader& in, tWindowState& state) {
    if (in.Version() < 10) return;
    // Versions 10 to 14 hold two words here, and 15 and 16 hold three. They are passed over and
    // the defaults stay; from version 17 the values are used.
    if (in.Version() < 17) return in.Skip(in.Version() < 15 ? 2 : 3);
    in.ReportOfSameKind(state.lastScheduleReport);
    in.ReportOfSameKind(state.lastTimeAwayReport);
    in.ReportOfSameKind(state.lastAttendanceReport);
}

void ReadPlacements(FieldReader& in, tWindowState& state) {
    // Up to version 10 a file holds 11 placements, in versions 11 and 12 it holds 12, and later
    // ones state their number. With fewer than `kWindowKindCount`, the remaining windows keep
    // their default places.
    int count = in.Version() <= 10 ? 11 : 12;
    if (in.Version() > 12) {
        // -1 lies outside the accepted range, so it is still there afterwards exactly when the
        // count was missing or refused. The upper limit also keeps the loop inside
        // `state.windows`.
        count = -1;
        in.Word(count, 0, kWindowKindCount);
    }
    // Without the count nothing after it can be found.
    if (count < 0) return;
    for (int kind = 0; kind < count; ++kind) in.Placement(state.windows[kind]);
    in.Word(state.lastMainWindow, WK_SETTINGS, WK_SCHED);
    in.Skip(1);
    in.Placement(state.frame);
}

/// Far more than either file holds.
constexpr std::size_t kMaxFileSize = 64 * 1024;

/// What a configuration file holds, or why it could not be read.
struct tFileContent {
    bool exists = false;
    /// What stands at the file's name is no plain file of this user's: it is neither followed nor moved.
    bool inTheWay = false;
    std::string bytes;
    std::string failure;  ///< Empty when it was read.
};

/// The system's words for an error, as a part of a sentence.
std::string Reason(const std::error_code& error) {
    // Lowers the first letter, as in "permission denied". The cast to unsigned char is needed
    // because `tolower` is undefined for negative values other than EOF.
    std::string text = error.message();
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// There are three outcomes: `exists` false for a missing file, `failure` filled when there is
// something that gave no content, or `bytes` filled. The name is examined before the opening, and
// what the opening found is examined again afterwards.
tFileContent ReadContent(const fs::path& path) {
    const auto inTheWay = [&] {
        return tFileContent{.exists = true,
                            .inTheWay = true,
                            .failure = MessageText(Msg::NotAPlainFile, DescribeEntry(path))};
    };
    if (os::IsInTheWay(path)) return inTheWay();
    const os::tOwnFile file = os::OpenOwnFile(path, os::OpenFor::Reading);
    // Absence is no failure: a first start has no file yet, and the caller then goes on with
    // defaults without a notice.
    if (file.systemError == ENOENT) return {};
    if (file.found != fs::file_type::none) return inTheWay();
    if (!file.stream) {
        return {.exists = true,
                .failure = Reason(std::error_code(file.systemError, std::generic_category()))};
    }
    std::string bytes(kMaxFileSize, '\0');
    // A short file is shortened here to what was really read. Of a longer one, what lies beyond
    // `kMaxFileSize` is not read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.stream));
    const bool failed = std::ferror(file.stream) != 0;
    // Saved before `fclose`, which may change `errno`. `EIO` stands in so that a failed read never
    // gets the text for "no error".
    const int code = errno != 0 ? errno : EIO;
    std::fclose(file.stream);
    if (failed) return {.exists = true, .failure = Reason(std::error_code(code, std::generic_category()))};
    // An empty file gets its own message; otherwise `ReadVersion` would report it as cut short.
    if (bytes.empty()) return {.exists = true, .failure = MessageText(Msg::FileIsEmpty)};
    return {.exists = true, .bytes = std::move(bytes)};
}

std::string FaultText(BlockFault fault) {
    return MessageText(fault == BlockFault::CutShort ? Msg::FileCutShort : Msg::FileOutOfRange);
}

/// The first name of the form "SETTINGS-DAMAGED1.DAT" that nothing has, or one that cannot be looked at.
fs::path DamagedCopyName(const fs::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path copy = file.parent_path() / (file.stem().string() + "-DAMAGED" +
                                                    std::to_string(number) + file.extension().string());
        // `symlink_status` does not follow links, so a link that points nowhere still counts as a
        // taken name. The type `none` means that the look itself failed; returning then ends a
        // loop that could otherwise run forever, and the rename tells the reason.
        const fs::file_type type = fs::symlink_status(copy, error).type();
        if (type == fs::file_type::not_found || type == fs::file_type::none) return copy;
    }
}

/// Moves the file out of the way of the next save, and keeps a notice for the user. What the program did not
/// make, a link or a folder say, stays where it is.
void KeepDamaged(const fs::path& file, MessageFormat<'s', 's'> text, const tFileContent& content) {
    // `content.failure` must be filled by now, either by `ReadContent` or by `LoadFile` from the
    // fault, as it gives the reason in the notice.
    std::string notice = MessageText(text, os::PathText(file), content.failure) + "\n\n";
    if (content.inTheWay)
        return QueueStartupNotice({Msg::DamagedFileTitle, notice + MessageText(Msg::EntryLeftAlone)});
    const fs::path copy = DamagedCopyName(file);
    std::error_code error;
    // The overload with an error code does not throw, so a file that cannot be renamed leads to a
    // different sentence in the notice and loading continues.
    fs::rename(file, copy, error);
    notice += error ? MessageText(Msg::DamagedFileNotKept, Reason(error))
                    : MessageText(Msg::DamagedFileKept, os::PathText(copy));
    QueueStartupNotice({Msg::DamagedFileTitle, notice});
}

/// The block's version, or a fault when it has none that could be meant.
BlockFault ReadVersion(tByteReader& reader, int highest, int& version) {
    // Needs a test of its own because no `FieldReader` exists yet: that one is built with the
    // version found here.
    if (reader.Remaining() < 2) return BlockFault::CutShort;
    version = reader.ReadInt16();
    return version >= 1 && version <= highest ? BlockFault::None : BlockFault::OutOfRange;
}

enum class FileFound : std::uint8_t { Missing, Sound, Damaged };

/// Reads a file that begins with its version, up to `highestVersion`, with `read` (reader, version). A file
/// that is there but not sound is kept aside with a notice.
template <typename Read>
FileFound LoadFile(const fs::path& path, MessageFormat<'s', 's'> notice, int highestVersion, Read read) {
    tFileContent content = ReadContent(path);
    if (!content.exists) return FileFound::Missing;
    // Content that could not be read goes straight to `KeepDamaged`. `read` runs just for a
    // version within range, so its branches need not handle unknown newer layouts.
    if (content.failure.empty()) {
        tByteReader reader(content.bytes);
        int version = 0;
        BlockFault fault = ReadVersion(reader, highestVersion, version);
        if (fault == BlockFault::None) fault = read(reader, version);
        if (fault == BlockFault::None) return FileFound::Sound;
        content.failure = FaultText(fault);
    }
    KeepDamaged(path, notice, content);
    return FileFound::Damaged;
}

// Holds one action at most: setting another before the next save replaces the first.
std::function<void()> afterPrefsSaved;

// Takes a finished block, so the file is not opened until the values have been gathered. `Commit`
// comes last, after the whole content is written.
void WriteBlock(const std::filesystem::path& path, const tByteWriter& block,
                FileErrors errors = FileErrors::ShowAndRaise) {
    THVFile file(path, errors);
    file.Open(FileMode::Replace);
    file.Write(block.Bytes());
    file.Commit();
}

}  // namespace

// The calendar keeps its own first weekday. Assigning `settings` directly would leave the two
// different, as `ReadSettings` does on purpose.
void TConfig::SetSettings(tSettings newSettings) {
    settings = std::move(newSettings);
    SetWeekStartDay(settings.weekStartDay);
}

void TConfig::SetFirstDayOfWeek(int weekday) {
    settings.weekStartDay = weekday;
    SetWeekStartDay(weekday);
}

// The plain numbers in the writers fill places of the format that hold nothing.

void TConfig::WritePrefs(tByteWriter& writer) const {
    writer.WriteInt16(kPrefsVersion);
    WriteGrid(writer, prefs.schedulesGrid);
    WriteGrid(writer, prefs.breaksGrid);
    WriteWords(writer, prefs.addShiftSort, prefs.addShiftShowScheduled, prefs.addShiftShowOffAway);
    WriteWords(writer, prefs.autoBreakOnCommand, prefs.autoBreakOnChange, 1, 30, prefs.autoBreakSpread);
    for (const bool used : prefs.autoBreakUse) writer.WriteInt16(used);
    WriteWords(writer, 0, prefs.clock24, prefs.countByEndDay, prefs.toolTipsOn, prefs.exportToClipboard);
    WriteFolder(writer, prefs.importPath);
    WriteFolder(writer, prefs.exportPath);
}

// Writes no version of its own, so it must come directly after `WritePrefs` in the same block.
// `lastTimeBarReport` is left out and returns to its default on each load.
void TConfig::WriteState(tByteWriter& writer) const {
    const tSchedState& sched = state.sched;
    writer.WriteDateTime(sched.centreTime);
    WriteFilter(writer, sched.viewFilter);
    writer.WriteReal(sched.splitFraction);
    WriteWords(writer, sched.totalsChosen, sched.totalsPeriod, sched.gridShow, sched.viewMode, 0, 0);

    WriteWords(writer, -1, state.addShiftShowWhat);
    WriteFilter(writer, state.findScheduleFilter);
    WriteWords(writer, state.schedListShow);
    WriteWords(writer, state.people.person, -1, state.people.group, state.people.tab);
    WriteWords(writer, 0, state.findPeople.field);
    writer.WriteString(state.findPeople.text);

    WriteWords(writer, 0);
    WriteFilter(writer, state.reportSelection.filter);
    writer.WriteDateTime(state.reportSelection.from);
    writer.WriteDateTime(state.reportSelection.to);
    WriteWords(writer, state.reportSelection.report);

    WriteWords(writer, state.settingsWindow.tab, state.settingsWindow.codeList,
               state.settingsWindow.scheduleType);
    WriteWords(writer, state.lastScheduleReport, state.lastTimeAwayReport, state.lastAttendanceReport);

    // The count goes ahead of the placements so that a reader can still find what follows them if
    // the number of window kinds grows.
    WriteWords(writer, kWindowKindCount);
    for (const tPlacement& place : state.windows) WritePlacement(writer, place);
    WriteWords(writer, state.lastMainWindow, 1);
    WritePlacement(writer, state.frame);
}

void TConfig::WriteSettings(tByteWriter& writer) const {
    WriteWords(writer, kSettingsVersion, settings.weekStartDay, 0, settings.autoBreaksOn);
    writer.WriteString(settings.companyName);
    WriteWords(writer, settings.databaseVersion, settings.importColumnCount);
    for (const int column : settings.importColumns) writer.WriteInt16(column);
    WriteWords(writer, settings.databaseState);
}

BlockFault TConfig::ReadPrefs(tByteReader& reader, int version) {
    FieldReader in(reader, version);
    if (version < 7) {
        ReadOldGrids(in, prefs);
    } else {
        ReadGrid(in, prefs.schedulesGrid, kZoomLevels);
        ReadGrid(in, prefs.breaksGrid, kBreaksViewZoomLevels);
    }
    ReadAddShiftOptions(in, prefs);
    ReadAutoBreaks(in, prefs);

    // Files before version 9 do not have this switch and so get false, whatever the object held
    // before.
    prefs.countByEndDay = false;
    // Each addition sits behind the version that brought it. A version 10 file supplies the first
    // two switches here, while tooltips, clipboard export and folders keep their present values.
    if (version >= 5) in.Word(prefs.clock24);
    if (version >= 9) in.Word(prefs.countByEndDay);
    if (version >= 14) in.Word(prefs.toolTipsOn);
    if (version >= 16) in.Word(prefs.exportToClipboard);
    if (version >= 17) {
        in.Folder(prefs.importPath);
        in.Folder(prefs.exportPath);
    }
    return in.Fault();
}

BlockFault TConfig::ReadState(tByteReader& reader, int version) {
    // Missing fields fall back on what `state` holds, so it has to be reset before the first of
    // them is read.
    DefaultState();
    FieldReader in(reader, version);
    ReadSchedState(in, state.sched);
    in.Skip(1);
    in.Word(state.addShiftShowWhat, ShowWhat::Title, ShowWhat::Schedule);
    ReadFindScheduleFilter(in, state.findScheduleFilter);
    in.Word(state.schedListShow, ShowWhat::Title, ShowWhat::ScheduleType);
    ReadPeopleState(in, state);
    ReadReportSelection(in, state.reportSelection);
    in.Word(state.settingsWindow.tab, SettingsTab::General, SettingsTab::AutoBreaks);
    in.Word(state.settingsWindow.codeList, 0, kLastCodeList);
    in.Word(state.settingsWindow.scheduleType);
    ReadLastReports(in, state);
    ReadPlacements(in, state);
    return in.Fault();
}

BlockFault TConfig::ReadSettings(tByteReader& reader, int version) {
    // Assigned directly and not through `DefaultSettings`, which would change the calendar's first
    // weekday.
    settings = {};
    FieldReader in(reader, version);
    in.Word(settings.weekStartDay, 0, kDaysPerWeek - 1);
    if (version < 5) in.Skip(41);
    if (version >= 2) in.Skip(1);
    if (version >= 3) in.Word(settings.autoBreaksOn);
    if (version >= 4) {
        in.Text(settings.companyName, tSettings::kMaxCompanyNameLength);
        // A name with control characters is recorded as a fault, and `LoadSettingsFile` then drops
        // the settings as a whole. The bytes are compared unsigned; otherwise non-ASCII ones could
        // be negative and count as below a space.
        if (std::ranges::any_of(settings.companyName, [](unsigned char byte) { return byte < ' '; }))
            in.Found(BlockFault::OutOfRange);
    }

    if (version >= 6) {
        in.Word(settings.databaseVersion, kVersionBeingConverted, DB_CURRENT_VERSION);
        // A database is never of version 0.
        if (settings.databaseVersion == 0) {
            settings.databaseVersion = DB_CURRENT_VERSION;
            in.Found(BlockFault::OutOfRange);
        }
    } else {
        // Older files hold no database version. They get 6 here, not the default, which would
        // claim a current database.
        settings.databaseVersion = 6;
    }
    if (version >= 7 && version <= 9) {
        std::string oldFolder;
        // Versions 7 to 9 hold two strings here that are no longer used. They are read into a
        // throwaway variable to reach the import columns.
        in.Text(oldFolder);
        in.Text(oldFolder);
    }
    if (version >= 8) {
        in.Word(settings.importColumnCount, 0, kLastWord);
        for (int& column : settings.importColumns) {
            in.Word(column, kNoImportColumn, kLastWord);
            // 0 lies inside the range given to `Word`, between -1 and the largest word, but
            // columns count from 1. It is turned into -1 and recorded as a fault separately.
            if (column == 0) {
                column = kNoImportColumn;
                in.Found(BlockFault::OutOfRange);
            }
        }
    }
    if (version >= 9) in.Word(settings.databaseState, DBSTATE_NORMAL, DBSTATE_RECOVERING);
    return in.Fault();
}

// Created at the first call, so other static objects may use it while they are being initialised,
// regardless of file order.
TConfig& Config() {
    static TConfig config;
    return config;
}

void LoadPrefsFile(TConfig& config) {
    config.DefaultState();
    LoadFile(ProgramFile(kPrefsFile), Msg::PrefsDamaged, kPrefsVersion,
             [&](tByteReader& reader, int version) {
                 // Both parts are read in this order even after a fault in the first, since the
                 // state begins where the preferences end. The preferences' fault takes precedence
                 // in the result.
                 const BlockFault prefsFault = config.ReadPrefs(reader, version);
                 const BlockFault stateFault = config.ReadState(reader, version);
                 return prefsFault == BlockFault::None ? stateFault : prefsFault;
             });
}

bool LoadSettingsFile(TConfig& config) {
    config.DefaultSettings();
    const FileFound found =
        LoadFile(DataFile(kSettingsFile), Msg::SettingsDamaged, kSettingsVersion,
                 [&](tByteReader& reader, int version) { return config.ReadSettings(reader, version); });
    if (found == FileFound::Damaged) {
        // `ReadSettings` may have filled some fields before it met the fault, so the defaults are
        // set a second time. This also resets the calendar; in the other branch it still has to be
        // told.
        config.DefaultSettings();
    } else {
        SetWeekStartDay(config.settings.weekStartDay);
    }
    // Also true for a damaged file, even though its values were dropped and it may have been moved
    // aside.
    return found != FileFound::Missing;
}

void CallAfterPrefsSaved(std::function<void()> action) {
    afterPrefsSaved = std::move(action);
}

void SavePrefsFile(const TConfig& config) {
    SavePrefsFile(config, ProgramDirectory());
    // The slot is emptied before the action runs, so the action can register a new one for the
    // following save without losing it. If the save above raises, this line is not reached and the
    // action waits for the next save.
    if (afterPrefsSaved) std::exchange(afterPrefsSaved, {})();
}

void SavePrefsFile(const TConfig& config, const std::filesystem::path& directory) {
    tByteWriter block;
    config.WritePrefs(block);
    config.WriteState(block);
    WriteBlock(os::FindIgnoringCase(directory, kPrefsFile), block);
}

void SaveSettingsFile(const TConfig& config) {
    SaveSettingsFile(config, DataDirectory());
}

// `errors` matters to callers that save into a directory other than the usual one and want to
// handle a failure themselves; the short form above uses the default.
void SaveSettingsFile(const TConfig& config, const std::filesystem::path& directory, FileErrors errors) {
    tByteWriter block;
    config.WriteSettings(block);
    WriteBlock(os::FindIgnoringCase(directory, kSettingsFile), block, errors);
}

void DeletePrefsFile() {
    THVFile(ProgramFile(kPrefsFile)).Delete();
}

void DeleteSettingsFile() {
    THVFile(DataFile(kSettingsFile)).Delete();
}

}  // namespace hv
