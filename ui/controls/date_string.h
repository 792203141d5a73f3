#pragma once

#include <cstdint>
#include <optional>

#include "core/services/date_time.h"
#include "ui/controls/string_field.h"

namespace hv {

/// Without its year, a date is stored in 1980, which has a 29 February.
enum class WithYear : std::uint8_t { No, Yes };

/// A text field bound to a date, which must outlive it. Only `Validate` and `AcceptText` change the date.
class TDateString : public TString {
public:
    TDateString(const Rect& bounds, int id, TDateTime& date, WithYear withYear);

    /// Shows the bound date; nothing when it is empty.
    void ShowDate();

    /// Reads the text into the date and shows it in its usual form. A blank text empties the date, and one
    /// that is no date leaves both as they are. The text that the date shows leaves it as it is, also its
    /// year when the field shows none.
    bool Validate(Report report) override;

private:
    DateTimeFormat Format() const { return withYear_ == WithYear::Yes ? DTF_DATE : DTF_MONTH_DAY; }
    std::string ShownText() const;
    std::optional<TDateTime> TypedDate(Report report) const;

    TDateTime& date_;
    WithYear withYear_;
};

}  // namespace hv
