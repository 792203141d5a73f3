#include "ui/controls/date_string.h"

#include "core/services/date_entry.h"
#include "core/services/text_utils.h"

namespace hv {
namespace {

constexpr int kMaxLength = std::string_view("12/26/2026").size();

}  // namespace

TDateString::TDateString(const Rect& bounds, int id, TDateTime& date, WithYear withYear)
    : TString(bounds, id, kMaxLength), date_(date), withYear_(withYear) {
    ShowDate();
}

void TDateString::ShowDate() {
    const std::string text = ShownText();
    if (text != Text()) SetText(text);
}

bool TDateString::Validate(Report report) {
    // A date shown without its year would come back in the usual year: what was not retyped stays as it is.
    if (Text() == ShownText()) return true;
    const std::optional<TDateTime> typed = TypedDate(report);
    if (!typed) return false;
    date_ = *typed;
    ShowDate();
    return true;
}

std::string TDateString::ShownText() const {
    return date_.IsEmpty() ? "" : date_.Format(Format());
}

std::optional<TDateTime> TDateString::TypedDate(Report report) const {
    const std::string text = Text();
    if (IsBlankText(text)) return TDateTime::Empty();

    TDateTime date = MiddleOfYearlessYear();
    if (!date.Parse(Format(), SkipBlanks(text), report)) return std::nullopt;
    return date;
}

}  // namespace hv
