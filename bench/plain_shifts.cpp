/*
 * Serves as a small SQLite store that holds each shift as five indexed plain columns plus its
 * binary image, to be timed beside the program's own tables. The constructor creates the database
 * in a temporary directory, Insert encodes shifts into rows, and Read decodes every row a query
 * returns. Both prepare a statement on the one connection and finalize it when they leave, whether
 * by return or by exception.
 */
#include "bench/plain_shifts.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <stdexcept>

#include "core/db/record_image.h"
#include "core/services/scoped_value.h"

namespace hv::bench {

PlainShifts::PlainShifts() {
    sqlite3_open((directory_ / "shifts.db").c_str(), &database_);
    // A negative cache size counts KiB, so this asks for 64 MiB. The journal and lock settings
    // apply to this connection, which stays open as long as the object.
    Execute(R"(
        PRAGMA locking_mode = EXCLUSIVE;
        PRAGMA synchronous = FULL;
        PRAGMA cache_size = -65536;
        CREATE TABLE shift (id INTEGER PRIMARY KEY, schedule, person, begins, ends, record BLOB);
        CREATE INDEX by_start ON shift (begins);
        CREATE INDEX by_schedule_start ON shift (schedule, begins);
        CREATE INDEX by_person_start ON shift (person, begins);
        CREATE INDEX by_end ON shift (ends);
        CREATE INDEX by_schedule_end ON shift (schedule, ends);
    )");
}

PlainShifts::~PlainShifts() {
    // Runs before directory_ is destroyed, so the file is closed by the time its directory goes.
    sqlite3_close(database_);
}

void PlainShifts::Execute(const char* sql) {
    if (sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database_));
}

void PlainShifts::Insert(std::span<const tShiftData> shifts) {
    Execute("BEGIN");
    sqlite3_stmt* insert = nullptr;
    // The NULL id lets SQLite number the rows, so the same shifts can be inserted twice without a
    // clash.
    sqlite3_prepare_v2(database_, "INSERT INTO shift VALUES (NULL, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
    const ScopeExit finalize([&] { sqlite3_finalize(insert); });
    std::array<std::byte, kImageSize<tShiftData>> image{};
    for (const tShiftData& shift : shifts) {
        WriteImage(shift, image.data());
        sqlite3_bind_int(insert, 1, shift.schedule);
        sqlite3_bind_int(insert, 2, shift.personId);
        sqlite3_bind_int(insert, 3, shift.start.TotalMinutes());
        sqlite3_bind_int(insert, 4, shift.end.TotalMinutes());
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy. The buffer may therefore
        // change only after the step, as it does on the next turn.
        sqlite3_bind_blob(insert, 5, image.data(), image.size(), SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
        // Without the reset, SQLite would refuse the next round of binds.
        sqlite3_reset(insert);
    }
    Execute("COMMIT");
}

// The range is half open: a shift that begins exactly at `to` is left out.
int PlainShifts::WalkByStart(TDateTime from, TDateTime to) {
    return Read("SELECT record FROM shift WHERE begins >= " + std::to_string(from.TotalMinutes()) +
                " AND begins < " + std::to_string(to.TotalMinutes()) + " ORDER BY begins");
}

int PlainShifts::Read(const std::string& query) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database_, query.c_str(), -1, &select, nullptr);
    const ScopeExit finalize([&] { sqlite3_finalize(select); });
    int count = 0;
    for (tShiftData shift; sqlite3_step(select) == SQLITE_ROW; ++count) {
        // The blob belongs to SQLite and lasts until the next step, so it is decoded at once.
        ReadImage(shift, static_cast<const std::byte*>(sqlite3_column_blob(select, 0)));
        benchmark::DoNotOptimize(shift);
    }
    return count;
}

}  // namespace hv::bench
