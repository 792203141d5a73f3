/*
 * Changes a counting setting together with the tables that depend on it. Each public function
 * checks for memory before it asks or changes anything, and then hands its change to one common
 * routine. That routine runs the change and the saving of the file in one batch, so that a failure
 * at either step takes back both.
 */
#include "settings/general/counting_rules.h"

#include "commands/edit_batch.h"
#include "core/db/counting_stamp.h"
#include "core/db/tables/tables.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "texts/code_commands.h"
#include "texts/database.h"
#include "texts/date_time.h"
#include "texts/settings.h"

namespace hv {
namespace {

constexpr int kMemoryKb = 120;

using SaveFile = void(const TConfig&);

bool HasRoomToRecount() {
    return CheckFreeMemory(kMemoryKb) && TDHours().CheckSpace(CountTableRecords(DB_HOURS));
}

/// Runs `change`, which sets the configuration and rewrites the tables to match, and then saves the file. On
/// any failure the tables, the configuration and the file are as they were.
bool ChangeTogether(SaveFile* save, const std::function<void()>& change) {
    BeginBusyCursor();
    bool saved = false;
    const EditResult result = RunBatch([&] {
        // Registered before the change, so that it also covers a failure halfway through. It holds
        // its own copy of the old configuration.
        OnRollback([before = Config()] {
            Config().prefs = before.prefs;
            Config().SetSettings(before.settings);
        });
        change();
        save(Config());
        // Tells a failure after the file was written from one before it; only the former needs the
        // file written again.
        saved = true;
        return true;
    });
    if (result == EditResult::Done) {
        SaveCountingStamp(DataDirectory());
        return true;
    }
    // By now the rollback has restored the configuration, so this puts the old values back into
    // the file.
    if (saved) save(Config());
    return false;
}

/// Shows no box where there is nothing to count.
void RecountHours() {
    TProgressDialog progress;
    progress.StartCounting(Msg::RecalculatingHoursTitle, CountTableRecords(DB_SHIFT));
    TDHours().RebuildFromShifts(&progress);
}

void RealignTypicalWeeks() {
    TProgressDialog progress;
    progress.StartCounting(Msg::UpdatingTypicalWeeks, CountTableRecords(DB_PERSHRS));
    TDPersHrs().RebuildAll(&progress);
}

template <typename Table, typename Key>
void RemoveBreaks(Key idKey, TProgressDialog& progress) {
    TOpen<Table> table;
    for (auto& record : table.All(idKey)) {
        // Kept for comparison, so that records without breaks are not rewritten.
        const tShiftData before = record;
        for (int n = 0; n < kMaxBreaks; ++n)
            if (record.IsBreakSet(n)) record.RemoveBreak(n);
        if (record.breaks != before.breaks) RequireWritten(table.Rewrite(record));
        progress.Advance();
    }
}

int RecordsWithBreaks() {
    return CountTableRecords(DB_SHIFT) + CountTableRecords(DB_PERSHRS);
}

bool SwitchBreaksOff() {
    if (RecordsWithBreaks() > 0 &&
        AskProceedCancelStop(Msg::SwitchBreaksOffTitle, MessageText(Msg::SwitchBreaksOff)) != MBR_PROCEED)
        return false;
    return ChangeTogether(SaveSettingsFile, [] {
        Config().settings.autoBreaksOn = false;
        TProgressDialog progress;
        // Shifts count twice, once for the removal and once for the hours: 200 shifts and 40
        // typical weeks make 240 + 200 = 440 steps.
        progress.StartCounting(Msg::UpdatingShiftsTitle, RecordsWithBreaks() + CountTableRecords(DB_SHIFT));
        RemoveBreaks<TDShift>(ShiftKey::Id, progress);
        RemoveBreaks<TDPersHrs>(PersHrsKey::Id, progress);
        // Hours come last, since they are worked out from the shifts, which by now have no breaks.
        TDHours().RebuildFromShifts(&progress);
    });
}

bool SwitchBreaksOn() {
    ShowMessage(Msg::BreaksNotPlacedTitle, Msg::BreaksNotPlaced);
    return ChangeTogether(SaveSettingsFile, [] { Config().settings.autoBreaksOn = true; });
}

}  // namespace

bool ChangeWeekStart(int weekday) {
    const std::string question = MessageText(Msg::ChangeWeekStart, MessageText(Msg::Sunday + weekday));
    // Room is checked before the question is put, so that the user does not confirm a change that
    // lacks it.
    if (!HasRoomToRecount() || AskProceedCancelStop(Msg::ChangeWeekStartTitle, question) != MBR_PROCEED)
        return false;
    return ChangeTogether(SaveSettingsFile, [weekday] {
        Config().SetFirstDayOfWeek(weekday);
        RecountHours();
    });
}

bool ChangeShiftDay(bool byEndDay) {
    const std::string question =
        MessageText(Msg::ChangeShiftDay, MessageText(byEndDay ? Msg::ShiftDayEnd : Msg::ShiftDayStart));
    if (!HasRoomToRecount() || AskProceedCancelStop(Msg::ChangeShiftDayTitle, question) != MBR_PROCEED)
        return false;
    // This setting is one of the preferences, hence the other file.
    return ChangeTogether(SavePrefsFile, [byEndDay] {
        Config().prefs.countByEndDay = byEndDay;
        RecountHours();
        RealignTypicalWeeks();
    });
}

bool SwitchBreaks(bool on) {
    return CheckFreeMemory(kMemoryKb) && (on ? SwitchBreaksOn() : SwitchBreaksOff());
}

}  // namespace hv
