#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/db/filter.h"
#include "core/services/date_time.h"
#include "core/services/hv_file.h"
#include "core/services/selection_data.h"
#include "core/services/window_kind.h"

namespace hv {

class tByteReader;
class tByteWriter;

inline constexpr int kZoomLevels = 8;
inline constexpr int kBreaksViewZoomLevels = 6;

/// The time scale of one view of the Scheduler.
struct tGridSettings {
    int zoomLevel = 5;  ///< 0 is the finest.
    std::array<int, kZoomLevels> slotMinutes{5,  5,  5,  15,
                                             15, 30, 60, 120};  ///< Per level; 0 for no grid lines.
    int dragStep = 30;                                          ///< 0 for no snapping.

    bool operator==(const tGridSettings&) const = default;
};

/// Which breaks a run of the automatic placement moves.
enum class AutoBreakMode : std::uint8_t { All, OnlyEmpty, OnlyChanged, Never };

/// The user's choices, kept in "PREF.DAT".
struct tPreferences {
    tGridSettings schedulesGrid;  ///< For the Schedules view and for both views together.
    tGridSettings breaksGrid;

    int addShiftSort = 0;  ///< 0 to 3.
    bool addShiftShowScheduled = true;
    bool addShiftShowOffAway = true;

    AutoBreakMode autoBreakOnCommand = AutoBreakMode::All;
    AutoBreakMode autoBreakOnChange = AutoBreakMode::OnlyChanged;
    std::array<bool, 4> autoBreakUse{true, true, true, true};
    bool autoBreakSpread = false;  ///< Of equally good places take the middle one, not the first.

    bool clock24 = true;
    bool countByEndDay = false;  ///< A shift belongs to the day on which it ends.
    bool toolTipsOn = true;

    bool exportToClipboard = false;
    std::filesystem::path exportPath;  ///< The folders used last; empty for the home folder.
    std::filesystem::path importPath;

    bool operator==(const tPreferences&) const = default;
};

enum class SchedViewMode : std::uint8_t { Schedules = 1, Breaks, Both };
enum class TotalsPeriod : std::uint8_t { Day, Week };

/// What the code column of a grid shows.
enum class ShowWhat : std::uint8_t { Title, Group, ScheduleType, Schedule };

struct tSchedState {
    TDateTime centreTime = TDateTime::Now();
    TFilter viewFilter;
    float splitFraction = 0.5F;  ///< The time bars' share of the height; the grid has the rest.
    bool totalsChosen = false;
    TotalsPeriod totalsPeriod = TotalsPeriod::Week;
    ShowWhat gridShow = ShowWhat::Title;
    SchedViewMode viewMode = SchedViewMode::Both;

    bool operator==(const tSchedState&) const = default;
};

enum class PeopleTab : std::uint8_t { Profile, Attendance, TimeAway, NotesAndLists };

struct tPeopleState {
    PersonId person = kBlankPerson;
    CodeId group = kNoCode;
    PeopleTab tab = PeopleTab::Profile;

    bool operator==(const tPeopleState&) const = default;
};

struct tFindPeopleState {
    static constexpr std::size_t kMaxTextLength = 127;

    int field = 0;  ///< 0 last name, 1 first name, 2 notes.
    std::string text;

    bool operator==(const tFindPeopleState&) const = default;
};

enum class SettingsTab : std::uint8_t { General, Limits, Grid, AutoBreaks };

struct tSettingsWindowState {
    SettingsTab tab = SettingsTab::General;
    int codeList = 0;         ///< The category of the code list on the General card.
    CodeId scheduleType = 0;  ///< The one on the Limits card.

    bool operator==(const tSettingsWindowState&) const = default;
};

/// Where a window was. Right and bottom are its last pixels.
struct tPlacement {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    void MoveTo(int x, int y) { *this = {x, y, x + right - left, y + bottom - top}; }
    void Resize(int width, int height) { *this = {left, top, left + width - 1, top + height - 1}; }

    bool operator==(const tPlacement&) const = default;
};

/// What the windows remember, kept in "PREF.DAT".
struct tWindowState {
    tSchedState sched;
    ShowWhat addShiftShowWhat = ShowWhat::Title;
    TFilter findScheduleFilter;
    ShowWhat schedListShow = ShowWhat::Title;
    tPeopleState people;
    tFindPeopleState findPeople;
    tSettingsWindowState settingsWindow;

    tSelectionData reportSelection;
    ReportId lastScheduleReport = ReportId::SchedulesByName;
    ReportId lastTimeAwayReport = ReportId::TimeAwaySummary;
    ReportId lastAttendanceReport = ReportId::AttendanceSummary;
    /// The time-bar chart that Print in the report window asked for last: the one that the chart window
    /// prints. Not stored.
    ReportId lastTimeBarReport = ReportId::ShiftChartByName;

    /// By window kind.
    std::array<tPlacement, kWindowKindCount> windows{{
        {10, 10, 592, 333},
        {20, 20, 606, 334},
        {30, 30, 829, 609},
        {40, 40, 510, 340},
        {250, 250, 940, 660},
        {60, 60, 530, 360},
        {10, 10, 830, 600},
        {20, 20, 640, 420},
        {60, 60, 530, 360},
        {6, 60, 815, 360},
        {0, 0, 0, 0},
        {8, 8, 600, 410},
        {50, 50, 630, 360},
    }};
    WindowKind lastMainWindow = WK_SETTINGS;
    tPlacement frame{10, 10, 969, 709};

    bool operator==(const tWindowState&) const = default;
};

inline constexpr int DB_CURRENT_VERSION = 14;

/// The stored database version from when the backup of a conversion is complete until it has been restored.
/// A start that finds it goes on with the same backup.
inline constexpr int kVersionBeingConverted = -1;

enum DatabaseState : std::uint8_t { DBSTATE_NORMAL, DBSTATE_REBUILDING, DBSTATE_RECOVERING };

inline constexpr int kImportFieldCount = 14;
inline constexpr int kNoImportColumn = -1;

/// What belongs to the database and travels with it, kept in "SETTINGS.DAT".
struct tSettings {
    static constexpr std::size_t kMaxCompanyNameLength = 127;

    int databaseVersion = DB_CURRENT_VERSION;
    int weekStartDay = 1;  ///< 0 for Sunday. Change it with `TConfig::SetFirstDayOfWeek`.
    bool autoBreaksOn = true;
    std::string companyName;

    /// For an import file with this many columns, the column (from 1) of each person field, or -1.
    int importColumnCount = 0;
    std::array<int, kImportFieldCount> importColumns{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    DatabaseState databaseState = DBSTATE_NORMAL;

    bool operator==(const tSettings&) const = default;
};

inline constexpr int kPrefsVersion = 17;
inline constexpr int kSettingsVersion = 10;
inline constexpr std::string_view kPrefsFile = "PREF.DAT";
inline constexpr std::string_view kSettingsFile = "SETTINGS.DAT";

/// What a reader of a part found wrong: the first fault.
enum class BlockFault : std::uint8_t { None, CutShort, OutOfRange };

/// All lasting choices, in three parts. A reader takes what it can: a value that is missing or out of range
/// keeps its default, so no file can keep the program from starting.
class TConfig {
public:
    void DefaultPrefs() { prefs = {}; }
    void DefaultState() { state = {}; }
    void DefaultSettings() { SetSettings({}); }

    /// These two also tell the calendar its first day of the week.
    void SetSettings(tSettings newSettings);
    void SetFirstDayOfWeek(int weekday);

    /// The grid settings of the Scheduler's remembered view.
    tGridSettings& CurrentGrid() { return GridOf(state.sched.viewMode); }
    tGridSettings& GridOf(SchedViewMode view) {
        return view == SchedViewMode::Breaks ? prefs.breaksGrid : prefs.schedulesGrid;
    }

    /// The preferences and the settings begin with their version, which the caller reads before `Read...`.
    /// The window state follows the preferences and has their version. The readers return the first field
    /// that was missing or out of range.
    void WritePrefs(tByteWriter& writer) const;
    void WriteState(tByteWriter& writer) const;
    void WriteSettings(tByteWriter& writer) const;
    BlockFault ReadPrefs(tByteReader& reader, int version);
    BlockFault ReadState(tByteReader& reader, int version);

    /// Leaves the calendar alone, so that a backup's settings can be looked at; see `SetSettings`.
    BlockFault ReadSettings(tByteReader& reader, int version);

    tPreferences prefs;
    tWindowState state;
    tSettings settings;
};

/// The program's configuration.
TConfig& Config();

/// A missing file leaves the defaults. A file that cannot be read, or has a field that is missing or out of
/// range, is renamed to "<name>-DAMAGED<n>.DAT" beside itself, and a start-up notice says so. Of a damaged
/// "PREF.DAT" the sound fields are taken; of a damaged "SETTINGS.DAT" none, and so its database version
/// and state are those of a sound current database.
void LoadPrefsFile(TConfig& config);
/// False when there is no "SETTINGS.DAT": whether that needs a word depends on the database beside it.
bool LoadSettingsFile(TConfig& config);

/// The earlier file stays whole until the new one is. A failure is shown and raised.
void SavePrefsFile(const TConfig& config);
void SaveSettingsFile(const TConfig& config);

/// Called once, after the next save of "PREF.DAT" into the program directory by `SavePrefsFile(config)`.
void CallAfterPrefsSaved(std::function<void()> action);

/// The same, into another directory than the file's own. `errors` says how a failure is told.
void SavePrefsFile(const TConfig& config, const std::filesystem::path& directory);
void SaveSettingsFile(const TConfig& config, const std::filesystem::path& directory,
                      FileErrors errors = FileErrors::ShowAndRaise);

void DeletePrefsFile();
void DeleteSettingsFile();

}  // namespace hv
