#include "core/services/date_entry.h"

#include <algorithm>
#include <charconv>

#include "core/services/text_utils.h"

namespace hv {
namespace {

constexpr std::string_view kDateSeparators = "/-";

std::size_t DigitCount(std::string_view text) {
    return std::ranges::find_if_not(text, IsDigit) - text.begin();
}

/// Takes the first `digits` characters off the text as a number.
std::optional<int> TakeNumber(std::string_view& text, std::size_t digits) {
    const std::string_view number = text.substr(0, digits);
    int value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc())
        return std::nullopt;
    text.remove_prefix(number.size());
    return value;
}

/// Of a run of three digits only the first is taken (the 9 of "930"), of any other at most two.
std::optional<int> TakeTimeNumber(std::string_view& text) {
    const std::size_t digits = DigitCount(text);
    return TakeNumber(text, digits == 3 ? 1 : std::min<std::size_t>(digits, 2));
}

/// Takes the character off the text if it comes next, a letter in either case.
bool Take(std::string_view& text, char character) {
    if (!EqualIgnoringCase(text.substr(0, 1), {&character, 1})) return false;
    text.remove_prefix(1);
    return true;
}

/// The day, relative to the one meant, that the separator of a time stands for.
std::optional<int> TakeTimeSeparator(std::string_view& text) {
    if (Take(text, ':')) return 0;
    if (Take(text, kNextDayMark)) return 1;
    if (Take(text, kPreviousDayMark)) return -1;
    return std::nullopt;
}

/// The hour of the day that `hour` and what is left of the text ("", "a", "pm") mean.
std::optional<int> HourOfDay(int hour, std::string_view rest) {
    rest = SkipBlanks(rest);
    if (rest.empty()) return hour < 24 ? std::optional(hour) : std::nullopt;

    const bool afternoon = Take(rest, 'p');
    if (!afternoon && !Take(rest, 'a')) return std::nullopt;
    Take(rest, 'm');
    if (!IsBlankText(rest) || hour > 12) return std::nullopt;
    return hour % 12 + (afternoon ? 12 : 0);
}

std::optional<TDateTime> CheckedDate(int month, int day, int year) {
    if (!IsValidYear(year) || !IsValidMonth(month) || !IsValidDay(month, day, year)) return std::nullopt;
    return TDateTime::FromDate(month, day, year);
}

}  // namespace

bool IsValidDay(int month, int day, int year) {
    return day >= 1 && day <= DaysInMonth(month, year);
}

std::optional<std::vector<int>> SplitNumbers(std::string_view text, std::string_view separators, int count) {
    std::vector<int> numbers;
    while (true) {
        text = SkipBlanks(text);
        const std::optional<int> number = TakeNumber(text, DigitCount(text));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (std::ssize(numbers) == count) return numbers;

        text = SkipBlanks(text);
        if (text.find_first_of(separators) != 0) return std::nullopt;
        text.remove_prefix(1);
    }
}

TDateTime MiddleOfYearlessYear() {
    return TDateTime::FromDate(7, 1, 1980);
}

std::optional<TDateTime> ParseDateEntry(std::string_view text) {
    const auto numbers = SplitNumbers(text, kDateSeparators, 3);
    if (!numbers) return std::nullopt;
    const int year = (*numbers)[2];
    return CheckedDate((*numbers)[0], (*numbers)[1], year < 100 ? YearOfTwoDigits(year) : year);
}

std::optional<TDateTime> ParseMonthDayEntry(std::string_view text, TDateTime reference) {
    const auto numbers = SplitNumbers(text, kDateSeparators, 2);
    if (!numbers) return std::nullopt;
    const int month = (*numbers)[0];
    int year = reference.Year();
    if (reference.Month() > 10 && month < 3) ++year;
    if (reference.Month() < 3 && month > 10) --year;
    return CheckedDate(month, (*numbers)[1], year);
}

std::optional<TDateTime> ParseTimeEntry(std::string_view text) {
    text = SkipBlanks(text);
    const std::optional<int> typedHour = TakeTimeNumber(text);
    if (!typedHour) return std::nullopt;

    const std::optional<int> day = TakeTimeSeparator(text);
    const std::optional<int> minute = TakeTimeNumber(text);
    if ((day && !minute) || minute >= kMinutesPerHour) return std::nullopt;

    const std::optional<int> hour = HourOfDay(*typedHour, text);
    if (!hour) return std::nullopt;
    return TDateTime::FromDayTime(day.value_or(0), *hour, minute.value_or(0));
}

}  // namespace hv
