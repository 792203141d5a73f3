#include "coach/lessons/how_use_disp_filters.h"

#include <cstdint>

#include "coach/lessons/people_advice.h"
#include "core/db/store.h"
#include "texts/coach.h"
#include "texts/coach_filters.h"
#include "texts/records.h"

namespace hv {
namespace {

enum State : std::uint8_t { kOpenFS, kChooseStuff, kChooserOpen };

/// Each has a page of its own.
enum Region : std::uint8_t { kOpenStep, kChecklistStep };

constexpr char kNewLine[] = "\n\n";

constexpr MisfitTexts kPersonMisfit{Msg::FilterPersonLacksTitle, Msg::FilterPersonNotInGroup,
                                    Msg::FilterPersonLacksBoth};
constexpr MisfitTexts kListMisfit{Msg::FilterListLacksTitle, Msg::FilterListNotInGroup,
                                  Msg::FilterListLacksBoth};

bool SelectsNobody(const TFilter& filter) {
    return !TSchedFilter(filter).HasPeople(Report::Silent);
}

std::string ExplainNoPeople(const TFilter& filter) {
    if (Store().names.IsEmpty()) return MessageText(Msg::NoPeopleYet);
    const std::string group = CodeNameOrAll(LBL_GROUP, filter.group);
    const std::string title = CodeNameOrAll(LBL_TITLE, filter.title);
    if (SelectsNobody({.person = filter.person}))
        return MessageText(Msg::FilterListEmpty, PersonOrListName(filter.person));
    if (SelectsNobody({.group = filter.group})) return MessageText(Msg::FilterGroupEmpty, group);
    if (SelectsNobody({.title = filter.title})) return MessageText(Msg::FilterTitleUnused, title);
    if (!filter.IsPeopleList()) return MessageText(Msg::FilterGroupLacksTitle, group, title);
    return DescribeMisfit(filter, kPersonMisfit, kListMisfit);
}

/// For people who have no shift at all.
std::string ExplainCriteria(const TFilter& filter) {
    const std::string name = PersonOrListName(filter.person);
    if (ListNamedAfterPerson(filter.person)) return MessageText(Msg::FilterPersonNeverWorks, name);

    std::string reason = MessageText(Msg::FilterNobodyWorks);
    if (!filter.IsEverybody()) reason += ' ' + MessageText(Msg::FilterOnList, name);
    if (filter.group != kNoCode)
        reason += ' ' + MessageText(Msg::FilterInGroup, Store().CodeName(LBL_GROUP, filter.group));
    if (filter.group != kNoCode && filter.title != kNoCode) reason += ' ' + MessageText(Msg::FilterAnd);
    if (filter.title != kNoCode)
        reason += ' ' + MessageText(Msg::FilterWithTitle, Store().CodeName(LBL_TITLE, filter.title));
    return reason + MessageText(Msg::FilterNobodyWorksEnd);
}

std::string ExplainNoShifts(const TFindSchedCmd& search, const TCoachFindSchedCmd& allDays) {
    if (!search.Filter().HasPeople(Report::Silent)) return ExplainNoPeople(search.Filter());
    const TDayRangeList& days = search.DayRanges();
    const auto suggestion = allDays.Suggest(days.IsEmpty() ? TDateTime::Now().Day() : days.FirstDay());
    if (!suggestion) return ExplainCriteria(search.Filter());

    const std::string day = TDateTime(suggestion->day, 0).Format(DTF_LONG_DATE);
    return MessageText(days.IsEmpty() ? Msg::FilterNoDays : Msg::FilterNoShifts) + ' ' +
           MessageText(Msg::FilterNearestDay + suggestion->opening, day);
}

}  // namespace

TCoachHowUseDispFilters::TCoachHowUseDispFilters() : TCoachFS(Msg::FilterLessonTitle, Msg::FilterOpenPage) {
    using Self = TCoachHowUseDispFilters;
    SetStateTable({
        {{kOpenFS, kChooseStuff}, {kWindowsChanged}, Call(&Self::Step)},
        {{kChooseStuff},
         {NOTE_DAY_RANGES_CHANGED, NOTE_FIND_CRITERIA_SET, NOTE_SHIFTS_CHANGED},
         WaitForIdleThenStep()},
        {{kChooseStuff}, {NOTE_COACH_CHOOSE_OPEN}, Call(&Self::ChooserOpened)},
        {{kChooserOpen}, {NOTE_COACH_CHOOSE_OK, NOTE_COACH_CHOOSE_CANCEL}, WaitForIdleThenStep()},
    });
}

int TCoachHowUseDispFilters::Step(const tCoachEvent& event) {
    const TFindSchedCmd* search = ActiveSearch();
    if (!search) {
        UpdateCoachWindow(MessageText(Msg::FilterOpenPage));
        ShowText(kOpenStep, CoachTextForActiveWindow(FindSchedIsOpen() ? Msg::FilterLessonReturn
                                                                       : Msg::FilterLessonOpen));
        return kOpenFS;
    }
    if (!event.Is(NOTE_COACH_CHOOSE_CANCEL)) {
        BeginBusyCursor();
        // What all days hold does not depend on the days chosen.
        const TCoachFindSchedCmd& allDays =
            allDays_ && event.Is(NOTE_DAY_RANGES_CHANGED) ? *allDays_ : SearchAllDays(search->Filter());
        Describe(*search, allDays);
    }
    Window()->SetButtonText(MessageText(Msg::CoachDoneButton));
    ShowText(kChecklistStep, advice_);
    return kChooseStuff;
}

const TCoachFindSchedCmd& TCoachHowUseDispFilters::SearchAllDays(const TSchedFilter& filter) {
    TCoachFindSchedCmd& allDays = allDays_.emplace(filter);
    peopleOnAllDays_ = allDays.CountPeople();
    return allDays;
}

void TCoachHowUseDispFilters::Describe(const TFindSchedCmd& search, const TCoachFindSchedCmd& allDays) {
    const int shifts = search.SelectionTotals().shifts;
    UpdateCoachWindow(MessageText(Msg::FilterChecklistPage, shifts, allDays.CountMatches(),
                                  shifts > 0 ? search.Search() : 0, peopleOnAllDays_));
    advice_ = shifts > 0 ? "" : ExplainNoShifts(search, allDays) + kNewLine;
    advice_ += MessageText(Msg::FilterTryMore);
}

int TCoachHowUseDispFilters::ChooserOpened(const tCoachEvent& /*event*/) {
    ShowText(kChecklistStep, Msg::FilterChooserOpen);
    return kChooserOpen;
}

}  // namespace hv
