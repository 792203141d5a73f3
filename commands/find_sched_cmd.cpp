/*
 * Cuts, copies, deletes and pastes all shifts that match a filter on the selected days. Cut and
 * delete first ask the user with the count of shifts, then load them into `changes_`, mark them
 * and apply the changes. Paste first checks that the copied days fit the selection and asks about
 * items the filter would not show; only then does it hand over to the base class, with the filter
 * changed for the time of the paste.
 */
#include "commands/find_sched_cmd.h"

#include <set>

#include "core/db/store.h"
#include "core/db/tables/hours_table.h"
#include "core/db/tables/shift_table.h"
#include "core/services/messages.h"
#include "core/services/scoped_value.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

/// What the items on the clipboard have that a filter does not ask for.
struct Differences {
    std::set<PersonId> people;
    std::set<CodeId> types;
    std::set<CodeId> schedules;
};

// A criterion that the filter leaves open yields no differences. The sets hold each value once, so
// three shifts of the same other person count as one.
Differences ClipboardDifferences(const TFilter& filter) {
    Differences found;
    const auto compare = [&](const tShiftData& item) {
        if (filter.IsSinglePerson() && item.personId != filter.person) found.people.insert(item.personId);
        if (filter.scheduleType != kNoCode && item.scheduleType != filter.scheduleType)
            found.types.insert(item.scheduleType);
    };
    // A row of a typical week has no schedule: it holds the work group in that place.
    for (const tPersHrsData& row : Store().clipboard.Rows()) compare(row);
    for (const tShiftData& shift : Store().clipboard.Shifts()) {
        compare(shift);
        if (filter.schedule != kNoCode && shift.schedule != filter.schedule)
            found.schedules.insert(shift.schedule);
    }
    return found;
}

template <typename NameOf>
bool AskAboutOthers(MessageId title, MessageFormat<'d', 's', 's'> ofOne, MessageFormat<'d', 's'> ofSeveral,
                    const std::set<std::int16_t>& others, std::int16_t selected, NameOf nameOf) {
    // Counts everything on the clipboard, not only the items that differ.
    const int count = Store().clipboard.Shifts().Count() + Store().clipboard.Rows().Count();
    // A single other value is named in the text; with more, only the selected one is. Callers must
    // not pass an empty set.
    const std::string text = others.size() == 1
                                 ? MessageText(ofOne, count, nameOf(*others.begin()), nameOf(selected))
                                 : MessageText(ofSeveral, count, nameOf(selected));
    return AskProceedCancel(title, text, DefaultAnswer::Cancel) == MBR_PROCEED;
}

std::string ScheduleName(CodeId schedule) {
    return CodeNameOrAll(LBL_SCHED, schedule);
}

std::string TypeName(CodeId type) {
    return CodeNameOrAll(LBL_LIMCODE, type);
}

}  // namespace

TFindSchedCmd::TFindSchedCmd() {
    AddKind(EDK_FINDSCHED);
}

void TFindSchedCmd::SetDayRanges(const TDayRangeList& days) {
    dayRanges_ = days;
    BroadcastChange(NOTE_DAY_RANGES_CHANGED);
}

TFindSchedCmd::Totals TFindSchedCmd::TotalsOn(const TDayRangeList& days) const {
    Totals totals;
    // Without loaded totals the answer is zero shifts and zero minutes.
    if (!foundTotals_) return totals;
    for (const tHoursData& week : *foundTotals_) {
        for (int day = 0; day < kDaysPerWeek; ++day) {
            // A week can lie partly outside the ranges, so each of its days is tested: day 2 of a
            // week that starts on day 100 is day 102.
            if (!days.Contains(week.weekStart + day)) continue;
            totals.shifts += week.dayCounts[day];
            totals.minutes += week.dayMinutes[day];
        }
    }
    return totals;
}

void TFindSchedCmd::LoadRangeShifts(TShiftList& shifts) const {
    TOpen<TDShift>().LoadForDayRanges(shifts, dayRanges_, Filter());
    for (TShiftElement& shift : shifts) shift.parts = kAllParts;
}

void TFindSchedCmd::LoadHours(THoursList& totals) const {
    TOpen<TDHours>().LoadForFilter(totals, Filter());
}

int TFindSchedCmd::Search() const {
    return TOpen<TDShift>().CountForFilter(dayRanges_, Filter());
}

EditResult TFindSchedCmd::DoCut() {
    if (!ConfirmRange(CMD_CUT)) return EditResult::NothingDone;
    // Loaded only after the user has agreed, and into the member, because `DeleteLoadedShifts`
    // takes its shifts from there.
    LoadRangeShifts(changes_);
    return CutShifts(changes_, &dayRanges_, [this] { return DeleteLoadedShifts(); });
}

EditResult TFindSchedCmd::DoCopy() {
    // A local list, so that copying leaves `changes_` as it was.
    TShiftList shifts;
    LoadRangeShifts(shifts);
    Store().clipboard.CopyShifts(shifts, &dayRanges_);
    return EditResult::Done;
}

EditResult TFindSchedCmd::DoDelete() {
    if (!ConfirmRange(CMD_DELETE)) return EditResult::NothingDone;
    LoadRangeShifts(changes_);
    return DeleteLoadedShifts();
}

// Expects `changes_` to be filled by the caller, and marks every shift in it before applying.
EditResult TFindSchedCmd::DeleteLoadedShifts() {
    for (TShiftElement& shift : changes_) shift.action = ShiftAction::Delete;
    return Apply();
}

bool TFindSchedCmd::ConfirmRange(CommandId operation) const {
    const int count = SelectionTotals().shifts;
    // With nothing to remove the user is not asked, and the caller stops as if the answer had been
    // to cancel.
    if (count == 0) return false;
    const bool cut = operation == CMD_CUT;
    const std::string text =
        MessageText(cut ? Msg::ConfirmCutDays : Msg::ConfirmDeleteDays, count,
                    TDateTime(dayRanges_.FirstDay(), 0).Format(DTF_LONG_DATE),
                    TDateTime(dayRanges_.LastDay(), 0).Format(DTF_LONG_DATE), ScheduleName(Filter().schedule),
                    PersonOrListName(Filter().person), TypeName(Filter().scheduleType));
    return AskProceedCancel(cut ? Msg::CutDaysTitle : Msg::ConfirmDeleteTitle, text, DefaultAnswer::Cancel) ==
           MBR_PROCEED;
}

EditResult TFindSchedCmd::DoPaste() {
    // The plan has to come before the filter is changed, since it compares the clipboard with what
    // the user selected.
    if (dayRanges_.IsEmpty() || !PlanPaste()) return EditResult::NothingDone;
    // Shifts of other people or types that the user agreed to paste keep their own: the paste looks at them
    // through the filter opened for the clipboard, which keeps the schedule to paste into.
    const TFilter viewed = Filter().Parts();
    Filter().Set(ClipboardFilter());
    // Puts the user's filter back on every way out, also when the paste throws. `viewed` is
    // declared earlier and so still exists then.
    const ScopeExit restore([this, &viewed] { Filter().Set(viewed); });
    return TShiftEditCmd::DoPaste();
}

bool TFindSchedCmd::PlanPaste() const {
    const int selected = dayRanges_.DayCount();
    const int copied = Store().clipboard.Days().DayCount();
    // Also keeps the remainder below from dividing by zero.
    if (copied == 0) InternalError();
    // A single day serves as the starting point for any number of copied days. A longer selection
    // must hold the copy a whole number of times: 14 days take 7 copied ones twice, while 10 leave
    // 3 over and are refused.
    if (selected == 1 || selected % copied == 0) return AskPasteConflict();

    // Both notes go out immediately, so that listeners get the first before the message is shown
    // and the second after it is answered.
    BroadcastChange(NOTE_COACH_REPEAT_WARN, NoteMode::Immediate);
    AskCancelStop(Msg::PasteDaysTitle, MessageText(Msg::PasteDaysMisfit, copied, selected));
    BroadcastChange(NOTE_COACH_REPEAT_WARN_DONE, NoteMode::Immediate);
    return false;
}

/// A paste can put shifts into another schedule, but it keeps their person and their type.
bool TFindSchedCmd::AskPasteConflict() const {
    const Differences other = ClipboardDifferences(Filter());
    // At most one question is asked: other people come before other types, and those before other
    // schedules. If the clipboard differs in people and types, only the people are mentioned.
    if (!other.people.empty())
        return AskAboutOthers(Msg::PasteOtherPersonTitle, Msg::PasteOfOtherPerson, Msg::PasteOfSeveralPeople,
                              other.people, Filter().person, PersonOrListName);
    if (!other.types.empty())
        return AskAboutOthers(Msg::PasteOtherCodeTitle, Msg::PasteOfOtherType, Msg::PasteOfSeveralTypes,
                              other.types, Filter().scheduleType, TypeName);
    // Without any difference the paste goes ahead unasked.
    return other.schedules.empty() ||
           AskAboutOthers(Msg::PasteOtherCodeTitle, Msg::PasteOfOtherSchedule, Msg::PasteOfSeveralSchedules,
                          other.schedules, Filter().schedule, ScheduleName);
}

TDayRangeList TFindSchedCmd::DayRange() const {
    // Several selected days are taken as they are; a single one is extended to the days of the
    // clipboard, beginning there.
    return dayRanges_.DayCount() > 1 ? dayRanges_ : ClipboardDaysFrom(dayRanges_.FirstDay());
}

void TFindSchedCmd::UpdateMenus() {
    TShiftEditCmd::UpdateMenus();
    // Must follow the base's update, so that Paste ends up disabled when no day is selected.
    if (dayRanges_.IsEmpty()) DisableMenuItems({CMD_PASTE});
}

TShiftEditCmd::Extent TFindSchedCmd::EditExtent() const {
    const std::int64_t found = SelectionTotals().shifts * TShiftList::EntrySize();
    // Counts stretches of seven days, a started one in full: a first and last day 6 apart give 13
    // / 7 = 1, and 7 apart give 14 / 7 = 2.
    return {found, 4 * found, 0,
            (dayRanges_.LastDay() - dayRanges_.FirstDay() + kDaysPerWeek) / kDaysPerWeek};
}

}  // namespace hv
