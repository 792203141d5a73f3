/*
 * Maps the keyword names of the templates to Field values, and makes plain text fit to be a
 * keyword's value. The lookup has no table of pairs: a name's place in the sorted list is the
 * number of its Field, so list and enum must change together.
 */
#include "reports/generator/field.h"

#include <algorithm>
#include <array>

#include "reports/richtext/rtf_reader.h"

namespace hv {
namespace {

constexpr auto kNames = std::to_array<std::string_view>(
    {"availEnd",        "availStart",     "birthDate",         "breaksLine",
     "companyName",     "condSpace",      "hireDate",          "histLabelsBottom",
     "histLabelsTop",   "histLine",       "histLineTabs",      "histTabsBottom",
     "histTabsTop",     "histTotalTabs",  "histTotals",        "hoursGrandTotal",
     "hoursOT",         "hoursTotal",     "labelsBottom",      "labelsTop",
     "nameCount",       "nameLastFirst",  "nextLine",          "notesNote",
     "peopleList",      "persDay",        "persEnd",           "persFirstBreak",
     "persGroup",       "persInfoCity",   "persInfoCompanyID", "persInfoPhone",
     "persInfoState",   "persInfoStreet", "persInfoZip",       "persPaidHours",
     "persSecondBreak", "persStart",      "persThirdBreak",    "persTitle",
     "repDate",         "repGroup",       "repSched",          "repSchedType",
     "repTitle",        "schedColHdr1",   "schedColHdr2",      "schedColText1",
     "schedColText2",   "schedCurrDay",   "selEndDate",        "selStartDate",
     "selStartDay",     "shfCount",       "shfDate",           "shfDay",
     "shfEnd",          "shfFirstBreak",  "shfFourthBreak",    "shfPaidHours",
     "shfSecondBreak",  "shfStart",       "shfThirdBreak",     "vacCode",
     "vacCount",        "vacDays",        "vacEndDate",        "vacNameTotal",
     "vacStartDate",    "vacTotal",       "weekEndDate",       "weekStartDate"});

// The binary search below needs this order. It goes by character code, where capitals come before
// small letters, so hoursOT stands before hoursTotal.
static_assert(std::ranges::is_sorted(kNames));
// This ties only the lengths together; that each name stands at the place of its own enumerator
// has to be kept by hand.
static_assert(kNames.size() == static_cast<std::size_t>(Field::WeekStartDate) + 1);

}  // namespace

std::optional<Field> FindFieldCode(std::string_view name) {
    const auto found = std::ranges::lower_bound(kNames, name);
    // The search gives the first name not less than the one sought, so "vac" would land on
    // vacCode; the comparison turns that into no field. "birthDate" is found at place 2, which is
    // Field::BirthDate.
    if (found == kNames.end() || *found != name) return std::nullopt;
    return static_cast<Field>(found - kNames.begin());
}

std::string EscapeText(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (kRTFSpecials.find(character) != std::string_view::npos) escaped += '\\';
        escaped += character;
    }
    return escaped;
}

}  // namespace hv
