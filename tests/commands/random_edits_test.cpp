/*
 * Runs long random sequences of edits over two weeks of shifts, typical weeks, names, history,
 * lists and codes, with one seed per test. Each step compares the stored data before and after an
 * edit, checks that the data is sound, and sometimes undoes the edit and expects the earlier data
 * back. Edits that Undo cannot fully reverse run before that comparison starts. All choices,
 * including answers to message boxes, come from one random engine, so an added or removed draw
 * changes the rest of the sequence for a seed.
 */
#include <algorithm>
#include <random>

#include "commands/add_shift_cmd.h"
#include "commands/find_sched_cmd.h"
#include "commands/limits_edit_cmd.h"
#include "commands/people_cmd.h"
#include "commands/pers_hrs_copy_cmd.h"
#include "core/db/consistency_check.h"
#include "core/db/tables/tables.h"
#include "core/services/config.h"
#include "tests/commands/shift_fixture.h"

namespace hv::test {
namespace {

constexpr int kDays = 2 * kDaysPerWeek;
constexpr int kSteps = 80;

// The arguments go on to AllRecords, such as LBL_GROUP for the labels. Counters are cleared
// because an undone record may have been written more often than the original while holding the
// same data.
template <class Table, class... Arguments>
auto WithoutCounters(Arguments... arguments) {
    auto records = AllRecords<Table>(arguments...);
    for (tRecord& record : records) record.changeCounter = 0;
    return records;
}

/// The stored records that an Undo must bring back, without their ids and change counters.
struct Contents {
    // These initializers read the database when a Contents is created. Comparable results come
    // from Read(), which also clears the ids and counters of the shifts and sorts them.
    std::vector<tShiftData> shifts = StoredShifts();
    std::vector<tPersHrsData> rows = WithoutCounters<TDPersHrs>();
    std::vector<tNameData> names = WithoutCounters<TDName>();
    std::vector<THistoryData> attendance = WithoutCounters<TDAttendance>();
    std::vector<THistoryData> timeAway = WithoutCounters<TDVacation>();
    std::vector<tListInfoData> lists = WithoutCounters<TDPeopleListInfo>();
    std::vector<tListMemberData> members = WithoutCounters<TDPeopleList>();
    std::vector<tLabelData> groups = WithoutCounters<TDLabel>(LBL_GROUP);
    std::vector<tLimitsData> limits = WithoutCounters<TDLimits>();

    static Contents Read() {
        Contents contents;
        // A row or shift that is deleted and brought back may have another id. Once the ids are
        // cleared, the order must come from the contents.
        for (tPersHrsData& row : contents.rows) row.id = 0;
        // Two rows of a person may start at the same time, so the key goes on to further fields.
        // For shifts the person and start are enough, since a person's shifts must not overlap.
        std::ranges::sort(contents.rows, {}, [](const tPersHrsData& row) {
            return std::tuple(row.personId, row.start, row.end, row.status, row.availStart, row.availEnd,
                              row.breaks);
        });
        for (tShiftData& shift : contents.shifts) shift.id = shift.changeCounter = 0;
        std::ranges::sort(contents.shifts, {},
                          [](const tShiftData& shift) { return std::pair(shift.personId, shift.start); });
        return contents;
    }

    bool operator==(const Contents&) const = default;
};

/// Runs random commands, giving random answers to their questions.
class RandomEditsTest : public ShiftFixture, public testing::WithParamInterface<int> {
protected:
    /// Prepares and starts one edit, and returns the command that makes it.
    using Edit = TEditCmd& (RandomEditsTest::*)();

    RandomEditsTest() {
        // Seeds 0 to 11 cover the six pairs of these settings twice. Seed 7, for example, counts
        // by the end day and uses break mode 1.
        Config().prefs.countByEndDay = GetParam() % 2 == 1;
        Config().prefs.autoBreakOnChange = static_cast<AutoBreakMode>(GetParam() % 3);
        AddCode(LBL_SCHED, "Draft");
        // Low limits of 7 hours a day and 20 a week make questions about limits likely. The code
        // has to exist before the people are added, as they draw their types from the list.
        tLimitsData strict = Store().LimitsOf(AddCode(LBL_LIMCODE, "Strict"));
        strict.breakCount = 2;
        strict.dayMax = 7 * kMinutesPerHour;
        strict.weekMax = strict.weekOvertimeLimit = 20 * kMinutesPerHour;
        SetLimits(strict);
        for (const char* name : {"Adams", "Baker", "Clark", "Davis"}) {
            const PersonId person = AddPerson("", name, {.scheduleType = AnyCode(LBL_LIMCODE)});
            AddHistory(DB_VACATION, person, AnyDay());
            EditTypicalDay(person, Below(kDaysPerWeek),
                           [](tPersHrsData& row) { row.SetAvailStartText("none"); });
        }
        AddPeopleList("Crew", {AnyPerson()});
        // These commands live on from step to step and must hear of changes that others make, or
        // they would work with outdated records.
        notes.listeners.emplace_back([this](const ChangeNote& note) {
            for (TEditCmd* follower :
                 std::initializer_list<TEditCmd*>{&name_, &name_.Hours(), &history_, &label_})
                follower->Notify(note);
        });
        prompter.otherwise = [this](const MessageBox& box) { return AnyAnswer(box); };
    }

    // Gives 0 to limit - 1, so the limit must be at least 1. The lists that the helpers below draw
    // from must therefore not be empty.
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    int AnyDay() { return kMonday + Below(kDays); }
    PersonId AnyPerson() { return Store().names.At(Below(Store().names.Count()))->personId; }
    CodeId AnyCode(LabelKind kind) {
        return Store().LabelList(kind).At(Below(Store().LabelList(kind).Count()))->code;
    }

    int AnyAnswer(const MessageBox& box) {
        // Fills in times from "0:10" to "25:59". Hours 24 and 25 are included on purpose by the
        // range, and minutes start at 10 so that they have two digits.
        for (const ControlValue& value : box.values)
            if (std::string* const* time = std::get_if<std::string*>(&value))
                **time = std::to_string(Below(26)) + ":" + std::to_string(10 + Below(50));
        // Two times out of three the first button is taken, otherwise a random one. With two
        // buttons the first comes up in 5 of 6 cases, so most edits go ahead.
        return box.buttons[Below(3) == 0 ? Below(static_cast<int>(box.buttons.size())) : 0].result;
    }

    void SelectSome() {
        command.Filter().Set({});
        // The span of 42 days reaches two weeks beyond both ends of the range of AnyDay(), so
        // shifts that were moved out of it can still be selected.
        command.SetSpan(At(kMonday - kDays, 0), At(kMonday + 2 * kDays, 0));
        command.DeselectAll(SelectMode::Silent);
        Reload();
        // Draws one to four times, or not at all if nothing is shown. The same shift can come up
        // again, and one draw in three selects a random set of parts, which may be empty.
        for (int i = shown.IsEmpty() ? 0 : 1 + Below(4); i > 0; --i)
            command.Select(*shown.At(Below(shown.Count())), Below(3) > 0 ? kAllParts : Below(kAllParts),
                           SelectMode::Silent);
    }

    TEditCmd& UseEditMenu() {
        SelectSome();
        // CMD_COPY is listed twice to fill the clipboard more often for later pastes. The number
        // drawn below must match the length of the array.
        constexpr CommandId kOperations[] = {CMD_CUT, CMD_COPY, CMD_COPY, CMD_DELETE, CMD_LOCK};
        command.Run(kOperations[Below(5)], DispatchMode::Queued);
        return command;
    }

    TEditCmd& Paste() {
        command.Filter().Set({.schedule = AnyCode(LBL_SCHED)});
        ShowDay(AnyDay());
        command.Paste(DispatchMode::Queued);
        return command;
    }

    TEditCmd& ChangeSelected() {
        SelectSome();
        switch (Below(3)) {
            case 0: command.ChangePerson(AnyPerson()); break;
            case 1: command.ChangeScheduleType(AnyCode(LBL_LIMCODE)); break;
            default: command.PlaceBreaks();
        }
        return command;
    }

    TEditCmd& Drag() {
        SelectSome();
        // Half of the drags move by up to two hours, the others by up to 50 hours, which carries
        // shifts across days.
        const int offset = Below(2) == 0 ? Below(240) - 120 : Below(6000) - 3000;
        const auto kind = static_cast<DragKind>(Below(3));
        command.BeginDrag(kind);
        // An edge drag moves one end and leaves the other offset at 0; the remaining kind moves
        // both. The last argument is 0, 15 or 30.
        command.Drag({kind == DragKind::EndEdge ? 0 : offset, kind == DragKind::StartEdge ? 0 : offset},
                     15 * Below(3));
        command.EndDrag();
        return command;
    }

    TEditCmd& AddShifts() {
        const int day = AnyDay();
        ShowDay(day);
        // The command takes its window list and span from the day just shown, so ShowDay() must
        // come first. The filter is likewise set before the typical rows are loaded with it.
        add_.SetWindowList(&shown);
        add_.SetSpan(command.SpanStart(), command.SpanEnd());
        add_.Filter().Set({.schedule = AnyCode(LBL_SCHED)});
        TDPersHrs().LoadForFilter(add_.Filter(), At(day, 0).WeekDay(), At(day, 0).WeekDay(), add_.Rows());
        add_.Add(DispatchMode::Queued);
        return add_;
    }

    TEditCmd& EditWholeDays() {
        TDayRangeList days;
        const int first = AnyDay();
        days.AddRange(first, first + Below(2));
        find_.SetDayRanges(days);
        find_.LoadHours(found_);
        // The command is given a pointer to the totals, which is why they are a member and not a
        // local variable. Being declared before find_, they also outlive it.
        find_.SetFoundTotals(&found_);
        constexpr CommandId kOperations[] = {CMD_CUT, CMD_COPY, CMD_DELETE, CMD_PASTE};
        find_.Run(kOperations[Below(4)], DispatchMode::Queued);
        return find_;
    }

    void ShowPerson(PersonId person) {
        name_.SetPersonId(person);
        name_.Load();
        name_.LoadHours();
    }

    // Needs a preceding ShowPerson(), whose week it draws from.
    tPersHrsData AnyRow() { return *name_.Hours().Records().At(Below(name_.Hours().Records().Count())); }

    TEditCmd& ChangeName() {
        ShowPerson(AnyPerson());
        // With three names and few codes, a draw may repeat what is stored, which also tries
        // changes that change nothing.
        name_.Edited().firstName = "No" + std::to_string(Below(3));
        name_.Edited().group = AnyCode(LBL_GROUP);
        name_.Edited().scheduleType = AnyCode(LBL_LIMCODE);
        name_.Change(DispatchMode::Queued);
        return name_;
    }

    TEditCmd& EditTypicalWeek() {
        ShowPerson(AnyPerson());
        TPersHrsEditCmd& hours = name_.Hours();
        if (Below(2) == 0) {
            hours.Select(AnyRow(), SelectMode::Silent);
            hours.Run(Below(3) == 0 ? CMD_COPY : CMD_PASTE, DispatchMode::Queued);
            return hours;
        }
        hours.EditRecord(AnyRow().id);
        hours.TypingRow().SetTypicalStartText(std::to_string(Below(24)));
        hours.TypingRow().SetTypicalEndText(std::to_string(Below(24)));
        // Runs at once, because CommitEdit() directly below must see the typed hours. If the
        // answer leaves the edit open, it is dropped so that it does not reach into the next step.
        hours.Typing(DispatchMode::Now);
        if (hours.CommitEdit() == MBR_ALTERNATE) hours.DropEdit();
        return hours;
    }

    TEditCmd& UpdateTypicalDay() {
        ShowPerson(AnyPerson());
        const TDateTime start = At(AnyDay(), Below(24));
        // The shift lasts 60 to 659 minutes from any full hour, so it may end on the next day.
        update_.SetSource(MakeShift(name_.Person(), start, start.PlusMinutes(60 + Below(600))), AnyRow());
        update_.Run(Below(2) == 0 ? CMD_COPY : CMD_ADD, DispatchMode::Queued);
        return update_;
    }

    TEditCmd& EditHistory() {
        history_.SetKind(Below(2) == 0 ? HistoryKind::Attendance : HistoryKind::TimeAway);
        history_.SetPersonId(AnyPerson());
        // The kind set above decides which codes can be drawn here. The selection then covers one
        // to four days.
        history_.SetCurrentCode(AnyCode(history_.CodeKind()));
        history_.SetHalfDay(Below(2) == 0);
        history_.Load();
        const auto first = static_cast<DayNumber>(AnyDay());
        history_.Select(first, static_cast<DayNumber>(first + Below(4)), kNoCode, SelectMode::Silent);
        constexpr CommandId kOperations[] = {CMD_ADD, CMD_CHANGE, CMD_DELETE};
        history_.Run(kOperations[Below(3)], DispatchMode::Queued);
        return history_;
    }

    TEditCmd& ChangeMembers() {
        list_.Load(Store().peopleLists.Front()->listId);
        const PersonId person = AnyPerson();
        // Switches membership: Remove() returns false for somebody who is not on the list, and
        // then the person is added. The list "Crew" from the constructor makes sure that there is
        // a first one.
        if (!list_.List().members.Remove(person)) list_.List().members.Add(person);
        list_.Change(DispatchMode::Queued);
        return list_;
    }

    void AddOrDeleteCode(TLabelEditCmd& codes) {
        codes.Edited().code = codes.List().FirstFreeCode();
        codes.Edited().name = "Code " + std::to_string(codes.Edited().code);
        codes.Run(Below(2) == 0 ? CMD_ADD : CMD_DELETE, DispatchMode::Queued);
    }

    TEditCmd& EditCodesOf(LabelKind kind) {
        label_.SetType(kind);
        label_.SelectCode(AnyCode(kind), SelectMode::Silent);
        AddOrDeleteCode(label_);
        return label_;
    }

    // Gives EditCodesOf() the form without parameters that kEdits needs. Groups belong to
    // Contents, so Undo is expected to restore them; the other kinds of code are edited in
    // EditForGood().
    TEditCmd& EditGroups() { return EditCodesOf(LBL_GROUP); }

    void EditScheduleType() {
        TLimitsEditCmd type(nullptr, AnyCode(LBL_LIMCODE));
        if (Below(3) == 0) {
            AddOrDeleteCode(type);
        } else {
            tLimitsData& limits = type.EditedLimits();
            tBreakRule& rule = limits.breakRules[Below(kMaxBreaks)];
            switch (Below(4)) {
                case 0: limits.breakCount = static_cast<std::int16_t>(Below(kMaxBreaks + 1)); break;
                case 1: limits.dayOvertimeLimit = static_cast<std::int16_t>(Below(600)); break;
                case 2: rule.length = static_cast<std::int16_t>(5 + Below(100)); break;
                default: rule.paid = rule.paid ? 0 : 1;
            }
            type.Change(DispatchMode::Queued);
        }
        // Finishes the queued work while the local command still exists.
        loop.Settle();
    }

    void ReplacePerson() {
        ShowPerson(kBlankPerson);
        name_.Edited() = Store().NameOf(AnyPerson());
        // Takes the id out of the copied name for the deletion and leaves the copy with the blank
        // id, as AddPerson() needs. The number of people stays the same, but the details start out
        // empty.
        TPeopleCmd deletion(std::exchange(name_.Edited().personId, kBlankPerson));
        ASSERT_TRUE(deletion.Load());
        ASSERT_EQ(deletion.DoDelete(), kDone);
        TInfoEditCmd info;
        ASSERT_EQ(name_.AddPerson(info), kDone);
    }

    /// One of the edits that Undo takes back only in part, or not at all.
    void EditForGood() {
        switch (Below(6)) {
            case 0: ReplacePerson(); break;
            case 1: EditCodesOf(LBL_SCHED); break;
            case 2: EditCodesOf(Below(2) == 0 ? LBL_ATTCODE : LBL_VACCODE); break;
            default: EditScheduleType();
        }
        loop.Settle();
    }

    static constexpr Edit kEdits[] = {
        &RandomEditsTest::UseEditMenu, &RandomEditsTest::Paste,           &RandomEditsTest::ChangeSelected,
        &RandomEditsTest::Drag,        &RandomEditsTest::AddShifts,       &RandomEditsTest::EditWholeDays,
        &RandomEditsTest::ChangeName,  &RandomEditsTest::EditTypicalWeek, &RandomEditsTest::UpdateTypicalDay,
        &RandomEditsTest::EditHistory, &RandomEditsTest::ChangeMembers,   &RandomEditsTest::EditGroups,
    };

    // The twelve edits are equally likely. Each returns the command that made it, so the test can
    // undo through that one.
    TEditCmd& AnyEdit() { return (this->*kEdits[Below(std::size(kEdits))])(); }

    void ExpectSoundData() {
        EXPECT_TRUE(HoursAgreeWithShifts());
        // Switches off the random answers for this scope, so that a question from the check is not
        // answered by chance.
        const ScopedValue noFaultExpected(prompter.otherwise, {});
        EXPECT_EQ(CheckDatabase(), CheckResult::NoFault);

        const std::vector<tShiftData> shifts = Contents::Read().shifts;
        // Read() sorted the shifts by person and start, so comparing neighbours is enough to find
        // an overlap. A shift of 9-17 followed by one from 17 passes, because the end may equal
        // the next start.
        const auto overlap = std::ranges::adjacent_find(shifts, [](const tShiftData& a, const tShiftData& b) {
            return a.personId == b.personId && a.end > b.start;
        });
        // The message is built only if the expectation fails, so the iterator is not dereferenced
        // when it points to the end.
        EXPECT_TRUE(overlap == shifts.end()) << Describe(*overlap);
    }

private:
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    THoursList found_;
    TAddShiftCmd add_;
    TFindSchedCmd find_;
    TNameEditCmd name_;
    TPersHrsCopyCmd update_;
    THistoryEditCmd history_;
    TPeopleListCmd list_;
    TLabelEditCmd label_;
};

TEST_P(RandomEditsTest, KeepTheDataSoundAndCanBeUndone) {
    int changes = 0;
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // About 10 of the 80 steps begin with such an edit. It runs before the contents are read,
        // so the undo below is not expected to take it back.
        if (Below(8) == 0) {
            EditForGood();
            ExpectSoundData();
        }
        const Contents before = Contents::Read();
        // Forgets the previous step's edit, so that an undo cannot reach back to it.
        ResetLastEditCmd();
        TEditCmd& edit = AnyEdit();
        const bool done = loop.Settle() == kDone;
        const bool changed = Contents::Read() != before;
        changes += changed;
        // An edit that reports nothing done must leave the data alone. The reverse is allowed: a
        // copy is done and changes no records.
        EXPECT_TRUE(done || !changed);
        ExpectSoundData();

        // A third of the completed edits is undone; the others stay and give later steps more
        // varied data.
        if (done && Below(3) == 0) {
            EXPECT_EQ(loop.Run(edit, CMD_UNDO), kDone);
            EXPECT_TRUE(Contents::Read() == before);
            ExpectSoundData();
        }
    }
    // Guards against a run in which nearly all edits are refused and the checks prove little: more
    // than 10 of the 80 steps must change the data.
    EXPECT_GT(changes, kSteps / 8);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, testing::Range(0, 12));

}  // namespace
}  // namespace hv::test
