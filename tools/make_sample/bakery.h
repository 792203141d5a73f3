#pragma once

#include <span>
#include <string_view>

#include "core/services/date_time.h"

// The invented business of the sample data. Codes and people are referred to by their names.
namespace hv::sample {

inline constexpr std::string_view kCompanyName = "Juniper Street Bakery";
inline constexpr std::string_view kPartTime = "Part Time";

struct tCodes {
    LabelKind kind;
    std::span<const std::string_view> names;
};

/// The same shift on some weekdays.
struct tHabit {
    std::string_view days;  ///< From Monday to Sunday, with a dash for the others: "MT-T-S-".
    int start = 0;          ///< As on a 24-hour clock: 930.
    int end = 0;            ///< At or before the start for a night shift.
};

struct tEmployee {
    std::string_view firstName;
    std::string_view lastName;
    std::string_view group;
    std::string_view title;
    std::string_view scheduleType;
    tHabit usual;
    tHabit other = {};
    tHabit available = {};              ///< The days on which only these hours will do.
    std::string_view unavailable = {};  ///< Weekdays, as in a habit.
    std::string_view notes = {};
};

/// Attendance or time away.
struct tAbsence {
    std::string_view lastName;
    std::string_view code;
    int first = 0;  ///< In days from today.
    int days = 1;
    bool halfDay = false;
};

struct tTeam {
    std::string_view name;
    std::span<const std::string_view> lastNames;
};

std::span<const tCodes> Codes();
std::span<const tEmployee> Employees();
std::span<const tAbsence> TimeAway();
std::span<const tTeam> Teams();

/// Each is recorded on the person's last working day up to `first`.
std::span<const tAbsence> Attendance();

/// The schedule in which a work group has its shifts.
std::string_view ScheduleOf(std::string_view group);

}  // namespace hv::sample
