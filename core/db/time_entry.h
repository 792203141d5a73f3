#pragma once

// How the two ends of a shift, or of a person's available hours, are shown and typed. Such a span belongs to
// the day on which it starts or, if the user set it so, to the day on which it ends.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/date_time.h"

namespace hv {

enum class SpanEnd : std::uint8_t { Start, End };

/// The time of day in the user's 12- or 24-hour form, marked if it lies before or after `owningDay`.
std::string TimeText(TDateTime time, int owningDay);

/// The text of one end of a span.
std::string SpanEndText(SpanEnd which, TDateTime start, TDateTime end);

/// Puts a span on `owningDay` at the same times of day. If it then does not end after it starts, it runs over
/// midnight.
void PutSpanOnDay(TDateTime& start, TDateTime& end, int owningDay);

/// A time of day as the user typed it.
struct TypedTime {
    int minute = 0;
    bool couldBeOtherHalf = false;  ///< a 12-hour time from 1:00 to 12:59, without "a" or "p"

    /// Tells the user if the text is no time.
    static std::optional<TypedTime> Parse(std::string_view text);

    /// The minute that the user probably meant if the typed one is out of order: the one twelve hours away,
    /// unless `first` lies twelve hours or more after `second` in the day. One of the two is the typed time.
    int GuessedMinute(TDateTime first, TDateTime second) const;

    /// Makes this the time of one end of a span, on `owningDay` if the order of the ends allows it.
    void SetSpanEnd(SpanEnd which, TDateTime& start, TDateTime& end, int owningDay) const;
};

/// Whether the user typed the first letters of `word`.
bool Abbreviates(std::string_view typed, std::string_view word);

}  // namespace hv
