#pragma once

#include "core/services/config.h"

namespace hv {

/// A new database in the making, in a folder of the data directory. While this object lives, all tables are
/// those of the new database, and the configuration may be changed in memory. Making it raises an error, as
/// shown, when a file of the present database cannot be replaced, or is no plain file of this user's.
///
/// It replaces the old database in a single step, the renaming of its folder: before that a failure or a
/// crash leaves the old tables and configuration untouched, and after it the next start finishes the move.
/// Afterwards the record manager is not running, either way.
class TStagedDatabase {
public:
    TStagedDatabase();

    /// Drops the new database and the changes to the configuration, unless they were committed.
    ~TStagedDatabase();
    TStagedDatabase(const TStagedDatabase&) = delete;
    TStagedDatabase& operator=(const TStagedDatabase&) = delete;

    /// Takes the step. `SettleStagedDatabase` must follow before the database is opened. The preferences
    /// that a settled database left waiting are replaced by this one's in the same step; should it fail,
    /// they still wait.
    void Commit();

private:
    TConfig formerConfig_;
    bool committed_ = false;
};

/// Moves a committed database into its place, and removes what is left of one that was not committed. A
/// folder at the committed name that no commit marked, and what stands beside it, is named in the start's
/// notice and left as it is.
///
/// It first makes sure that every file can be replaced. When one cannot, or a move fails, the files that it
/// replaced are put back and the new database is dropped; the user is told, and the error raised as shown.
/// Only if even that fails is the rest left for the next start to move in, and the user told so. What stands
/// at the name of a file to be replaced that is not a plain file of this user's, a link say, is left as it
/// is, and the move given up in the same way.
///
/// The data are in place before the preferences go into the program directory, which never holds them up:
/// false when the preferences could not be written there. Their copy then waits with its mark, for the next
/// start, until `DropWaitingPrefs`.
[[nodiscard]] bool SettleStagedDatabase();

/// Tells the user why no backup could be restored now, before anything is asked, and answers true: while no
/// change can be made (`RefuseWhileNotWritable`), or something stands in the way of a file that a restore
/// replaces or of one of its folders. Nothing is changed.
bool RefuseWhileNotRestorable();

/// Drops the copy of the preferences that a settled database left waiting: call it once "PREF.DAT" holds
/// them, or what took their place. It does nothing when none waits.
void DropWaitingPrefs();

/// True while a committed database waits to be moved in: its files and the present ones are then mixed, and
/// nothing may use them until `SettleStagedDatabase` has ended.
bool IsStagedDatabasePending();

/// True while a committed database has something left to put in place, its tables or its preferences: a
/// start that settles it completes a change that an earlier run began. What is left of one that has taken
/// effect whole, its mark or the files that it set aside, is only removed.
bool IsStagedDatabaseWaiting();

}  // namespace hv
