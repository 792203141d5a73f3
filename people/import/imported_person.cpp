/*
 * Turns the current line of an import file into a person, and checks whether a column of that line
 * suits a field. ReadPerson is lenient and goes on with shortened texts and empty dates, while
 * CheckColumn is strict and shows a message. Both read dates through the same functions, so a date
 * that passes the check is also read by the import.
 */
#include "people/import/imported_person.h"

#include "core/services/date_entry.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "people/import/imp_file.h"
#include "texts/import.h"
#include "ui/metrics.h"
#include "ui/text_fit.h"

namespace hv {
namespace {

constexpr int kFirstNameWidth = DialogScaleX(94);
constexpr int kLastNameWidth = DialogScaleX(138);
constexpr int kStreetWidth = DialogScaleX(260);
constexpr int kDetailWidth = DialogScaleX(116);

/// How much of a value a message quotes.
constexpr std::size_t kQuotedLength = 40;

// Cuts to the length that the target can hold, then to the width on screen, and trims last, so
// that a blank left at the cut goes too. With a limit of 5, "Anna Lee" becomes "Anna " and then
// "Anna". Leading blanks count towards both limits.
template <std::size_t Size>
void Fit(FixedText<Size>& target, std::string_view text, int width) {
    target = Trimmed(FitTextToWidth(kNormalFont, width, text.substr(0, target.kMaxLength)));
}

std::optional<TDateTime> ParseBirthDate(std::string_view text) {
    return ParseMonthDayEntry(text, MiddleOfYearlessYear());
}

}  // namespace

tImportedPerson ReadPerson(const TImpFile& file, const TAssignment& assignment) {
    using enum ProfileField;
    const auto text = [&](ProfileField field) { return file.Field(assignment.ColumnOf(field)); };

    tImportedPerson person;
    Fit(person.name.firstName, text(FirstName), kFirstNameWidth);
    person.name.initial = text(Initial);
    Fit(person.name.lastName, text(LastName), kLastNameWidth);

    tPersInfoData& info = person.info;
    Fit(info.street, text(Street), kStreetWidth);
    Fit(info.city, text(City), kDetailWidth);
    info.state = text(State);
    info.zip = text(Zip);
    Fit(info.phone, text(Phone), kDetailWidth);
    Fit(info.companyId, text(CompanyId), kDetailWidth);
    info.hireDate = ParseDateEntry(text(HireDate)).value_or(TDateTime::Empty());
    info.birthDate = ParseBirthDate(text(BirthDate)).value_or(TDateTime::Empty());

    for (std::size_t i = 0; i < kCodeFields.size(); ++i) {
        // The name of a code is cut to what a label can hold, so that long texts which agree up to
        // the cut reach WriteCodes as one name.
        tLabelData label;
        Fit(label.name, text(kCodeFields[i].field), metrics::kNameWidth);
        person.codeNames[i] = label.name.View();
    }
    return person;
}

// Judges the current line alone. Another line may still hold a bad date, which ReadPerson then
// leaves empty.
bool CheckColumn(const TImpFile& file, int column, ProfileField field) {
    using enum ProfileField;
    const std::string_view text = file.Field(column);
    const std::string_view quoted = text.substr(0, kQuotedLength);
    // Returns false, so that each || below both shows the message and gives the refusal as the
    // result.
    const auto refuse = [](MessageId title, const std::string& why) {
        ShowMessageText(title, why);
        return false;
    };
    switch (field) {
        case HireDate:
            return ParseDateEntry(text) ||
                   refuse(Msg::ImportDateTitle, MessageText(Msg::ImportBadHireDate, column, quoted));
        case BirthDate:
            return ParseBirthDate(text) ||
                   refuse(Msg::ImportDateTitle, MessageText(Msg::ImportBadBirthDate, column, quoted));
        case LastName:
        case ScheduleType:
        case JobTitle:
        case WorkGroup:
            return !text.empty() || refuse(Msg::ImportProblemTitle, MessageText(Msg::ImportBlankValue, column,
                                                                                ProfileFieldName(field)));
        // The other fields accept any text, even an empty one.
        default: return true;
    }
}

}  // namespace hv
