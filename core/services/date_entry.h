#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/services/date_time.h"

// The readers of typed dates and times behind `TDateTime::Parse`. Each returns nothing for a text it refuses.
namespace hv {

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;

/// The year from 1951 to 2050 that ends in these two digits.
constexpr int YearOfTwoDigits(int digits) {
    return digits + (digits <= kLastYear % 100 ? 2000 : 1900);
}

constexpr bool IsValidYear(int year) {
    return year >= kFirstYear && year <= kLastYear;
}

constexpr bool IsValidMonth(int month) {
    return month >= 1 && month <= 12;
}

bool IsValidDay(int month, int day, int year);

/// The first `count` numbers of the text. Exactly one of `separators` stands between two of them; blanks
/// around a number and whatever follows the last are passed over.
std::optional<std::vector<int>> SplitNumbers(std::string_view text, std::string_view separators, int count);

/// What a date without its year is parsed onto: 1980, which has a 29 February. Near New Year the parser may
/// choose the neighbouring year; from the middle of one it never does.
TDateTime MiddleOfYearlessYear();

std::optional<TDateTime> ParseDateEntry(std::string_view text);
std::optional<TDateTime> ParseMonthDayEntry(std::string_view text, TDateTime reference);
std::optional<TDateTime> ParseTimeEntry(std::string_view text);

}  // namespace hv
