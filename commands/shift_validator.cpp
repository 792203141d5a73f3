/*
 * Checks a change list person by person and asks the user about each conflict. A refused change is
 * only marked, by setting its parts to zero, since the runs point into the list; marked entries
 * are removed at the very end. The overlap check comes first because it can give a shift new
 * times, which the later checks then see. Stopping all at any question empties the whole list.
 */
#include "commands/shift_validator.h"

#include <algorithm>
#include <map>
#include <vector>

#include "commands/edited_weeks.h"
#include "commands/shift_prompts.h"
#include "core/db/store.h"
#include "core/db/tables/history_table.h"
#include "core/db/tables/pers_hrs_table.h"
#include "core/db/tables/shift_table.h"
#include "core/lists/history_list.h"
#include "core/services/messages.h"
#include "texts/shift_commands.h"

namespace hv {
namespace {

/// The entries of one person in a change list. An entry that has been dropped has no parts.
using Run = std::vector<TShiftElement*>;

/// Whether the user asked for this change, and has not taken that back.
bool IsWanted(const TShiftElement& change) {
    // `AutoBreaks` entries come along with other changes and do not count by themselves: a list
    // with nothing else left is not written.
    return change.parts != 0 && change.action != ShiftAction::AutoBreaks;
}

/// Whether it is also one that leaves a shift to be looked at.
bool IsToBeChecked(const TShiftElement& change) {
    return IsWanted(change) && change.action != ShiftAction::Delete;
}

bool IsRewrite(const TShiftElement& change) {
    return change.action == ShiftAction::Rewrite || change.action == ShiftAction::AutoBreaks;
}

bool ChangesWholeShift(const TShiftElement& change) {
    return IsWanted(change) && change.TestParts(kWholeShift) != 0;
}

/// The checks that can find something in these changes.
unsigned ChecksThatApply(const Run& run) {
    // The week limits can apply to any change, a deletion included. A change of breaks alone adds
    // just the break rules; the full set needs an added or rewritten whole shift.
    unsigned checks = kCheckWeekLimits | kRecheckChangedDays;
    for (const TShiftElement* change : run) {
        if (IsRewrite(*change)) checks |= kCheckBreakRules;
        if (IsToBeChecked(*change) && ChangesWholeShift(*change)) checks |= kAllShiftChecks;
    }
    return checks;
}

/// One person's shifts as they will be.
class Timeline {
public:
    void Put(const tShiftData& shift) {
        // Takes out the entry under the old start first, so a shift with new times does not appear
        // twice.
        Remove(shift.id);
        byId_[shift.id] = byStart_.emplace(shift.start, shift);
    }

    void Remove(ShiftId id) {
        // An unknown id gives an empty node and nothing happens. The stored iterators stay valid
        // because a multimap keeps them when other entries come and go.
        if (const auto entry = byId_.extract(id)) byStart_.erase(entry.mapped());
    }

    /// No shift lasts longer than a day.
    TShiftList Overlapping(const tShiftData& shift) const {
        TShiftList found;
        // Shifts that start at or after the end cannot overlap. For day 10, 22:00 to day 11, 6:00,
        // the search covers starts from day 9, 22:00 up to just before day 11, 6:00.
        const auto end = byStart_.lower_bound(std::max(shift.start, shift.end));
        for (auto other = byStart_.lower_bound(shift.start.PlusDays(-1)); other != end; ++other)
            if (other->second.id != shift.id && other->second.Overlaps(shift.start, shift.end))
                found.Add(other->second);
        return found;
    }

private:
    std::multimap<TDateTime, tShiftData> byStart_;
    std::unordered_map<ShiftId, std::multimap<TDateTime, tShiftData>::iterator> byId_;
};

/// The unbroken stretch of a person's time away that holds a day.
tDayRange StayAround(const THistoryList& timeAway, PersonId person, DayNumber day) {
    const auto isAway = [&](int other) { return timeAway.FindEntry(person, static_cast<DayNumber>(other)); };
    // Grows from the given day in both directions until a day without an entry. With days 4, 5, 6
    // and 9 away, day 5 gives 4 to 6.
    tDayRange stay{day, day};
    while (isAway(stay.first - 1)) --stay.first;
    while (isAway(stay.last + 1)) ++stay.last;
    return stay;
}

/// The checks of one change list. Each answers false when the user stops all.
class ShiftValidator {
public:
    ShiftValidator(TShiftList& changes, const StoredShifts& stored, const ShiftMoves& moves)
        : changes_(changes), stored_(stored), moves_(moves) {}

    bool ValidateAll(unsigned checks);

private:
    bool ValidatePerson(const Run& run, unsigned checks);
    bool CheckOverlaps(const Run& run);
    Timeline TimelineAfter(const Run& run) const;
    static MessageResult ResolveOverlaps(tShiftData& shift, Timeline& timeline);
    bool CheckTimeAway(const Run& run);
    bool CheckAvailability(const Run& run);
    MessageResult CheckBreaksAndLength(const TShiftElement& change, unsigned checks) const;
    bool CheckWeekLimits(const Run& run, bool recheckChangedDays);
    void DropDays(const Run& run, DayNumber weekStart, DayMask days);

    bool Heed(MessageResult answer, TShiftElement& change);
    void Drop(TShiftElement& change);

    TShiftList& changes_;
    const StoredShifts& stored_;
    const ShiftMoves& moves_;
    TOpen<TDShift> shifts_;
    TOpen<TDHours> hours_;
    TOpen<TDVacation> timeAway_;
    TOpen<TDPersHrs> typicalWeeks_;
};

bool ShiftValidator::ValidateAll(unsigned checks) {
    const auto stopAll = OfferStopAll(std::ranges::count_if(changes_, IsWanted) > 1);
    // Relies on the list being ordered by person, so that each person forms one run. No check may
    // insert or remove entries while the runs hold pointers to them.
    for (auto next = changes_.begin(); next != changes_.end();) {
        Run run;
        for (const PersonId person = next->personId; next != changes_.end() && next->personId == person;
             ++next)
            run.push_back(&*next);
        if (!ValidatePerson(run, checks & ChecksThatApply(run))) return false;
        BeginBusyCursor();  // A question puts the arrow back.
    }
    return true;
}

bool ShiftValidator::ValidatePerson(const Run& run, unsigned checks) {
    if ((checks & kCheckOverlaps) && !CheckOverlaps(run)) return false;
    if ((checks & kCheckTimeAway) && !CheckTimeAway(run)) return false;
    if ((checks & kCheckAvailability) && !CheckAvailability(run)) return false;
    for (TShiftElement* change : run)
        if (IsToBeChecked(*change) && !Heed(CheckBreaksAndLength(*change, checks), *change)) return false;
    if ((checks & kCheckWeekLimits) && !CheckWeekLimits(run, checks & kRecheckChangedDays)) return false;

    // A shift whose change was dropped stays where it is stored, and another may have been put there.
    const bool someStay = std::ranges::any_of(
        run, [](const TShiftElement* change) { return change->parts == 0 && IsRewrite(*change); });
    // The second pass builds a new timeline, in which the dropped changes count with their stored
    // times.
    return !(checks & kCheckOverlaps) || !someStay || CheckOverlaps(run);
}

bool ShiftValidator::CheckOverlaps(const Run& run) {
    Timeline timeline = TimelineAfter(run);
    for (std::size_t next = 0; next < run.size();) {
        TShiftElement& change = *run[next++];
        if (!IsToBeChecked(change) || !ChangesWholeShift(change)) continue;
        const MessageResult answer = ResolveOverlaps(change, timeline);
        if (!Heed(answer, change)) return false;
        if (answer == MBR_PROCEED) continue;

        // The refused version must not stand in the way of the others. A dropped rewrite goes back
        // to its stored times, while a dropped addition just disappears.
        timeline.Remove(change.id);
        if (IsRewrite(change)) {
            timeline.Put(stored_(change.id));
            // This ends, because each restart follows a dropped change, which is skipped from then
            // on.
            next = 0;  // Those that passed may overlap it now.
        }
    }
    return true;
}

Timeline ShiftValidator::TimelineAfter(const Run& run) const {
    // With a margin for the times that the user may type.
    const auto [first, last] =
        std::ranges::minmax(run, {}, [](const tShiftData* shift) { return shift->start; });
    TShiftList storedShifts(ShiftOrder::ByPerson);
    // First and last starts on days 10 and 12 load everything from day 9 up to the beginning of
    // day 15.
    shifts_.LoadByPersonOverlap(storedShifts, {first->start.Day() - 1, 0}, {last->start.Day() + 3, 0},
                                first->personId);
    Timeline timeline;
    for (const tShiftData& shift : storedShifts) timeline.Put(shift);
    for (const TShiftElement* change : run) {
        // Passes over changes of breaks alone and dropped entries, so for these the stored shift
        // stays in the timeline.
        if (!ChangesWholeShift(*change)) continue;
        if (change->action == ShiftAction::Delete)
            timeline.Remove(change->id);
        else
            timeline.Put(*change);
    }
    return timeline;
}

MessageResult ShiftValidator::ResolveOverlaps(tShiftData& shift, Timeline& timeline) {
    for (bool asked = false;; asked = true) {
        const TShiftList overlapping = timeline.Overlapping(shift);
        if (overlapping.IsEmpty()) return MBR_PROCEED;
        if (asked) ShowMessage(Msg::OverlapTitle, Msg::ShiftStillOverlaps);
        if (const MessageResult answer = AskShiftOverlap(shift, overlapping); answer != MBR_PROCEED)
            return answer;
        // The next round and the shifts after this one have to see the times just typed.
        timeline.Put(shift);
    }
}

bool ShiftValidator::CheckTimeAway(const Run& run) {
    const PersonId person = run.front()->personId;
    // Sorted by day, so that the shifts of one stay follow each other and can share one answer.
    std::multimap<DayNumber, TShiftElement*> whileAway;
    for (TShiftElement* change : run)
        if (IsToBeChecked(*change) && timeAway_.Has(HistoryKey::PersonDay, {person, change->OwningDay()}))
            whileAway.emplace(change->OwningDay(), change);
    // Spares loading the person's time away in the usual case.
    if (whileAway.empty()) return true;

    // One question for each stay.
    THistoryList timeAway;
    timeAway_.LoadPersonDays(timeAway, person);
    for (auto next = whileAway.begin(); next != whileAway.end();) {
        const tDayRange stay = StayAround(timeAway, person, next->first);
        const CodeId reason = timeAway.FindEntry(person, next->first)->code;
        const std::string text =
            MessageText(Msg::ShiftOnTimeAway, Store().NameOf(person).FullName(),
                        TDateTime(stay.first, 0).Format(DTF_LONG_DATE),
                        TDateTime(stay.last, 0).Format(DTF_LONG_DATE), Store().CodeName(LBL_VACCODE, reason));
        const MessageResult answer = AskProceedCancelStop(Msg::ShiftOnTimeAwayTitle, text);
        // One answer holds for all shifts of the stay. With days 4, 5, 6 and 9 away, shifts on 4,
        // 6 and 9 lead to two questions.
        for (; next != whileAway.end() && stay.Contains(next->first); ++next)
            if (!Heed(answer, *next->second)) return false;
    }
    return true;
}

bool ShiftValidator::CheckAvailability(const Run& run) {
    TPersHrsList week;
    typicalWeeks_.LoadPerson(run.front()->personId, week);
    for (TShiftElement* change : run) {
        if (!IsToBeChecked(*change)) continue;
        // A rewrite that keeps its start and end raises no new conflict, so changing only its
        // breaks or type does not bring the warning up again.
        if (IsRewrite(*change)) {
            const tShiftData& before = stored_(change->id);
            if (before.start == change->start && before.end == change->end) continue;
        }
        const ShiftAvailability availability = CheckShiftAvailability(week, *change);
        if (availability.fit != ShiftFit::Fits &&
            !Heed(ShowShiftConflict(*change, availability.row), *change))
            return false;
    }
    return true;
}

MessageResult ShiftValidator::CheckBreaksAndLength(const TShiftElement& change, unsigned checks) const {
    constexpr CheckMode kAsk = CheckMode::TellWithName;
    // Runs whatever the check bits say.
    if (const MessageResult answer = change.CheckBreaks(kAsk); answer != MBR_PROCEED) return answer;

    // Null for an added shift, which then skips the checks of single breaks but always counts as
    // having a new length.
    const tShiftData* before = IsRewrite(change) ? &stored_(change.id) : nullptr;
    const int breakCount = Store().LimitsOf(change.scheduleType).breakCount;
    for (int n = 0; before && (checks & kCheckBreakRules) && n < breakCount; ++n) {
        if (!change.TestParts(BreakPartBit(n)) || !change.IsBreakSet(n)) continue;
        // Compares the distance from the start, not the clock time. Moving a shift from 9:00 to
        // 10:00 and its break from 12:00 to 13:00 leaves 180 minutes, so the break is not
        // questioned.
        if (MinutesBetween(change.start, change.breaks[n]) ==
            MinutesBetween(before->start, before->breaks[n]))
            continue;
        if (const MessageResult answer = change.CheckBreakFits(n, kAsk); answer != MBR_PROCEED) return answer;
    }

    const bool newLength = !before || before->Length() != change.Length();
    return (checks & kCheckMinLength) && newLength ? change.CheckMinLength(kAsk) : MBR_PROCEED;
}

bool ShiftValidator::CheckWeekLimits(const Run& run, bool recheckChangedDays) {
    struct Before {
        tHoursData totals;
        DayMask changedDays = 0;
    };
    EditedWeeks weeks(hours_);
    std::map<DayNumber, Before> before;
    // Must run before the week is altered: `try_emplace` keeps the totals from the first call for
    // that week, and later calls only add day bits.
    const auto touch = [&](const tShiftData& shift) {
        const TPersonWeek& week = weeks.WeekOf(shift);
        Before& earlier = before.try_emplace(week.weekStart, Before{week.totals}).first->second;
        // One bit for each day of the week, so the third day sets 4.
        earlier.changedDays |= 1U << (shift.OwningDay() - week.weekStart);
    };

    for (const TShiftElement* change : run) {
        // Tests the parts and not `IsWanted`, because automatic breaks change the hours too.
        if (change->parts == 0) continue;
        touch(*change);
        if (IsRewrite(*change)) {
            // The stored shift may lie on another day or in another week, and both sides need
            // their earlier totals.
            touch(stored_(change->id));
            weeks.ReplaceShift(stored_(change->id), *change);
        } else if (change->action == ShiftAction::Add) {
            weeks.AddShift(*change);
        } else {
            weeks.RemoveShift(*change);
        }
    }

    for (const TPersonWeek& week : weeks.All()) {
        const Before& earlier = before.at(week.weekStart);
        // The earlier totals let the check tell a limit that was already exceeded from one that
        // this change exceeds.
        const DayMask refused =
            week.CheckLimits(&earlier.totals, recheckChangedDays ? earlier.changedDays : 0);
        if (refused == kStopAllDays) return false;
        if (refused != 0) DropDays(run, week.weekStart, refused);
    }
    return true;
}

/// Drops the changes that put a shift on one of the days, or take one from there.
void ShiftValidator::DropDays(const Run& run, DayNumber weekStart, DayMask days) {
    const auto isRefused = [&](const tShiftData& shift) {
        const int day = shift.OwningDay() - weekStart;
        // The run can span several weeks, so days outside this one are ruled out before the shift
        // of the bits. A mask of 5 refuses days 0 and 2.
        return day >= 0 && day < kDaysPerWeek && (days >> day & 1U) != 0;
    };
    // A rewrite is dropped as a whole if either its new or its stored day is refused.
    for (TShiftElement* change : run)
        if (isRefused(*change) || (IsRewrite(*change) && isRefused(stored_(change->id)))) Drop(*change);
}

/// Acts on the answer to a question about one change.
bool ShiftValidator::Heed(MessageResult answer, TShiftElement& change) {
    // Cancelling drops this change alone; stopping all drops it and also ends the validation.
    if (answer != MBR_PROCEED) Drop(change);
    return answer != MBR_STOP_ALL;
}

void ShiftValidator::Drop(TShiftElement& change) {
    change.parts = 0;
    // A move to another person is a deletion and an addition, and one without the other would lose
    // or double the shift. With 41 moved to -2, dropping either marks both. Both halves have to be
    // in the list.
    if (const auto partner = moves_.find(change.id); partner != moves_.end())
        changes_.FindShift(partner->second)->parts = 0;
}

}  // namespace

void ValidateChanges(TShiftList& changes, unsigned checks, const StoredShifts& stored,
                     const ShiftMoves& moves) {
    // Removing entries is possible only now that no run points into the list. If nothing that the
    // user asked for is left, the automatic breaks go as well.
    if (ShiftValidator(changes, stored, moves).ValidateAll(checks) && std::ranges::any_of(changes, IsWanted))
        changes.RemoveIf([](const TShiftElement& change) { return change.parts == 0; });
    else
        changes.Clear();
}

}  // namespace hv
