/*
 * Turns day-and-minute values into calendar fields and display texts, and typed texts back into
 * values. Days are counted from 1 January 1970, and calendar arithmetic is left to `std::chrono`.
 * `Format` picks a text by its format, passing times on to `FormatMinutes`, while `Parse` hands
 * typed text to the entry readers and stores what they return. Week columns, week starts and week
 * ranges all depend on one shared week-start setting, so it has to be set before they are
 * computed.
 */
#include "core/services/date_time.h"

#include <chrono>
#include <cstdlib>
#include <optional>

#include "core/services/date_entry.h"
#include "core/services/error.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "platform/os/system.h"
#include "texts/date_time.h"

namespace hv {
namespace {

namespace chrono = std::chrono;

// A weekday from 0 to 6, which `SetWeekStartDay` stores unchecked; the column arithmetic below
// relies on that range.
int weekStartDay = 0;

std::string MonthAndDay(const tCalendar& date) {
    return MonthAbbrev(date.month) + " " + std::to_string(date.day);
}

std::string FormatMonthDay(const tCalendar& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day);
}

std::string FormatShortDate(const tCalendar& date) {
    // Two digits are shown when reading them back gives the same year: 1998 becomes 98, but 1950
    // stays 1950, since 50 is read as 2050.
    const bool twoDigitsDo = YearOfTwoDigits(date.year % 100) == date.year;
    return FormatMonthDay(date) + "/" + FormatNumber(twoDigitsDo ? date.year % 100 : date.year, 2);
}

std::string FormatLongDateWithoutYear(TDateTime date) {
    // Adding the weekday to the message id needs the seven names to stand in a row, beginning with
    // Sunday.
    return MessageText(Msg::SundayShort + date.WeekDay()) + ", " + MonthAndDay(date.ToCalendar());
}

std::string FormatWeekRange(TDateTime date) {
    const TDateTime start(date.WeekStart(), 0);
    const tCalendar first = start.ToCalendar();
    const tCalendar last = start.PlusDays(kDaysPerWeek - 1).ToCalendar();
    // The month is named once when both ends share it. Seven days touch at most two months, so
    // comparing the ends is enough.
    if (first.month == last.month) return MonthAndDay(first) + "-" + std::to_string(last.day);
    return MonthAndDay(first) + " - " + MonthAndDay(last);
}

/// The records of a typical week hold a weekday in place of a day.
int ShownWeekDay(TDateTime date) {
    // Day 0 gives Sunday here, where `WeekDay` would give 4, Thursday, for 1 January 1970.
    return date.Day() >= 0 && date.Day() < kDaysPerWeek ? date.Day() : date.WeekDay();
}

std::string ClockText(int hours, char separator, int minutes) {
    return std::to_string(hours) + separator + FormatNumber(minutes, 2);
}

std::string TwelveHourText(int hours, char separator, int minutes) {
    // Hour 0 shows as 12a, 12 as 12p and 13 as 1p.
    const int shown = hours > 12 ? hours - 12 : hours;
    return ClockText(shown == 0 ? 12 : shown, separator, minutes) + (hours >= 12 ? 'p' : 'a');
}

}  // namespace

TDateTime TDateTime::FromDate(int month, int day, int year, int hour, int minute) {
    // Counting on from the first of the month lets a day past its end run into the next: 30
    // February 1998 gives 2 March. The month itself must be 1 to 12.
    const chrono::sys_days first = chrono::year(year) / month / 1;
    return FromDayTime(static_cast<int>(first.time_since_epoch().count()) + day - 1, hour, minute);
}

TDateTime TDateTime::FromSeconds(std::int64_t seconds) {
    return FromMinutes(static_cast<int>(seconds / 60));
}

TDateTime TDateTime::Now() {
    return FromSeconds(os::LocalSeconds());
}

tCalendar TDateTime::ToCalendar() const {
    // Building the value anew carries whole days out of a minute that `SetMinute` stored as it
    // was: minute 1500 becomes 1:00 on the next day.
    const TDateTime time(day_, minute_);
    const chrono::year_month_day date{chrono::sys_days(chrono::days(time.day_))};
    return {.day = static_cast<int>(static_cast<unsigned>(date.day())),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .year = static_cast<int>(date.year()),
            .hour = time.minute_ / kMinutesPerHour,
            .minute = time.minute_ % kMinutesPerHour};
}

DayNumber TDateTime::WeekStart() const {
    return static_cast<DayNumber>(day_ - WeekDayToColumn(WeekDay()));
}

void TDateTime::RoundToMinutes(int step) {
    // Rounding the total lets the day change: 23:55 with a step of 15 becomes 0:00 of the next
    // day. The check also keeps a step of 0 from being divided by.
    if (step > 0) *this = FromMinutes(NearestMultiple(TotalMinutes(), step));
}

std::string TDateTime::Format(DateTimeFormat format) const {
    using enum MinutesFormat;
    switch (format) {
        case DTF_MONTH_DAY: return FormatMonthDay(ToCalendar());
        case DTF_DATE: return FormatShortDate(ToCalendar());
        case DTF_LONG_DATE_NO_YEAR: return FormatLongDateWithoutYear(*this);
        case DTF_LONG_DATE: return FormatLongDateWithoutYear(*this) + ", " + std::to_string(Year());
        case DTF_HOURS: return FormatMinutes(TotalMinutes(), Hours);
        // Uses the minute of the day alone, whereas `DTF_HOURS` counts the days in too: day 1,
        // 1:30 gives 1:30 here and 25:30 there.
        case DTF_TIME24: return FormatMinutes(minute_, Hours);
        case DTF_DECIMAL_HOURS: return FormatMinutes(TotalMinutes(), DecimalHours);
        case DTF_HOURS_NEXT_DAY: return FormatMinutes(TotalMinutes(), HoursNextDay);
        case DTF_HOURS_PREV_DAY: return FormatMinutes(TotalMinutes(), HoursPreviousDay);
        case DTF_WEEKDAY: return MessageText(Msg::SundayShort + ShownWeekDay(*this));
        case DTF_TIME12_TOTAL: return FormatMinutes(TotalMinutes(), Time12);
        case DTF_TIME12_NEXT_DAY: return FormatMinutes(minute_, Time12NextDay);
        case DTF_TIME12_PREV_DAY: return FormatMinutes(minute_, Time12PreviousDay);
        case DTF_WEEKDAY_ALT: return MessageText(Msg::Sunday + ShownWeekDay(*this));
        case DTF_TIME12: return FormatMinutes(minute_, Time12);
        case DTF_WEEK_RANGE: return FormatWeekRange(*this);
    }
    InternalError();
}

bool TDateTime::Parse(DateTimeFormat format, std::string_view text, Report report) {
    // Stores a value that was read; otherwise leaves the old one and, if asked to tell, shows the
    // refusal with the typed text.
    const auto take = [&](std::optional<TDateTime> value, MessageId title, MessageFormat<'s'> refusal) {
        if (value) *this = *value;
        if (!value && report == Report::Tell) ShowMessageText(title, MessageText(refusal, text));
        return value.has_value();
    };
    switch (format) {
        // The present value supplies the reference year, and is read before `take` replaces it.
        case DTF_MONTH_DAY: return take(ParseMonthDayEntry(text, *this), Msg::BadDateTitle, Msg::BadMonthDay);
        case DTF_DATE: return take(ParseDateEntry(text), Msg::BadDateTitle, Msg::BadDate);
        case DTF_HOURS:
        case DTF_TIME24:
        case DTF_HOURS_NEXT_DAY:
        // The mark typed in the text sets the day, not which of these four formats was asked for.
        case DTF_HOURS_PREV_DAY: return take(ParseTimeEntry(text), Msg::BadTimeTitle, Msg::BadTime);
        case DTF_LONG_DATE_NO_YEAR:
        case DTF_LONG_DATE:
        case DTF_DECIMAL_HOURS: InternalError();
        default: return false;
    }
}

int WeekStartDay() {
    return weekStartDay;
}

void SetWeekStartDay(int weekday) {
    weekStartDay = weekday;
}

int WeekDayToColumn(int weekday) {
    // Adding a week keeps the remainder from going negative: with weeks from Monday, Sunday gives
    // (0 - 1 + 7) % 7 = 6.
    return (weekday - weekStartDay + kDaysPerWeek) % kDaysPerWeek;
}

int ColumnToWeekDay(int column) {
    return (column + weekStartDay) % kDaysPerWeek;
}

int DaysInMonth(int month, int year) {
    // The month must be 1 to 12, so callers check it first, as `CheckedDate` does.
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::string MonthAbbrev(int month) {
    std::string name = MessageText(Msg::JanuaryShort + (month - 1));
    // Starts at the second character, leaving the first as the message has it.
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = FoldCharacter(name[i]);
    return name;
}

std::string FormatMinutes(int minutes, MinutesFormat format) {
    // The sign is kept apart because the division loses it below one hour: -30 minutes has 0
    // hours, yet must read -0:30.
    const std::string sign = minutes < 0 ? "-" : "";
    const int hours = std::abs(minutes / kMinutesPerHour);
    const int rest = std::abs(minutes % kMinutesPerHour);
    switch (format) {
        case MinutesFormat::Hours: return sign + ClockText(hours, ':', rest);
        case MinutesFormat::DecimalHours:
            // Adding 30, half the divisor, rounds to the nearest hundredth: 40 minutes give 4030 /
            // 60 = 67. The largest rest, 59, gives 98, so no carry into the hours is needed.
            return sign + ClockText(hours, '.', (rest * 100 + 30) / kMinutesPerHour);
        case MinutesFormat::MinutesOnly: return FormatNumber(rest, 2);
        case MinutesFormat::HoursNextDay: return sign + ClockText(hours, kNextDayMark, rest);
        case MinutesFormat::HoursPreviousDay: return sign + ClockText(hours, kPreviousDayMark, rest);
        case MinutesFormat::Time12: return TwelveHourText(hours, ':', rest);
        case MinutesFormat::Time12NextDay: return TwelveHourText(hours, kNextDayMark, rest);
        case MinutesFormat::Time12PreviousDay: return TwelveHourText(hours, kPreviousDayMark, rest);
    }
    InternalError();
}

std::string DecimalHoursText(int minutes) {
    return FormatMinutes(minutes, MinutesFormat::DecimalHours);
}

}  // namespace hv
