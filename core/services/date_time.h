#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/services/ids.h"
#include "core/services/report_mode.h"

namespace hv {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
inline constexpr int kDaysPerWeek = 7;

/// These stand in place of the colon of a time that lies on the next or the previous day.
inline constexpr char kNextDayMark = '\xBB';
inline constexpr char kPreviousDayMark = '\xAB';

/// The multiple of a positive `step` at or below `minutes`, and the nearest one, halves upward.
constexpr int MultipleAtOrBelow(int minutes, int step) {
    return minutes - (minutes % step + step) % step;
}

constexpr int NearestMultiple(int minutes, int step) {
    return MultipleAtOrBelow(minutes + step / 2, step);
}

/// The texts of a date-time. The examples are for Thursday, 5 March 1998, 13:30, or for a span of that
/// length.
enum DateTimeFormat : std::uint8_t {
    DTF_MONTH_DAY,          ///< 3/5
    DTF_DATE,               ///< 3/5/98; four digits for a year outside 1951 to 2050
    DTF_LONG_DATE_NO_YEAR,  ///< Thu, Mar 5
    DTF_LONG_DATE,          ///< Thu, Mar 5, 1998
    DTF_HOURS,              ///< 13:30, of the total minutes
    DTF_TIME24,             ///< 13:30
    DTF_DECIMAL_HOURS,      ///< 13.50, of the total minutes
    DTF_HOURS_NEXT_DAY,     ///< `DTF_HOURS` with the next-day mark
    DTF_HOURS_PREV_DAY,     ///< `DTF_HOURS` with the previous-day mark
    DTF_WEEKDAY,            ///< Thu; a day from 0 to 6 is taken as the weekday itself
    DTF_TIME12_TOTAL,       ///< 1:30p, of the total minutes
    DTF_TIME12_NEXT_DAY,    ///< `DTF_TIME12` with the next-day mark
    DTF_TIME12_PREV_DAY,    ///< `DTF_TIME12` with the previous-day mark
    DTF_WEEKDAY_ALT,        ///< Thursday; a day from 0 to 6 is taken as the weekday itself
    DTF_TIME12,             ///< 1:30p
    DTF_WEEK_RANGE,         ///< Mar 2-8, or Mar 30 - Apr 5
};

/// The texts of a count of minutes.
enum class MinutesFormat : std::uint8_t {
    Hours,         ///< 13:30
    DecimalHours,  ///< 13.50
    MinutesOnly,   ///< 30
    HoursNextDay,
    HoursPreviousDay,
    Time12,  ///< 1:30p
    Time12NextDay,
    Time12PreviousDay,
};

struct tCalendar {
    int day = 1;    ///< Of the month.
    int month = 1;  ///< 1 to 12.
    int year = 1970;
    int hour = 0;
    int minute = 0;

    bool operator==(const tCalendar&) const = default;
};

/// A day and a minute of that day; also a span of time, whose day then counts whole days.
class TDateTime {
public:
    /// Midnight of day 0.
    constexpr TDateTime() = default;

    /// The minute may lie outside the day: whole days are carried over.
    constexpr TDateTime(int day, int minute) { Set(day, minute); }

    /// The time that a record holds where none is set.
    static constexpr TDateTime Empty() { return {kNoDay, kMinutesPerDay - 1}; }

    static TDateTime FromDate(int month, int day, int year, int hour = 0, int minute = 0);
    static constexpr TDateTime FromDayTime(int day, int hour, int minute) {
        return {day, hour * kMinutesPerHour + minute};
    }
    static constexpr TDateTime FromMinutes(int total) { return {0, total}; }
    static TDateTime FromSeconds(std::int64_t seconds);

    /// The local time.
    static TDateTime Now();

    constexpr bool IsEmpty() const { return day_ == kNoDay; }
    constexpr DayNumber Day() const { return day_; }
    constexpr int Minute() const { return minute_; }
    constexpr int TotalMinutes() const { return day_ * kMinutesPerDay + minute_; }

    tCalendar ToCalendar() const;
    int Year() const { return ToCalendar().year; }
    int Month() const { return ToCalendar().month; }

    /// 0 for Sunday to 6 for Saturday.
    constexpr int WeekDay() const { return ((day_ + 4) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek; }

    /// The first day of this date's week, by the week-start setting.
    DayNumber WeekStart() const;

    constexpr void Set(int day, int minute) {
        const int carry = (minute < 0 ? minute - (kMinutesPerDay - 1) : minute) / kMinutesPerDay;
        SetDay(day + carry);
        SetMinute(minute - carry * kMinutesPerDay);
    }

    /// These two store the field as it is.
    constexpr void SetDay(int day) { day_ = static_cast<DayNumber>(day); }
    constexpr void SetMinute(int minute) { minute_ = static_cast<std::int16_t>(minute); }

    [[nodiscard]] constexpr TDateTime PlusMinutes(int minutes) const { return {day_, minute_ + minutes}; }
    [[nodiscard]] constexpr TDateTime PlusDays(int days) const { return {day_ + days, minute_}; }

    /// To the nearest multiple of `step` minutes, halves upward. A step of 0 changes nothing.
    void RoundToMinutes(int step);

    friend constexpr TDateTime operator+(TDateTime a, TDateTime b) {
        return {a.day_ + b.day_, a.minute_ + b.minute_};
    }
    friend constexpr TDateTime operator-(TDateTime a, TDateTime b) {
        return {a.day_ - b.day_, a.minute_ - b.minute_};
    }
    constexpr auto operator<=>(const TDateTime&) const = default;

    std::string Format(DateTimeFormat format) const;

    /// Takes a typed text; false leaves the value as it was.
    /// - `DTF_DATE`: month/day/year. The years 0 to 50 are 2000 to 2050, and 51 to 99 are 1951 to 1999.
    /// - `DTF_MONTH_DAY`: month/day in this value's year, or in the next or last one around New Year.
    /// - `DTF_HOURS`, `DTF_TIME24` and their marked forms: a time such as "9", "930", "9:30" or "9:30 pm".
    ///   The day becomes 0, or 1 or -1 when a day mark was typed.
    bool Parse(DateTimeFormat format, std::string_view text, Report report);

private:
    DayNumber day_ = 0;
    std::int16_t minute_ = 0;
};

static_assert(sizeof(TDateTime) == 4);

constexpr int MinutesBetween(TDateTime from, TDateTime to) {
    return to.TotalMinutes() - from.TotalMinutes();
}

/// The weekday on which weeks begin, 0 for Sunday. The configuration sets it.
int WeekStartDay();
void SetWeekStartDay(int weekday);

/// A column is a weekday counted from the first day of the week.
int WeekDayToColumn(int weekday);
int ColumnToWeekDay(int column);

int DaysInMonth(int month, int year);

/// "Jan" for 1 to "Dec" for 12.
std::string MonthAbbrev(int month);

std::string FormatMinutes(int minutes, MinutesFormat format);

/// Minutes in decimal hours, "13.50": the form of paid hours and totals.
std::string DecimalHoursText(int minutes);

}  // namespace hv
