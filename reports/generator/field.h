#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

/// The keywords of the templates, in the order of their names: `@availEnd` stands for `Field::AvailEnd`.
enum class Field : std::uint8_t {
    AvailEnd,
    AvailStart,
    BirthDate,
    BreaksLine,
    CompanyName,
    CondSpace,
    HireDate,
    HistLabelsBottom,
    HistLabelsTop,
    HistLine,
    HistLineTabs,
    HistTabsBottom,
    HistTabsTop,
    HistTotalTabs,
    HistTotals,
    HoursGrandTotal,
    HoursOT,
    HoursTotal,
    LabelsBottom,
    LabelsTop,
    NameCount,
    NameLastFirst,
    NextLine,
    NotesNote,
    PeopleList,
    PersDay,
    PersEnd,
    PersFirstBreak,
    PersGroup,
    PersInfoCity,
    PersInfoCompanyID,
    PersInfoPhone,
    PersInfoState,
    PersInfoStreet,
    PersInfoZip,
    PersPaidHours,
    PersSecondBreak,
    PersStart,
    PersThirdBreak,
    PersTitle,
    RepDate,
    RepGroup,
    RepSched,
    RepSchedType,
    RepTitle,
    SchedColHdr1,
    SchedColHdr2,
    SchedColText1,
    SchedColText2,
    SchedCurrDay,
    SelEndDate,
    SelStartDate,
    SelStartDay,
    ShfCount,
    ShfDate,
    ShfDay,
    ShfEnd,
    ShfFirstBreak,
    ShfFourthBreak,
    ShfPaidHours,
    ShfSecondBreak,
    ShfStart,
    ShfThirdBreak,
    VacCode,
    VacCount,
    VacDays,
    VacEndDate,
    VacNameTotal,
    VacStartDate,
    VacTotal,
    WeekEndDate,
    WeekStartDate,
};

/// The keyword of exactly that name.
std::optional<Field> FindFieldCode(std::string_view name);

/// A user's text as the value of a keyword: the layout will show all its characters, and obey none.
std::string EscapeText(std::string_view text);

}  // namespace hv
