/*
 * Tests how TLimitsEditCmd changes the limits of a schedule type together with the shifts and
 * personal hours that depend on them. Tests write to the limits being edited, run a command in the
 * loop, then compare the tables, the shared store and the notes. Changes that affect stored data
 * ask first, and a refused or failed one leaves limits and shifts as they were. Types can also be
 * added, renamed and deleted, and the last test covers the bounds for single values.
 */
#include "commands/limits_edit_cmd.h"

#include "core/services/messages.h"
#include "tests/commands/people_command_fixture.h"
#include "texts/code_commands.h"

namespace hv::test {
namespace {

class LimitsEditCmd : public PeopleCommandFixture {
protected:
    LimitsEditCmd() { Follow(command); }

    /// Nine hours, with the first three breaks at 11:00, 13:00 and 15:30.
    static void GiveBreaks(tShiftData& shift, int day) {
        shift.start = At(day, 9);
        shift.end = At(day, 18);
        // The fourth slot stays empty, so exactly three breaks are set. Rows of personal hours are
        // filled here too, not just shifts.
        shift.breaks = {At(day, 11), At(day, 13), At(day, 15, 30), TDateTime::Empty()};
    }

    tShiftData AddShiftWithBreaks(PersonId person, int day) {
        tShiftData shift = MakeShift(person, {}, {});
        GiveBreaks(shift, day);
        return AddShift(shift);
    }

    void Choose(CodeId type) {
        command.SelectCode(type, SelectMode::Announce);
        TakeNotes();
    }

    // Searches backwards for the newest limits note, because other notes may follow it. Without
    // one, a default note comes back.
    tLimitsNote LastLimitsNote() const {
        for (auto note = notes.delivered.rbegin(); note != notes.delivered.rend(); ++note) {
            if (note->TryAs<tLimitsNote>()) return note->As<tLimitsNote>();
        }
        return {};
    }

    CodeId partTime = AddCode(LBL_LIMCODE, "Part time");
    PersonId ivy = AddPerson("Ivy", "Stone");
    TLimitsEditCmd command{&menu, 0};
    // Refers into the command, so it must be declared after it. Writing here changes what the next
    // CMD_CHANGE saves.
    tLimitsData& edited = command.EditedLimits();
};

TEST_F(LimitsEditCmd, AsksByWhatTheChangeDoesToStoredData) {
    using Edit = void (*)(tLimitsData&);
    // The cases build on each other, since each one is saved. The break count goes from 3 to 2,
    // which removes a break, back to 3, which the stored shift no longer has, and then to 1, which
    // also drops an unpaid one.
    const std::pair<Edit, std::optional<MessageId>> cases[] = {
        {[](tLimitsData& limits) { limits.dayMax = 600; }, std::nullopt},
        {[](tLimitsData& limits) { limits.dayOvertimeLimit = 300; }, Msg::OvertimeLimitChanged},
        {[](tLimitsData& limits) { limits.breakRules[1].length = 45; }, Msg::UnpaidBreaksChanged},
        {[](tLimitsData& limits) { limits.breakRules[0].paid = 0; }, Msg::UnpaidBreaksChanged},
        {[](tLimitsData& limits) { limits.breakRules[2].length = 15; }, Msg::BreakLengthChanged},
        {[](tLimitsData& limits) { limits.breakCount = 2; }, Msg::BreakRemoved},
        {[](tLimitsData& limits) { limits.breakCount = 3; }, Msg::BreaksNotPlaced},
        {[](tLimitsData& limits) { limits.breakCount = 1; }, Msg::UnpaidBreaksChanged},
    };
    AddShiftWithBreaks(ivy, kMonday);
    // Every box is answered with proceed, so a case only has to check whether one appears and
    // which.
    prompter.otherwise = [](const MessageBox&) { return MBR_PROCEED; };
    for (const auto& [edit, message] : cases) {
        edit(edited);
        ASSERT_EQ(loop.Run(command, CMD_CHANGE), kDone);
        if (message) {
            EXPECT_TRUE(LastBoxSays(MessageText(*message))) << MessageText(*message);
        }
        EXPECT_EQ(prompter.TakeTitles().size(), message ? 1U : 0U);
        EXPECT_EQ(LastLimitsNote().ChangedStoredData(), message.has_value());
        EXPECT_EQ(TOpen<TDLimits>().Get({0}), edited);
        EXPECT_EQ(Store().LimitsOf(0), edited);
        EXPECT_TRUE(HoursAgreeWithShifts());
        EXPECT_FALSE(command.CanUndo());
    }
}

TEST_F(LimitsEditCmd, ClearsRemovedBreaksAndLongerOnesThatNoLongerFit) {
    tShiftData tight = MakeShift(ivy, {}, {});
    GiveBreaks(tight, kMonday);
    // Leaves 15 minutes until the next break at 13:00. With a length of 20 this break would end at
    // 13:05, so it has to go, while the one at 11:00 in the second shift fits.
    tight.breaks[0] = At(kMonday, 12, 45);
    // Locks the three breaks that are set. Clearing a break must clear its lock too, which leaves
    // only BreakPartBit(1) at the end.
    tight.SetLocked(kAllBreaks & ~BreakPartBit(3), true);
    AddShift(tight);
    AddShiftWithBreaks(ivy, kMonday + 1);
    const tShiftData otherType =
        AddShiftWithBreaks(AddPerson("Ben", "Ash", {.scheduleType = partTime}), kMonday + 2);
    tPersHrsData row = AllRecords<TDPersHrs>().front();
    // Gives a row of personal hours three breaks as well, so the change has to remove the third
    // one there too.
    row.status = PHS_AVAIL_ALL;
    GiveBreaks(row, row.OwningDay());
    TOpen<TDPersHrs>().Rewrite(row);

    edited.breakRules[0].length = 20;
    edited.breakCount = 2;
    prompter.AnswerWith(MBR_PROCEED);
    ASSERT_EQ(loop.Run(command, CMD_CHANGE), kDone);

    const auto setBreaks = [](const tShiftData& shift) {
        return std::array{shift.IsBreakSet(0), shift.IsBreakSet(1), shift.IsBreakSet(2)};
    };
    const std::vector<tShiftData> shifts = StoredShifts();
    EXPECT_EQ(setBreaks(shifts[0]), (std::array{false, true, false}));
    EXPECT_EQ(shifts[0].LockedParts(), BreakPartBit(1));
    EXPECT_EQ(setBreaks(shifts[1]), (std::array{true, true, false}));
    EXPECT_EQ(shifts[2], otherType);
    EXPECT_EQ(setBreaks(*TOpen<TDPersHrs>().Get({row.id})), (std::array{true, true, false}));
    EXPECT_TRUE(LastLimitsNote().shiftsChanged && LastLimitsNote().persHrsChanged);
}

TEST_F(LimitsEditCmd, ARefusedOrFailedChangeLeavesEverythingAsItWas) {
    const tShiftData shift = AddShiftWithBreaks(ivy, kMonday);
    const tLimitsData before = command.StoredLimits();
    for (const MessageResult answer : {MBR_CANCEL, MBR_PROCEED}) {
        // In the second round the answer is proceed, but the stored limits have been rewritten and
        // the write fails. Both ways out must look the same.
        if (answer == MBR_PROCEED) ChangeBehindTheBack<TDLimits>(before);
        // Set again in each round, as the refusal has put the stored value back.
        edited.breakCount = 0;
        prompter.AnswerWith(answer);
        EXPECT_EQ(loop.Run(command, CMD_CHANGE), kNothingDone);
        EXPECT_EQ(edited, before);
        EXPECT_EQ(Store().LimitsOf(0), before);
        EXPECT_EQ(StoredShifts(), std::vector{shift});
        EXPECT_EQ(TakeNotes(), Codes{});
    }
}

TEST_F(LimitsEditCmd, PastesLimitsThatHaveBeenChangedMoreOftenThanTheTargets) {
    EXPECT_EQ(loop.Run(command, CMD_PASTE), kNothingDone);
    edited.weekMax = 1200;
    // The save raises the change count of type 0. A paste that took this count along would not
    // match the part-time record and would fail.
    loop.Run(command, CMD_CHANGE);
    loop.Run(command, CMD_COPY);
    Choose(partTime);
    ASSERT_EQ(loop.Run(command, CMD_PASTE), kDone);
    EXPECT_EQ(TOpen<TDLimits>().Get({partTime})->weekMax, 1200);

    command.UpdateMenus();
    EXPECT_FALSE(menu.enabled[CMD_UNDO]);
    EXPECT_TRUE(menu.enabled[CMD_COPY] && menu.enabled[CMD_PASTE] && !menu.enabled[CMD_DELETE]);
}

TEST_F(LimitsEditCmd, AddsAndRenamesAType) {
    command.Edited().code = 2;
    command.Edited().name = "Student";
    ASSERT_EQ(loop.Run(command, CMD_ADD), kDone);
    EXPECT_EQ(TakeNotes(), (Codes{NOTE_CODE_SAVED, NOTE_LIMITS_ADDED, NOTE_CODE_SELECTED}));
    tLimitsData defaults;
    SetDefaultLimits(defaults, 2);
    // The new type is selected with default limits, not with those shown before.
    EXPECT_EQ(edited, defaults);

    command.BeginTyping(2);
    command.Typed().name = "Pupil";
    loop.Run(command, CMD_TYPING);
    EXPECT_TRUE(command.CanUndo());
    ASSERT_EQ(command.CommitTyping(), kDone);
    EXPECT_EQ(TakeNotes(), Codes{NOTE_CODE_SAVED});
    EXPECT_EQ(TOpen<TDLimits>().Get({2}), defaults);
}

TEST_F(LimitsEditCmd, ATypeGoesWithItsShiftsAndLimitsOrNotAtAll) {
    EXPECT_EQ(loop.Run(command, CMD_DELETE), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::CodeInUseTitle});

    const tShiftData staying = AddShiftWithBreaks(ivy, kMonday);
    tShiftData shift = MakeShift(ivy, At(-30, 9), At(-30, 17));
    // Ivy herself has type 0, so no person keeps part time from being deleted, and only this shift
    // goes with it.
    shift.scheduleType = partTime;
    AddShift(shift);
    Choose(partTime);
    // Makes the limits record stale. The delete then fails, and label and shift must both still be
    // there.
    ChangeBehindTheBack<TDLimits>(command.StoredLimits());
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(loop.Run(command, CMD_DELETE), kNothingDone);
    EXPECT_EQ(StoredShifts().size(), 2U);
    EXPECT_EQ(AllRecords<TDLabel>(LBL_LIMCODE).size(), 2U);
    EXPECT_EQ(command.CurrentCode(), partTime);

    BroadcastChange(NOTE_RELOAD_ALL, NoteMode::Immediate);
    prompter.AnswerWith(MBR_PROCEED);
    EXPECT_EQ(loop.Run(command, CMD_DELETE), kDone);
    EXPECT_EQ(StoredShifts(), std::vector{staying});
    EXPECT_TRUE(HoursAgreeWithShifts());
    // The command is back on the remaining type, whose limits are the only row left.
    EXPECT_EQ(AllRecords<TDLimits>(), std::vector{command.StoredLimits()});
    EXPECT_EQ(Store().limits.Count(), 1);
}

TEST_F(LimitsEditCmd, BoundsComeFromTheNeighbouringValues) {
    using enum BreakField;
    // An empty text needs its own branch, because every string starts with it and a bound with an
    // unexpected reason would pass.
    const auto expect = [](const LimitBound& bound, int minutes, std::string_view reason) {
        EXPECT_EQ(bound.minutes, minutes) << reason;
        EXPECT_TRUE(reason.empty() ? bound.reason.empty() : bound.reason.starts_with(reason)) << bound.reason;
    };
    expect(LimitMaximum(edited, HourLimit::DayMin), 720, "The daily minimum cannot be more");
    expect(LimitMinimum(edited, HourLimit::DayMax), 120, "The daily maximum cannot be less");
    expect(LimitMinimum(edited, HourLimit::WeekMax), 720, MessageText(Msg::WeekMaxBelowDayMax));
    expect(LimitMaximum(edited, HourLimit::WeekOvertime), 10080, "");
    // With the daily maximum off, the next bound applies: a whole day of 1440 minutes for the
    // daily minimum, and the daily minimum of 120 for the week.
    edited.dayMaxOn = 0;
    expect(LimitMaximum(edited, HourLimit::DayMin), 1440, "");
    expect(LimitMinimum(edited, HourLimit::WeekMax), 120, MessageText(Msg::WeekMaxBelowDayMin));

    expect(BreakRuleMinimum(edited, 0, Length), 5, "A break lasts");
    expect(BreakRuleMinimum(edited, 0, Earliest), 0, "");
    expect(BreakRuleMinimum(edited, 2, Earliest), 260,
           "Break 3 cannot start before the earliest end of Break 2");
    expect(BreakRuleMinimum(edited, 2, Latest), 380, "The latest start");
    expect(BreakRuleMinimum(edited, 1, MinShift), 180, "The shortest shift for Break 2");
    expect(BreakRuleMaximum(edited, 0, Length), 120, "Break 1 cannot be any longer");
    expect(BreakRuleMaximum(edited, 1, Earliest), 280, "The earliest start");
    expect(BreakRuleMaximum(edited, 1, Latest), 410, "The latest start of Break 2");
    expect(BreakRuleMaximum(edited, 2, MinShift), 600, "The shortest shift for Break 3");
    // Break 2 was held to 280 by its own latest start. At 400 that no longer binds, and the next
    // tightest bound, 350, takes over with another reason.
    edited.breakRules[1].latest = 400;
    expect(BreakRuleMaximum(edited, 1, Earliest), 350, "Break 2 cannot start any later");
    // Break 2 is now the last one, so no following break limits its length and the whole day
    // remains.
    edited.breakCount = 2;
    expect(BreakRuleMaximum(edited, 1, Length), 1440, "");
}

}  // namespace
}  // namespace hv::test
