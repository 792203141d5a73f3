#include "core/db/backup/restore.h"

#include "core/db/backup/staged_database.h"
#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/table_layer.h"
#include "core/db/tables/tables.h"
#include "core/services/directories.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "core/services/prompts.h"
#include "core/services/startup_notices.h"
#include "platform/os/encoding.h"
#include "texts/backup.h"
#include "texts/services.h"

namespace hv {
namespace {

/// Returns the number of records that were left out.
std::int64_t RestoreTable(const TBackupFile& backup, const tBackupDirEntry& entry,
                          TProgressDialog& progress) {
    const auto table = CreateTable(static_cast<TableKind>(entry.number));
    table->Open();
    std::int64_t leftOut = 0;
    backup.ReadBlock(entry, [&](tByteReader& block) {
        for (std::uint32_t i = 0; i < entry.count; ++i) {
            if (!table->RestoreRecord(block, backup.Header().format)) ++leftOut;
            progress.Advance();
        }
    });
    return leftOut;
}

void MakeSchedulesFromGroups() {
    TOpen<TDLabel> schedules(LBL_SCHED);
    const TOpen<TDLabel> groups(LBL_GROUP);
    schedules.DeleteAll();
    for (tLabelData& group : groups.All()) {
        group.code = static_cast<CodeId>(group.code + kGroupToScheduleOffset);
        schedules.Add(group);
    }
}

std::int64_t RestoreTables(const TBackupFile& backup, bool withHours, TProgressDialog& progress) {
    // A default code would take the place of the backup's own.
    const ScopedValue noDefaults(TableLayer().addsDefaults, false);
    progress.Start(backup.Header().totalRecords, MessageText(Msg::RestoringRecords));
    std::int64_t leftOut = 0;
    for (const tBackupDirEntry& entry : backup.Directory())
        if (entry.kind == BKUP_TABLE && (withHours || entry.number != DB_HOURS))
            leftOut += RestoreTable(backup, entry, progress);
    if (backup.Header().format.version < kVersionWithSchedules) MakeSchedulesFromGroups();
    return leftOut;
}

}  // namespace

tRestorePlan PlanRestore(const TBackupFile& backup) {
    tRestorePlan plan{Config()};
    for (const tBackupDirEntry& entry : backup.Directory()) {
        if (entry.kind != BKUP_CONFIG) continue;
        backup.ReadBlock(entry, [&](tByteReader& block) {
            UnpackConfigBlock(static_cast<ConfigBlock>(entry.number), block, plan.config);
        });
    }
    tSettings& settings = plan.config.settings;
    settings.databaseVersion = DB_CURRENT_VERSION;
    settings.databaseState = DBSTATE_NORMAL;
    settings.importColumnCount = 0;

    const tBackupFormat format = backup.Header().format;
    plan.recomputeHours = format.revision == 1 || settings.weekStartDay != Config().settings.weekStartDay;
    plan.rebuildTypicalWeeks = format.version < DB_CURRENT_VERSION;
    return plan;
}

std::int64_t Restore(const TBackupFile& backup, const tRestorePlan& plan, TProgressDialog& progress) {
    TStagedDatabase staged;
    Config() = plan.config;
    SetWeekStartDay(plan.config.settings.weekStartDay);

    TBatch batch;
    const std::int64_t leftOut = RestoreTables(backup, !plan.recomputeHours, progress);
    // Opening makes the tables that the backup lacks, and gives defaults to those that are still empty.
    for (const TableKind kind : kTableKinds) CreateTable(kind)->Open();
    Store().Load();
    if (plan.recomputeHours || leftOut > 0) {
        progress.Start(CountTableRecords(DB_SHIFT), MessageText(Msg::RestoringHours));
        TDHours().RebuildFromShifts(&progress);
    }
    if (plan.rebuildTypicalWeeks || leftOut > 0) TDPersHrs().RebuildAll(&progress);
    batch.Commit();
    staged.Commit();
    return leftOut;
}

bool RestoreDatabase(const TBackupFile& backup, TProgressDialog& progress) {
    const bool wasOpen = !TableLayer().directory.empty();
    std::int64_t leftOut = 0;
    try {
        leftOut = Restore(backup, PlanRestore(backup), progress);
    } catch (const THVError& error) {
        if (wasOpen) OpenDatabase();
        if (error.Class() == ERR_OUT_OF_MEMORY) throw;
        ReportBackupError(error, backup.Path());
        ShowMessage(Msg::RestoreTitle, Msg::RestoreFailed);
        if (wasOpen) TellTablesOpenedForReading();
        return false;
    }
    bool prefsInstalled = true;
    try {
        prefsInstalled = SettleStagedDatabase();
    } catch (const THVError& error) {
        if (!error.WasShown() || IsStagedDatabasePending()) throw;
        // The preferences in memory are those of the program directory again; any that wait, the next start
        // puts in place.
        CallAfterPrefsSaved({});
        LoadConfiguration();
        OpenDatabase();
        TellTablesOpenedForReading();
        return false;
    }
    // Every file is in place: the restore is made, whatever fails from here on.
    const std::string path = os::PathText(backup.Path());
    try {
        // What a table would say of a change that failed is not true of the restore, which is made.
        HeldNotices held;
        OpenDatabase();
        held.Release();
    } catch (const THVError& error) {
        if (error.Class() == ERR_OUT_OF_MEMORY) throw;
        ShowMessageText(Msg::RestoreTitle, MessageText(Msg::RestoredNotOpened, path));
        RaiseError(AlreadyShown(error.Code()));
    }
    if (const auto refusal = FindTableOpenedForReading(false)) {
        ShowMessageText(Msg::RestoreTitle,
                        MessageText(Msg::RestoredOpenedForReading, path, os::PathText(refusal->file),
                                    SystemErrorReason(refusal->systemError),
                                    MessageText(OpenedForReadingConsequence(refusal->systemError))));
    }
    Store().clipboard.Clear();
    if (!prefsInstalled) {
        // They are in memory, and whichever save puts them into the program directory first ends the wait.
        CallAfterPrefsSaved(DropWaitingPrefs);
        ShowMessageText(Msg::RestoreTitle, MessageText(Msg::RestoredPrefsNotWritten, path,
                                                       os::PathText(ProgramFile(kPrefsFile))));
    }
    if (leftOut > 0) ShowMessageText(Msg::RestoreTitle, MessageText(Msg::RecordsLeftOut, leftOut));
    // What the move found in its way and left, as at the stamp's name, is named now, not at the next start.
    static_cast<void>(ShowStartupNotices());
    return true;
}

}  // namespace hv
