#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/sched_cmd.h"
#include "core/db/store.h"
#include "tests/support/command_host.h"
#include "tests/support/database_fixture.h"

namespace hv::test {

using Lines = std::vector<std::string>;

/// "Adams 0 8:00-16:00 9:50 - 14:20": the last name, the owning day counted from `kMonday`, the times, and
/// the breaks up to the last one that is set.
std::string Describe(const tShiftData& shift);

/// The stored shifts, described, by person and start.
Lines Rota();

/// Types two times into a question's fields and proceeds.
ScriptedPrompter::Answer TypeTimes(std::string start, std::string end);

/// A database with a Scheduler's command on two weeks from `kMonday`, followed as its window would.
class ShiftFixture : public DatabaseFixture {
protected:
    ShiftFixture();

    /// Stores a shift with these breaks and shows it.
    tShiftData Shift(PersonId person, TDateTime start, TDateTime end,
                     const std::vector<TDateTime>& breaks = {});

    /// Moves the span so that `day` is the shown day.
    void ShowDay(int day);

    /// Reloads the shown shifts; those that are still there stay selected.
    void Reload();

    void SelectOnly(const std::vector<tShiftData>& shifts, PartMask parts = kAllParts);
    EditResult Run(CommandId code) { return loop.Run(command, code); }

    /// Drags the selection without snapping, and lets go.
    EditResult DragBy(int start, int end);

    CommandLoop loop{notes};
    RecordedMenu menu;
    TShiftList shown;
    TSchedCmd command;
};

}  // namespace hv::test
