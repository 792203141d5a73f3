

/*
 * Runs the Scheduler's edit command against a stored database and checks selection, clipboard,
 * undo, locks, drags, typed times and the notes sent out. A test selects shifts through the
 * fixture, runs a command, then compares `Rota()`, the stored shifts as text, with the lines it
 * expects. Changes that a command queues are stored once `loop.Settle()` has run, which `DragBy`
 * does itself. Answers for the prompter must be scripted before the command that asks for them.
 */
#include "commands/filter_registry.h"
#include "commands/sched_list_cmd.h"
#include "core/db/note_data.h"
#include "core/db/tables/totalled_shift_table.h"
#include "core/lists/hours_list.h"
#include "core/services/config.h"
#include "tests/commands/shift_fixture.h"
#include "tests/support/file_size_limit.h"
#include "texts/records.h"
#include "texts/shift_commands.h"

namespace hv::test {
namespace {

constexpr PartMask kFirstBreak = BreakPartBit(0);
constexpr PartMask kSecondBreak = BreakPartBit(1);

// Members are initialized in the order they are declared, so the people must stay above the shifts
// that use their ids.
class ShiftEditCmdTest : public ShiftFixture {
protected:
    using Parts = std::vector<std::pair<ShiftId, PartMask>>;

    /// The shifts of the next queued note, which must have this code.
    Parts TakeNote(NoteCode code) {
        // The note is copied because `pop_front` destroys the original. `at` throws on an empty
        // queue, so a missing note fails the test instead of reading past the end.
        const ChangeNote note = notes.queue.at(0);
        notes.queue.pop_front();
        EXPECT_EQ(note.Code(), code);
        Parts parts;
        for (const TShiftElement& shift : note.As<TShiftList>()) parts.emplace_back(shift.id, shift.parts);
        return parts;
    }

    PersonId adams = AddPerson("Ann", "Adams");
    PersonId baker = AddPerson("Bob", "Baker");
    tShiftData day = Shift(adams, At(kMonday, 8), At(kMonday, 14), {At(kMonday, 10), At(kMonday, 12)});
    // Counts for day 1, where it starts, though its break at 0:10 falls on the day after.
    tShiftData night = Shift(baker, At(kMonday + 1, 22), At(kMonday + 2, 2), {At(kMonday + 2, 0, 10)});
    const Lines before{"Adams 0 8:00-14:00 10:00 12:00", "Baker 1 22:00-2:00 0:10"};
};

TEST_F(ShiftEditCmdTest, SelectsPartsAndAnnouncesThem) {
    // Selecting no parts sends no note, so the queue begins with the second break.
    command.Select(day, 0, SelectMode::Announce);
    command.Select(day, kSecondBreak, SelectMode::Announce);
    command.UpdateMenus();
    // A lone break can be deleted, but copying needs the whole shift to be selected.
    EXPECT_TRUE(menu.enabled[CMD_DELETE]);
    EXPECT_FALSE(menu.enabled[CMD_COPY]);
    command.Select(day, kWholeShift, SelectMode::Silent);
    command.Deselect(day.id, kSecondBreak, SelectMode::Announce);
    command.UpdateMenus();
    EXPECT_TRUE(menu.enabled[CMD_COPY]);
    command.DeselectAll(SelectMode::Announce);
    // With nothing left to deselect, this second call sends no note.
    command.DeselectAll(SelectMode::Announce);
    command.SelectAll(kAllBreaks, SelectMode::Announce);

    EXPECT_EQ(TakeNote(NOTE_SHIFTS_SELECTED), (Parts{{day.id, kSecondBreak}}));
    EXPECT_EQ(TakeNote(NOTE_SHIFTS_DESELECTED), (Parts{{day.id, kSecondBreak}}));
    EXPECT_EQ(TakeNote(NOTE_SHIFTS_DESELECTED), (Parts{{day.id, kWholeShift}}));
    // `night` has one break, yet its note carries the full mask: the bits name break slots,
    // whether or not they are filled.
    EXPECT_EQ(TakeNote(NOTE_SHIFTS_SELECTED), (Parts{{day.id, kAllBreaks}, {night.id, kAllBreaks}}));
    EXPECT_TRUE(notes.queue.empty());
}

TEST_F(ShiftEditCmdTest, AccumulatedSelectionsMakeAtMostTwoNotes) {
    SelectOnly({night});
    command.BeginNotes();
    command.DeselectAll(SelectMode::Accumulate);
    command.Select(night, kAllParts, SelectMode::Accumulate);
    command.Select(day, kFirstBreak, SelectMode::Accumulate);
    command.Select(day, kWholeShift, SelectMode::Accumulate);
    // `night` was selected before `BeginNotes`, so three changes to it come out as one
    // deselection. The two selections of `day` merge into one mask, and the deselection is sent
    // first.
    command.Deselect(night.id, kAllParts, SelectMode::Accumulate);
    EXPECT_TRUE(notes.queue.empty());
    command.FlushNotes();
    EXPECT_EQ(TakeNote(NOTE_SHIFTS_DESELECTED), (Parts{{night.id, kAllParts}}));
    EXPECT_EQ(TakeNote(NOTE_SHIFTS_SELECTED), (Parts{{day.id, kWholeShift | kFirstBreak}}));
}

TEST_F(ShiftEditCmdTest, WaitsForPendingWorkOnShifts) {
    BroadcastChange(NOTE_CODE_REMOVED, tCodeNote{LBL_TITLE}, NoteMode::Queued);
    EXPECT_FALSE(command.IsBlocked());
    // A removed title does not concern shifts, but a removed schedule does, so this queued note
    // blocks the command.
    BroadcastChange(NOTE_CODE_REMOVED, tCodeNote{LBL_SCHED}, NoteMode::Queued);
    EXPECT_TRUE(command.IsBlocked());
    notes.queue.clear();

    TSchedListCmd other;
    other.Lock(DispatchMode::Queued);
    SelectOnly({day});
    EXPECT_EQ(command.Delete(DispatchMode::Now), kNothingDone);
    EXPECT_EQ(Rota(), before);
}

TEST_F(ShiftEditCmdTest, CutAndItsUndoKeepClipboardHoursAndTotalsInStep) {
    TSchedFilter onlyAdams(TFilter{.person = adams});
    CreateAllFilter();
    // The filter for everyone holds slot 0, so this one gets 1. The same numbers select the totals
    // in `FindHours` below.
    EXPECT_EQ(RegisterSchedFilter(onlyAdams), 1);
    SelectOnly({night});
    Run(CMD_COPY);
    // Clears the notes of the copy, so that index 3 below is the cut's fourth note, the one with
    // the hours totals.
    notes.TakeCodes();

    SelectOnly({day, night});
    EXPECT_EQ(Run(CMD_CUT), kDone);
    EXPECT_EQ(Rota(), Lines{});
    EXPECT_EQ(Store().clipboard.Shifts().Count(), 2);
    const THoursList totals = notes.delivered.at(3).As<THoursList>();
    // The note carries differences, not new sums. `day` lasts 360 minutes, of which 30 are break
    // time that does not count, hence -330; the 240 minutes of `night` count in full. Slot 1 sees
    // Adams alone.
    EXPECT_EQ(totals.FindHours(kMonday, 0)->weekMinutes, -330 - 240);
    EXPECT_EQ(totals.FindHours(kMonday, 1)->weekMinutes, -330);
    EXPECT_EQ(notes.TakeCodes(),
              (Codes{NOTE_CLIPBOARD_CHANGED, NOTE_SHIFTS_CHANGED, NOTE_PERSON_WEEKS_CHANGED,
                     NOTE_HOURS_TOTALS_CHANGED, NOTE_EDIT_DONE}));

    EXPECT_EQ(Run(CMD_UNDO), kDone);
    EXPECT_EQ(Rota(), before);
    // The shift is back, but under another id, so `day.id` no longer finds it. The undo also
    // returns the clipboard to the single shift copied before the cut.
    EXPECT_FALSE(shown.Contains(day.id));
    EXPECT_EQ(Store().clipboard.Shifts().Count(), 1);
    EXPECT_TRUE(HoursAgreeWithShifts());

    DestroyAllFilter();
    // The slot freed by `DestroyAllFilter` is given out again, while slot 1 keeps its number until
    // it is unregistered.
    EXPECT_EQ(RegisterSchedFilter(command.Filter()), 0);
    UnregisterSchedFilter(1);
}

TEST_F(ShiftEditCmdTest, PastesOnTheShownDayIntoTheShownSchedule) {
    const CodeId draft = AddCode(LBL_SCHED, "Draft");
    SelectOnly({day, night});
    Run(CMD_COPY);
    command.Filter().Set({.schedule = draft, .person = adams});
    // The clipboard holds shifts of two people. Its filter keeps the schedule but drops Adams, who
    // would otherwise hide Baker's pasted shift.
    EXPECT_EQ(command.ClipboardFilter(), TFilter{.schedule = draft});
    command.Filter().Set(command.ClipboardFilter());
    // The earliest copied shift lands on the shown day and the other keeps its distance: days 0
    // and 1 become 6 and 7.
    ShowDay(kMonday + 6);

    EXPECT_EQ(Run(CMD_PASTE), kDone);
    EXPECT_EQ(Rota(),
              (Lines{before[0], "Adams 6 8:00-14:00 10:00 12:00", before[1], "Baker 7 22:00-2:00 0:10"}));
    EXPECT_EQ(StoredShifts().back().schedule, draft);
    EXPECT_TRUE(HoursAgreeWithShifts());
    EXPECT_EQ(Run(CMD_UNDO), kDone);
    EXPECT_EQ(Rota(), before);
}

TEST_F(ShiftEditCmdTest, PastingTypicalDaysNeedsAScheduleAPersonAndTimes) {
    TPersHrsList rows;
    // Weekday 1 is a Monday, so these rows are Wednesday and Thursday, days 2 and 3 from
    // `kMonday`.
    for (const int weekday : {3, 4}) rows.Add(EditTypicalDay(adams, weekday, [](tPersHrsData&) {}));
    TPersHrsList unsaved = rows;
    unsaved.First()->personId = kBlankPerson;
    Store().clipboard.CopyPersHrs(unsaved);
    ShowDay(kMonday + 2);
    EXPECT_EQ(Run(CMD_PASTE), kNothingDone);
    command.Filter().Set({.schedule = 0});
    EXPECT_EQ(Run(CMD_PASTE), kNothingDone);
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::ChooseScheduleTitle, Msg::UnsavedPersonTitle}));

    Store().clipboard.CopyPersHrs(rows);
    prompter.AnswerWith(TypeTimes("9", "12"));
    // Stopping at the second row also discards the times already typed for the first.
    prompter.AnswerWith(MBR_STOP_ALL);
    EXPECT_EQ(Run(CMD_PASTE), kNothingDone);
    prompter.AnswerWith(MBR_CANCEL);
    // Cancelling skipped Wednesday alone. "soon" is not a time, so Thursday is asked about again;
    // 1:30 is earlier than 21:00 and therefore means the next morning.
    prompter.AnswerWith(TypeTimes("21", "soon"));
    prompter.AnswerWith(TypeTimes("21", "1:30"));
    EXPECT_EQ(Run(CMD_PASTE), kDone);
    EXPECT_EQ(Rota(), (Lines{before[0], "Adams 3 21:00-1:30", before[1]}));
}

TEST_F(ShiftEditCmdTest, DeletesBreaksAndInTheBreaksViewOnlyThoseShown) {
    command.SetBreaksView(true);
    // The end of the span is exclusive, so the break at 10:00 is not shown. The shift itself is
    // selected too, but this view does not delete it.
    command.SetSpan(At(kMonday, 8), At(kMonday, 10));
    SelectOnly({day});
    EXPECT_EQ(Run(CMD_DELETE), kNothingDone);
    // The 12:00 break is still running at 12:29, while the one at 10:00 is over.
    command.SetSpan(At(kMonday, 12, 29), At(kMonday, 14));
    EXPECT_EQ(Run(CMD_DELETE), kDone);
    EXPECT_EQ(Rota().at(0), "Adams 0 8:00-14:00 10:00");
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(ShiftEditCmdTest, LocksUntilAllIsLockedThenUnlocks) {
    const auto locks = [] {
        return std::pair(StoredShifts()[0].LockedParts(), StoredShifts()[1].LockedParts());
    };
    using Locks = std::pair<PartMask, PartMask>;
    command.SetPlacesBreaks(false);
    SelectOnly({day}, kWholeShift | kFirstBreak);
    Run(CMD_LOCK);
    SelectOnly({day, night}, kWholeShift);
    // `night` is not locked yet, so the command locks both shifts instead of toggling them one by
    // one.
    Run(CMD_LOCK);
    EXPECT_EQ(locks(), Locks(kWholeShift | kFirstBreak, kWholeShift));
    EXPECT_EQ(DragBy(60, 60), kNothingDone);
    EXPECT_EQ(command.Change(DispatchMode::Now), kNothingDone);
    // The selected parts are now locked throughout, so the same command unlocks them. The first
    // break of `day` is not selected and keeps its lock.
    Run(CMD_LOCK);
    EXPECT_EQ(locks(), Locks(kFirstBreak, 0));
    Run(CMD_UNDO);
    EXPECT_EQ(locks(), Locks(kWholeShift | kFirstBreak, kWholeShift));
    EXPECT_EQ(Rota(), before);
    // A lock prevents moving and changing a shift, but not deleting it.
    EXPECT_EQ(Run(CMD_DELETE), kDone);
}

TEST_F(ShiftEditCmdTest, AnotherScheduleTypeBringsItsBreaksAndLimits) {
    tLimitsData limits = Store().LimitsOf(AddCode(LBL_LIMCODE, "Minor"));
    // One break may remain, at most 125 minutes into the shift. In `day` the 10:00 break is 120
    // minutes in and stays, while 12:00 exceeds the count. In `night` 0:10 is 130 minutes in and
    // goes, and nothing replaces it because placing is off.
    limits.breakCount = 1;
    limits.breakRules[0].latest = 125;
    limits.dayMax = 200;
    SetLimits(limits);
    command.SetPlacesBreaks(false);
    SelectOnly({day, night});
    EXPECT_EQ(command.ChangeScheduleType(0), kNothingDone);

    // The night shift's hours stay the same, and yet they are too many now.
    prompter.AnswerWith(MBR_PROCEED);
    prompter.AnswerWith(MBR_PROCEED);
    command.ChangeScheduleType(limits.limitsCode);
    EXPECT_EQ(loop.Settle(), kDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles(2, Msg::OverDailyMaximumTitle));
    EXPECT_EQ(Rota(), (Lines{"Adams 0 8:00-14:00 10:00", "Baker 1 22:00-2:00"}));
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(ShiftEditCmdTest, AShiftThatCannotGoToAnotherPersonStaysWithItsOwn) {
    const PersonId clark = AddPerson("Cy", "Clark");
    // Twenty minutes is below the half-hour minimum. The fixture can store such a shift because it
    // bypasses the command's checks.
    const tShiftData tooShort = Shift(adams, At(kMonday + 3, 8), At(kMonday + 3, 8, 20));
    SelectOnly({day, tooShort, night});
    // The rewrite changes no times, but it makes the command's copy of the record out of date, so
    // saving `night` is refused.
    TOpen<TMShift>().Rewrite(night);  // Behind the window's back.

    prompter.AnswerWith(MBR_CANCEL);
    command.ChangePerson(clark);
    EXPECT_EQ(loop.Settle(), kDone);
    EXPECT_EQ(prompter.TakeTitles(), (Titles{Msg::ShiftTooShortTitle, Msg::NotSavedTitle}));
    EXPECT_EQ(Rota(), (Lines{"Adams 3 8:00-8:20", before[1], "Clark 0 8:00-14:00 10:00 12:00"}));
    EXPECT_TRUE(HoursAgreeWithShifts());
    EXPECT_EQ(Run(CMD_UNDO), kDone);
    EXPECT_EQ(Rota(), (Lines{before[0], "Adams 3 8:00-8:20", before[1]}));
}

TEST_F(ShiftEditCmdTest, UndoLeavesAShiftThatWasChangedSinceAndSaysSo) {
    SelectOnly({day, night});
    ASSERT_EQ(DragBy(-60, -60), kDone);
    // The undo still reports `kDone`, because `day` goes back. `night` keeps its dragged times,
    // with the break placed 110 minutes after 21:00.
    TOpen<TMShift>().Rewrite(command.FindShift(night.id));
    EXPECT_EQ(Run(CMD_UNDO), kDone);
    EXPECT_EQ(prompter.TakeTitles(), Titles{Msg::NotSavedTitle});
    EXPECT_EQ(Rota(), (Lines{before[0], "Baker 1 21:00-1:00 22:50"}));
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(ShiftEditCmdTest, PlacesBreaksOnCommand) {
    SelectOnly({day});
    Config().prefs.autoBreakOnCommand = AutoBreakMode::OnlyChanged;
    EXPECT_EQ(command.PlaceBreaks(), kDone);
    loop.Settle();
    EXPECT_EQ(Rota(), (Lines{"Adams 0 8:00-14:00 9:50 11:50", before[1]}));
    // The breaks are already in place. This empty run must not replace the undo step of the one
    // before, which the next line takes back.
    EXPECT_EQ(command.PlaceBreaks(), kNothingDone);
    EXPECT_EQ(Run(CMD_UNDO), kDone);
    Config().settings.autoBreaksOn = false;
    EXPECT_EQ(command.PlaceBreaks(), kNothingDone);
    EXPECT_EQ(Rota(), before);
}

TEST_F(ShiftEditCmdTest, AWriteThatTheDiskRefusesChangesNothing) {
    SelectOnly({day, night});
    {
        // The limit has to end with this block, since the last cut below must be able to write.
        const FileSizeLimit limit(0);
        Run(CMD_CUT);
    }
    EXPECT_EQ(LastEditCmdResult(), kNothingDone);
    EXPECT_EQ(prompter.boxes.size(), 1U);
    // The clipboard note goes out even though the clipboard ends up empty, as it began; no shift
    // or hours note follows.
    EXPECT_EQ(notes.TakeCodes(), (Codes{NOTE_CLIPBOARD_CHANGED, NOTE_EDIT_DONE}));
    EXPECT_TRUE(Store().clipboard.IsEmpty());
    EXPECT_EQ(Rota(), before);
    EXPECT_TRUE(HoursAgreeWithShifts());
    EXPECT_EQ(Run(CMD_CUT), kDone);
}

TEST_F(ShiftEditCmdTest, DragsShiftsAndBreaks) {
    SelectOnly({day});
    command.BeginDrag(DragKind::Move);
    // 8:47 snaps to 8:45, and the breaks move by the same 45 minutes. `BeginDrag` has already sent
    // the first dragging note.
    command.Drag({47, 47}, 15);
    EXPECT_EQ(Describe(*command.ChangeList().Front()), "Adams 0 8:45-14:45 10:45 12:45");
    command.CancelDrag();
    EXPECT_FALSE(command.IsDragging());
    EXPECT_EQ(notes.TakeCodes(), (Codes{NOTE_SHIFTS_DRAGGING, NOTE_SHIFTS_DRAGGING, NOTE_SHIFTS_DRAG_END}));

    SelectOnly({day}, kSecondBreak);
    command.BeginDrag(DragKind::Move);
    // 12:23 is 7 minutes from 12:30 and 8 from 12:15, so it snaps forward.
    command.Drag({23, 23}, 15);
    command.EndDrag();
    // `EndDrag` has merely queued the change, so the stored shift is still the old one.
    EXPECT_EQ(Rota(), before);
    loop.Settle();
    EXPECT_EQ(Rota().at(0), "Adams 0 8:00-14:00 10:00 12:30");

    SelectOnly({day});
    // Moving the end edge places the breaks afresh, and the longer shift gets a third.
    EXPECT_EQ(DragBy(0, 120), kDone);
    EXPECT_EQ(Rota().at(0), "Adams 0 8:00-16:00 9:50 11:50 14:20");
}

TEST(SnapDragTimesTest, KeepsAShiftBetweenHalfAnHourAndADay) {
    struct Case {
        int start, end, step;
        tDragOffsets offsets;
        int newStart, newEnd;
    };
    // A limit that is off the grid is rounded inward. From a start of 545 the earliest end is 575,
    // which becomes 585 on a step of 15, and the latest is 1985, which becomes 1980 on a step of
    // 60. A tie goes up: 555 on a step of 30 gives 570. An edge that is not dragged keeps its odd
    // minute, and a shift of 20 minutes is not stretched to 30.
    const Case cases[] = {
        {542, 1020, 15, {0, 0}, 542, 1020},      {542, 1022, 15, {47, 47}, 585, 1065},
        {542, 1020, 0, {-7, -7}, 535, 1013},     {540, 1020, 30, {15, 0}, 570, 1020},
        {540, 1020, 15, {0, -470}, 540, 570},    {545, 1020, 15, {0, -470}, 545, 585},
        {540, 560, 15, {0, -10}, 540, 560},      {540, 1020, 0, {0, 2000}, 540, 1980},
        {545, 1020, 60, {0, 2000}, 545, 1980},   {540, 1025, 15, {600, 0}, 990, 1025},
        {540, 1020, 15, {-1020, 0}, -420, 1020}, {540, 1025, 15, {-1020, 0}, -405, 1025},
    };
    // Minutes count from Monday's midnight, so negative ones lie on Sunday.
    const auto at = [](int minute) { return At(kMonday, 0, minute); };
    for (const Case& c : cases)
        EXPECT_EQ(SnapDragTimes(at(c.start), at(c.end), c.step, c.offsets),
                  (tDragTimes{at(c.newStart), at(c.newEnd)}))
            << &c - cases;
}

TEST_F(ShiftEditCmdTest, TypedTimesAreStoredTogether) {
    // Starts from the command's current shift, so typed fields add up until they are committed.
    const auto type = [&](const std::function<void(tShiftData&)>& edit) {
        tShiftData shift = command.Current();
        edit(shift);
        command.SetEdited(shift);
        command.Typing(DispatchMode::Now);
    };
    SelectOnly({day});
    command.LoadShift(day);
    EXPECT_FALSE(command.IsEditChanged());
    type([](tShiftData& shift) { shift.SetStartText("7:30"); });
    type([](tShiftData& shift) { shift.SetBreakText(1, "11:45"); });
    type([](tShiftData& shift) { shift.SetEndText("18"); });
    // Takes back the last typed field alone, the end at 18:00; the start and the break remain to
    // be committed.
    Run(CMD_UNDO);
    EXPECT_TRUE(command.IsEditChanged());
    EXPECT_EQ(command.CommitEdit(), kDone);
    EXPECT_EQ(Rota().at(0), "Adams 0 7:30-14:00 9:20 11:45");
    EXPECT_EQ(command.Selection().Front()->Shift(), StoredShifts().at(0));
    EXPECT_FALSE(command.IsEditChanged());

    loop.Settle();
    // This would put the first break behind the second at 11:45. Cancelling the question drops the
    // typed time and brings back the stored shift.
    type([](tShiftData& shift) { shift.SetBreakText(0, "11:50"); });
    prompter.AnswerWith(MBR_CANCEL);
    EXPECT_EQ(command.CommitEdit(), kNothingDone);
    EXPECT_EQ(command.Current(), StoredShifts().at(0));
}

}  // namespace
}  // namespace hv::test
