/*
 * Damages a filled database in one way at a time and checks what CheckDatabase answers, tells and
 * repairs. The fixture fills the tables before each test, a fault is then written through a table
 * or a fixture helper, and the scripted prompter plays the user who stops or proceeds. A check
 * that is stopped, or cannot run or read, has to answer FaultsLeft and never NoFault. Store must
 * be loaded between changing the tables by hand and relying on what it holds.
 */
#include "core/db/consistency_check.h"

#include <gmock/gmock.h>

#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/directories.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "tests/support/whole_database.h"
#include "texts/check.h"

namespace hv::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr PersonId kAnn = 1;
// An id that belongs to no person. Some expected texts below spell the number out, so they change
// with it.
constexpr PersonId kNobody = 20'000;

// Rewrites the first record of a table after `change` has altered it in place. The change must
// take the record by reference, or the rewrite stores it as it was.
template <class Table, class Change>
void ChangeFirst(Change change) {
    TOpen<Table> table;
    table.First();
    change(table.record);
    table.Rewrite();
}

class ConsistencyCheck : public DatabaseFixture {
protected:
    ConsistencyCheck() { FillEveryTable(); }

    static void AddStrayShift(int day = kMonday) { AddShift(kNobody, At(day, 9), At(day, 17)); }
};

TEST_F(ConsistencyCheck, FindsEachFaultLeavesItOrRepairsIt) {
    const struct {
        // A part of the one message that the fault must bring up.
        const char* told;
        std::function<void()> make;
        // False where the repaired database differs from the one before the fault, as after losing
        // the attendance codes. The comparison is made both ways, so a wrong value here fails the
        // test.
        bool repairGivesAllBack = true;
    } faults[] = {
        {"\"Attendance Codes\" is empty", [] { TOpen<TDLabel>(LBL_ATTCODE).DeleteAll(); }, false},
        {"has no limits", [] { TOpen<TDLimits>().ForceDelete({.limitsCode = 1}); }, false},
        {"Code9", [] { TOpen<TDLimits>().AddDefault(9); }, false},
        {"work group that does not", [] { ChangeFirst<TDName>([](auto& name) { name.group = 9; }); }},
        {"job title that does not", [] { ChangeFirst<TDName>([](auto& name) { name.title = 9; }); }, false},
        {"schedule type that does not",
         [] { ChangeFirst<TDName>([](auto& name) { name.scheduleType = 9; }); }},
        {"no record for address", [] { TOpen<TDPersInfo>().ForceDelete({.personId = 3}); }},
        {"person number 20000", [] { TOpen<TDPersInfo>().Add({.personId = kNobody}); }},
        {"notes or reviews for person number 20000", [] { AddNotes(kNobody, "kept"); }},
        {"notes or reviews for person number 20000",
         [] {
             // Notes and two reviews for the same missing person; after the repair the next check
             // must come upon none of the three.
             AddNotes(kNobody, "kept");
             for (const int day : {0, 1}) AddHistory(DB_REVIEW, kNobody, kMonday + day);
         }},
        {"this typical week", [] { TOpen<TDPersHrs>().Add(DefaultDayOff({.personId = kNobody}, 2)); }},
        {"this typical week",
         [] { ChangeFirst<TDPersHrs>([](auto& row) { row.status |= PHS_AVAIL_NO_END; }); }, false},
        {"but works as", [] { ChangeFirst<TDPersHrs>([](auto& row) { row.scheduleType = 0; }); }, false},
        {"time away belongs", [] { AddHistory(DB_VACATION, kNobody, kMonday); }},
        {"attendance entry belongs", [] { AddHistory(DB_ATTEND, kNoPerson, kMonday); }},
        {"Crew",
         [] {
             TOpen<TDPeopleList>().Add({{}, Store().peopleLists.Front()->listId, kNobody});
         }},
        {"Unknown",
         [] {
             TOpen<TDPeopleList>().Add({{}, -5, kAnn});
         }},
        {"This shift names", [] { AddStrayShift(); }},
        {"This shift names", [] { AddShift(kAnn, At(kMonday, 9), At(kMonday, 10), 9); }},
        {"These weekly hours", [] { TOpen<TDHours>().Add({.schedule = 9, .scheduleType = 0}); }},
        {"do not add up", [] { ChangeFirst<TDHours>([](auto& hours) { ++hours.shiftCount; }); }},
        {"do not agree", [] { TOpen<TDShift>().Delete(StoredShifts().front()); }, false},
    };
    // The filled database has to be sound to begin with, or the faults found below might not be
    // the ones made.
    ASSERT_EQ(CheckDatabase(), CheckResult::NoFault);
    const Snapshot sound = TakeSnapshot();

    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.told);
        // Takes back both the fault and its repair at the end of the round, so that each fault
        // meets the same tables.
        const TBatch neverCommitted;
        // Comes before the fault is made, because the fault in the crew's list looks up its list
        // id in Store.
        Store().Load();
        fault.make();
        // Stopping at the first message leaves the fault in place for the second check and limits
        // the messages to one.
        prompter.otherwise = [](const MessageBox&) { return MBR_STOP_ALL; };
        EXPECT_EQ(CheckDatabase(), CheckResult::FaultsLeft);
        ASSERT_EQ(prompter.boxes.size(), 1U);
        EXPECT_THAT(prompter.boxes[0].body, HasSubstr(fault.told));

        prompter.otherwise = [](const MessageBox&) { return MBR_PROCEED; };
        EXPECT_EQ(CheckDatabase(), CheckResult::Repaired);
        // A repair must not leave or cause anything that a further check would report.
        EXPECT_EQ(CheckDatabase(), CheckResult::NoFault);
        EXPECT_TRUE(HoursAgreeWithShifts());
        // Two full weeks of typical days, 14 rows, whether the fault added a row or spoiled one.
        EXPECT_EQ(CountTableRecords(DB_PERSHRS), 2 * kDaysPerWeek);
        EXPECT_EQ(static_cast<bool>(DatabaseIs(sound)), fault.repairGivesAllBack);
        prompter.boxes.clear();
    }
}

// Seven faults meet five answers: the group is repaired, one answer removes the three stray
// absences, and of the three stray shifts the first is left, the second removed and the third
// stopped at. Two stray shifts therefore remain among the 22.
TEST_F(ConsistencyCheck, RepairAllHoldsForOneStepAndAStopKeepsTheRepairsSoFar) {
    for (const int day : {1, 2, 3}) {
        AddHistory(DB_VACATION, kNobody, day);
        AddStrayShift(kMonday + day);
    }
    ChangeFirst<TDName>([](auto& name) { name.group = 9; });
    Store().Load();
    for (const int answer :
         {int{MBR_PROCEED}, kRepairAllOfStep, int{MBR_CANCEL}, int{MBR_PROCEED}, int{MBR_STOP_ALL}})
        prompter.AnswerWith(answer);

    EXPECT_EQ(CheckDatabase(), CheckResult::FaultsLeft);
    EXPECT_EQ(prompter.boxes.size(), 5U);
    EXPECT_EQ(Store().NameOf(kAnn).group, 1);
    // The stopped check has still changed data, so the rest of the program must be told to reload.
    EXPECT_THAT(notes.TakeCodes(), Contains(NOTE_RELOAD_ALL));
    EXPECT_EQ(CountTableRecords(DB_VACATION), 1);
    EXPECT_EQ(CountTableRecords(DB_SHIFT), 22);
    EXPECT_TRUE(HoursAgreeWithShifts());
}

TEST_F(ConsistencyCheck, OneThatCouldNotRunOrReadDoesNotVouchForTheData) {
    // The data is sound here, but a check without the memory to run may not say so.
    LimitFreeMemory(100'000);
    EXPECT_EQ(CheckDatabase(), CheckResult::FaultsLeft);
    ExitMemoryGuard();

    CloseDatabase();
    const auto shifts = DataDirectory() / "SHIFT.DAT";
    // Done while the database is closed, so that the next start meets the damage in the file.
    OverwriteBytes(shifts, std::filesystem::file_size(shifts) - 10, 4);
    Restart();
    EXPECT_EQ(CheckDatabase(), CheckResult::FaultsLeft);
    EXPECT_EQ(prompter.boxes.back().body, MessageText(Msg::ShiftsUnreadable));
}

}  // namespace
}  // namespace hv::test
