#include "core/db/consistency_check.h"

#include <map>
#include <set>
#include <utility>

#include "core/db/store.h"
#include "core/db/tables/table_layer.h"
#include "core/db/tables/tables.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "texts/check.h"
#include "texts/database.h"
#include "texts/records.h"

namespace hv {
namespace {

constexpr int kCheckMemoryKb = 200;
constexpr const char* kMissing = "?";

std::string LongDate(int day) {
    return TDateTime(day, 0).Format(DTF_LONG_DATE);
}

/// One run of the check. It has a store of its own, so that open windows are not disturbed meanwhile.
class TConsistencyCheck {
public:
    tCheckReport Run();

private:
    /// Thrown when the user ends the check.
    struct Stopped {};

    /// The shifts of one schedule or schedule type, counted in three ways that must agree.
    struct tShiftCounts {
        std::int64_t inShifts = 0;
        std::int64_t inPeoplesHours = 0;
        std::int64_t inAllPeopleHours = 0;
    };
    using CountsByCode = std::map<CodeId, tShiftCounts>;

    void RunSteps();
    bool RunStep(void (TConsistencyCheck::*step)(), MessageId unreadable = Msg::CheckTableUnreadable);
    bool AskRepair(const std::string& fault);
    void Deleted(TableKind kind, std::int64_t count = 1) {
        if (count > 0) deletedInStep_[kind] += count;
    }
    void KeepDeletionsOfStep();
    void DiscardHours();
    void OpenProgress(MessageId title, std::int64_t total);
    void ShowProgress();
    void StepProgress() { progress_.Step(++done_); }

    void CheckCodes();
    void CheckLimits();
    void CheckPeople();
    void CheckCodeOfPerson(const tNameData& name, CodeId& code, LabelKind kind,
                           MessageFormat<'s', 's'> fault);
    void CheckPersInfo();
    void CheckNotesAndReviews();
    void CheckPersHrs();
    void CheckTimeAway() { CheckHistory(DB_VACATION, Msg::CheckingTimeAway, Msg::StrayTimeAway); }
    void CheckAttendance() { CheckHistory(DB_ATTEND, Msg::CheckingAttendance, Msg::StrayAttendance); }
    void CheckHistory(TableKind kind, MessageId title, MessageFormat<'s', 's'> fault);
    void CheckPeopleLists();
    void CheckShifts();
    void CheckHours();
    void CompareCounts(LabelKind kind, const CountsByCode& counts, MessageFormat<'s'> sumsDiffer,
                       MessageFormat<'s'> shiftsDiffer);

    bool HasPerson(PersonId person) const { return store_.names.HasPerson(person); }
    bool HasCodes(CodeId schedule, CodeId type) const {
        return store_.HasCode(LBL_SCHED, schedule) && store_.HasCode(LBL_LIMCODE, type);
    }
    std::string PersonName(PersonId person) const {
        return HasPerson(person) ? store_.NameOf(person).FullName() : kMissing;
    }
    std::string CodeName(LabelKind kind, CodeId code) const {
        return store_.HasCode(kind, code) ? store_.CodeName(kind, code) : kMissing;
    }

    THVStore store_;
    CheckResult result_ = CheckResult::NoFault;
    std::map<TableKind, std::int64_t> deleted_;
    std::map<TableKind, std::int64_t> deletedInStep_;
    bool repairAll_ = false;
    bool repaired_ = false;
    bool typicalDaysDeleted_ = false;
    bool hoursStale_ = false;
    CountsByCode schedules_;
    CountsByCode types_;

    TProgressDialog progress_;
    MessageId progressTitle_;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
};

// ---- The run ----

tCheckReport TConsistencyCheck::Run() {
    try {
        // An empty code table is to be found, not mended on the quiet.
        const ScopedValue noDefaults(TableLayer().addsDefaults, false);
        RunSteps();
    } catch (const Stopped&) {
        result_ = CheckResult::FaultsLeft;
    }
    tCheckReport report{result_, 0, deleted_};
    for (const auto& [kind, count] : deleted_) report.deleted += count;
    if (!repaired_ && !hoursStale_) return report;

    Store().Load();
    if (typicalDaysDeleted_) TDPersHrs().RebuildAll();
    if (hoursStale_) RecalcHourlyTotals();
    BroadcastChange(NOTE_RELOAD_ALL);
    return report;
}

void TConsistencyCheck::RunSteps() {
    // Without the codes and the people, everything else would look like a fault.
    if (!RunStep(&TConsistencyCheck::CheckCodes) || !RunStep(&TConsistencyCheck::CheckPeople)) return;
    RunStep(&TConsistencyCheck::CheckPersInfo, Msg::DetailsUnreadable);
    RunStep(&TConsistencyCheck::CheckNotesAndReviews, Msg::DetailsUnreadable);
    RunStep(&TConsistencyCheck::CheckPersHrs, Msg::TypicalWeeksUnreadable);
    RunStep(&TConsistencyCheck::CheckTimeAway);
    RunStep(&TConsistencyCheck::CheckAttendance);
    RunStep(&TConsistencyCheck::CheckPeopleLists);
    if (!RunStep(&TConsistencyCheck::CheckShifts, Msg::ShiftsUnreadable)) {
        hoursStale_ = false;
    } else if (!hoursStale_ && !RunStep(&TConsistencyCheck::CheckHours, Msg::HoursUnreadable)) {
        hoursStale_ = true;
    }
}

/// A step is one batch, which keeps its repairs when the user stops it. False when a table failed.
bool TConsistencyCheck::RunStep(void (TConsistencyCheck::*step)(), MessageId unreadable) {
    repairAll_ = false;
    deletedInStep_.clear();
    try {
        TBatch batch;
        try {
            (this->*step)();
        } catch (const Stopped&) {
            batch.Commit();
            KeepDeletionsOfStep();
            throw;
        }
        batch.Commit();
        KeepDeletionsOfStep();
        progress_.End();
        return true;
    } catch (const THVError& error) {
        if (error.Class() != ERR_CLASS_ISAM) throw;
        ShowMessage(Msg::CheckIncompleteTitle, unreadable);
        result_ = CheckResult::FaultsLeft;
        return false;
    }
}

void TConsistencyCheck::KeepDeletionsOfStep() {
    for (const auto& [kind, count] : std::exchange(deletedInStep_, {})) deleted_[kind] += count;
}

bool TConsistencyCheck::AskRepair(const std::string& fault) {
    int answer = MBR_PROCEED;
    if (!repairAll_) {
        answer = ShowMessageBox({.title = Msg::FaultFoundTitle,
                                 .body = fault,
                                 .buttons = {{Msg::ButtonRepair, MBR_PROCEED},
                                             {Msg::ButtonRepairAll, kRepairAllOfStep},
                                             {Msg::ButtonLeave, MBR_CANCEL},
                                             {Msg::ButtonStopCheck, MBR_STOP_ALL}}});
        if (answer == MBR_STOP_ALL) throw Stopped{};
        repairAll_ = answer == kRepairAllOfStep;
        ShowProgress();
    }
    const bool repair = repairAll_ || answer == MBR_PROCEED;
    repaired_ = repaired_ || repair;
    result_ = std::max(result_, repair ? CheckResult::Repaired : CheckResult::FaultsLeft);
    return repair;
}

/// For a repair that changes the hours. Should the run end before they are computed anew, the next start
/// finds the table empty and does it.
void TConsistencyCheck::DiscardHours() {
    if (!std::exchange(hoursStale_, true)) TOpen<TDHours>().DeleteAll();
}

void TConsistencyCheck::OpenProgress(MessageId title, std::int64_t total) {
    progressTitle_ = title;
    total_ = total;
    done_ = 0;
    ShowProgress();
}

void TConsistencyCheck::ShowProgress() {
    if (done_ >= total_) return;
    progress_.StartCounting(progressTitle_, total_);
    progress_.Step(done_);
}

// ---- The steps ----

void TConsistencyCheck::CheckCodes() {
    store_.Load();
    OpenProgress(Msg::CheckingCodes, kLabelKindCount);
    for (int number = 0; number < kLabelKindCount; ++number) {
        StepProgress();
        const auto kind = static_cast<LabelKind>(number);
        if (kind == LBL_REVCODE || !store_.LabelList(kind).IsEmpty()) continue;
        if (AskRepair(MessageText(Msg::NoCodesOfKind, LabelCategoryName(kind))))
            TOpen<TDLabel>(kind).AddDefault();
    }
    if (repaired_) store_.Load();
    CheckLimits();
    if (repaired_) store_.Load();
}

void TConsistencyCheck::CheckLimits() {
    for (const tLabelData& type : store_.LabelList(LBL_LIMCODE)) {
        if (store_.limits.FindLimits(type.code) || !AskRepair(MessageText(Msg::TypeWithoutLimits, type.name)))
            continue;
        TOpen<TDLimits>().AddDefault(type.code);
        DiscardHours();
    }

    for (const tLimitsData& limits : store_.limits) {
        if (store_.HasCode(LBL_LIMCODE, limits.limitsCode)) continue;
        tLabelData type;
        type.code = limits.limitsCode;
        type.name = "Code" + std::to_string(type.code);
        if (AskRepair(MessageText(Msg::LimitsWithoutType, type.name))) TOpen<TDLabel>(LBL_LIMCODE).Add(type);
    }
}

void TConsistencyCheck::CheckPeople() {
    TOpen<TDName> table;
    OpenProgress(Msg::CheckingPeople, store_.names.Count());
    for (const tNameData& stored : store_.names) {
        StepProgress();
        if (stored.personId == kBlankPerson && AskRepair("Blank person in database. Delete him?")) {
            table.ForceDelete(stored);
            Deleted(DB_NAME);
            continue;
        }
        tNameData name = stored;
        CheckCodeOfPerson(name, name.group, LBL_GROUP, Msg::PersonWithoutGroup);
        CheckCodeOfPerson(name, name.title, LBL_TITLE, Msg::PersonWithoutTitle);
        CheckCodeOfPerson(name, name.scheduleType, LBL_LIMCODE, Msg::PersonWithoutType);
    }
    if (repaired_) store_.Load();
}

/// `code` is a field of `name`.
void TConsistencyCheck::CheckCodeOfPerson(const tNameData& name, CodeId& code, LabelKind kind,
                                          MessageFormat<'s', 's'> fault) {
    const tLabelData* first = store_.LabelList(kind).Front();
    if (!first || store_.HasCode(kind, code) || !AskRepair(MessageText(fault, name.FullName(), first->name)))
        return;
    code = first->code;
    TOpen<TDName>().ForceRewrite(name);
}

void TConsistencyCheck::CheckPersInfo() {
    TOpen<TDPersInfo> table;
    OpenProgress(Msg::CheckingDetails, store_.names.Count() + table.RecordCount());
    for (const tNameData& name : store_.names) {
        StepProgress();
        if (table.Get({name.personId}) || !AskRepair(MessageText(Msg::PersonWithoutDetails, name.FullName())))
            continue;
        tPersInfoData info;
        info.personId = name.personId;
        table.Add(info);
    }
    for (const tPersInfoData& info : table.All()) {
        StepProgress();
        if (!HasPerson(info.personId) && AskRepair(MessageText(Msg::StrayDetails, info.personId))) {
            table.Delete(info);
            Deleted(DB_PERSINFO);
        }
    }
}

/// They are found by the person's number alone, which the next person added may be given.
void TConsistencyCheck::CheckNotesAndReviews() {
    TOpen<TDNotes> notes;
    TOpen<TDHistory> reviews(DB_REVIEW);
    OpenProgress(Msg::CheckingDetails, notes.RecordCount() + reviews.RecordCount());
    std::set<PersonId> strays;
    std::set<PersonId> withNotes;
    for (const TNotesData& kept : notes.All()) {
        StepProgress();
        if (!HasPerson(kept.personId)) strays.insert(kept.personId);
        withNotes.insert(kept.personId);
    }
    for (const THistoryData& review : reviews.All()) {
        StepProgress();
        if (!HasPerson(review.personId)) strays.insert(review.personId);
    }
    for (const PersonId person : strays) {
        if (!AskRepair(MessageText(Msg::StrayNotesOrReviews, person))) continue;
        notes.ForceDelete({.personId = person});
        Deleted(DB_NOTES, withNotes.contains(person) ? 1 : 0);
        for (const THistoryData& review : reviews.With(HistoryKey::PersonDay, {person})) {
            reviews.Delete(review);
            Deleted(DB_REVIEW);
        }
    }
}

void TConsistencyCheck::CheckPersHrs() {
    TOpen<TDPersHrs> table;
    OpenProgress(Msg::CheckingTypicalWeeks, table.RecordCount());
    for (tPersHrsData& row : table.All()) {
        StepProgress();
        const std::string person = PersonName(row.personId);
        const std::string type = CodeName(LBL_LIMCODE, row.scheduleType);
        const CodeId personsType = store_.NameOf(row.personId).scheduleType;
        const bool sound = HasPerson(row.personId) && store_.HasCode(LBL_GROUP, row.schedule) &&
                           store_.HasCode(LBL_LIMCODE, row.scheduleType) && !row.HasStatus(kTimesNotEntered);
        if (!sound) {
            if (!AskRepair(MessageText(Msg::BrokenTypicalDay, person, CodeName(LBL_GROUP, row.schedule), type,
                                       MessageText(Msg::OrATimeIsMissing))))
                continue;
            table.Delete(row);
            Deleted(DB_PERSHRS);
            typicalDaysDeleted_ = true;
        } else if (row.scheduleType != personsType &&
                   AskRepair(MessageText(Msg::TypicalDayOfOtherType, person, type,
                                         CodeName(LBL_LIMCODE, personsType)))) {
            row.scheduleType = personsType;
            row.value = 0;
            row.ClearBreaks();
            table.Rewrite(row);
        }
    }
}

void TConsistencyCheck::CheckHistory(TableKind kind, MessageId title, MessageFormat<'s', 's'> fault) {
    TOpen<TDHistory> table(kind);
    OpenProgress(title, table.RecordCount());
    for (const THistoryData& entry : table.All()) {
        StepProgress();
        if (!HasPerson(entry.personId) &&
            AskRepair(MessageText(fault, MessageText(Msg::Unknown), LongDate(entry.day)))) {
            table.Delete(entry);
            Deleted(kind);
        }
    }
}

void TConsistencyCheck::CheckPeopleLists() {
    TOpen<TDPeopleList> table;
    OpenProgress(Msg::CheckingPeopleLists, table.RecordCount());
    for (const tListMemberData& member : table.All()) {
        StepProgress();
        const tPeopleListData* list = store_.FindPeopleList(member.listId);
        if (list && HasPerson(member.personId)) continue;
        const std::string listName = list ? list->name.Str() : MessageText(Msg::Unknown);
        if (AskRepair(MessageText(Msg::StrayListMember, PersonName(member.personId), listName))) {
            table.Delete(member);
            Deleted(DB_PPLLIST);
        }
    }
}

void TConsistencyCheck::CheckShifts() {
    TOpen<TDShift> table;
    OpenProgress(Msg::CheckingShifts, table.RecordCount());
    for (const tShiftData& shift : table.All(ShiftKey::Id)) {
        StepProgress();
        const bool hasCodes = HasCodes(shift.schedule, shift.scheduleType);
        if (hasCodes) {
            ++schedules_[shift.schedule].inShifts;
            ++types_[shift.scheduleType].inShifts;
        }
        if (hasCodes && HasPerson(shift.personId)) continue;
        if (!AskRepair(MessageText(Msg::StrayShift, PersonName(shift.personId),
                                   CodeName(LBL_SCHED, shift.schedule),
                                   CodeName(LBL_LIMCODE, shift.scheduleType), LongDate(shift.OwningDay()))))
            continue;
        table.Delete(shift);
        Deleted(DB_SHIFT);
        DiscardHours();
    }
}

void TConsistencyCheck::CheckHours() {
    const TOpen<TDHours> table;
    OpenProgress(Msg::CheckingHours, table.RecordCount());
    for (const tHoursData& hours : table.All()) {
        StepProgress();
        const bool ofAllPeople = hours.personId == kNoPerson;
        const bool hasCodes = HasCodes(hours.schedule, hours.scheduleType);
        if (hasCodes) {
            const auto sum = ofAllPeople ? &tShiftCounts::inAllPeopleHours : &tShiftCounts::inPeoplesHours;
            schedules_[hours.schedule].*sum += hours.shiftCount;
            types_[hours.scheduleType].*sum += hours.shiftCount;
        }
        if (hasCodes && (ofAllPeople || HasPerson(hours.personId))) continue;
        const std::string person = ofAllPeople ? MessageText(Msg::AllSelected) : PersonName(hours.personId);
        if (AskRepair(MessageText(Msg::StrayHours, person, CodeName(LBL_SCHED, hours.schedule),
                                  CodeName(LBL_LIMCODE, hours.scheduleType), LongDate(hours.weekStart))))
            hoursStale_ = true;
    }
    CompareCounts(LBL_SCHED, schedules_, Msg::ScheduleSumsDiffer, Msg::ScheduleShiftsDiffer);
    CompareCounts(LBL_LIMCODE, types_, Msg::TypeSumsDiffer, Msg::TypeShiftsDiffer);
}

void TConsistencyCheck::CompareCounts(LabelKind kind, const CountsByCode& counts,
                                      MessageFormat<'s'> sumsDiffer, MessageFormat<'s'> shiftsDiffer) {
    for (const auto& [code, count] : counts) {
        const bool sumsAgree = count.inPeoplesHours == count.inAllPeopleHours;
        if (sumsAgree && count.inShifts == count.inPeoplesHours) continue;
        // Whatever the answer: the hours hold nothing that computing them anew could lose.
        AskRepair(MessageText(sumsAgree ? shiftsDiffer : sumsDiffer, CodeName(kind, code)));
        hoursStale_ = true;
    }
}

}  // namespace

CheckResult CheckDatabase() {
    return CheckDatabaseAndCount().result;
}

tCheckReport CheckDatabaseAndCount() {
    if (!CheckFreeMemory(kCheckMemoryKb)) return {CheckResult::FaultsLeft};
    return TConsistencyCheck().Run();
}

void RecalcHourlyTotals() {
    TProgressDialog progress(Msg::RecalculatingHoursTitle, MessageText(Msg::ProgressBody), Cancellable::No);
    progress.Start(CountTableRecords(DB_SHIFT));
    TDHours().RebuildFromShifts(&progress);
}

}  // namespace hv
