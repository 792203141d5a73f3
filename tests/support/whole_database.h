#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/database_fixture.h"

// For tests of what happens to the database as a whole.
namespace hv::test {

/// The stored bytes of all records by table, without change counters and the ids that a restore gives anew.
using Snapshot = std::map<std::string, std::vector<std::string>>;
Snapshot TakeSnapshot();

/// Says in which table the database differs.
testing::AssertionResult DatabaseIs(const Snapshot& expected);

/// Puts something into every field of every table, with a gap in the person ids and renamed default codes.
void FillEveryTable();

/// Runs the user's backup, and the restore with both questions answered yes.
bool BackUp(const std::filesystem::path& path);
bool RestoreFrom(const std::filesystem::path& path, ScriptedPrompter& prompter);

/// Closes the database and leaves these settings for the next start.
void LeaveDatabase(int version, int state);

/// Writes into `folder` the mark with which a restore's commit lists the files that a start moves in, as the
/// commit writes it: those of `names`, or else the database's files that are in the folder now.
void MarkAsCommitted(const std::filesystem::path& folder, std::vector<std::string> names = {});

void OverwriteBytes(const std::filesystem::path& file, std::size_t position, std::size_t count);

}  // namespace hv::test
