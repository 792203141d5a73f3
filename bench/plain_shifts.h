#pragma once

#include <span>
#include <string>

#include "core/db/shift_data.h"
#include "tests/support/temp_directory.h"

struct sqlite3;

namespace hv::bench {

/// The yardstick for the tables: shifts in plain SQLite, with the same six keys and the same durability.
class PlainShifts {
public:
    PlainShifts();
    ~PlainShifts();
    PlainShifts(const PlainShifts&) = delete;
    PlainShifts& operator=(const PlainShifts&) = delete;

    /// In one transaction, with one statement.
    void Insert(std::span<const tShiftData> shifts);

    /// These read each record on one open statement, and return how many there were.
    int WalkByStart(TDateTime from, TDateTime to);
    int Scan() { return Read("SELECT record FROM shift"); }

private:
    int Read(const std::string& query);
    void Execute(const char* sql);

    test::TempDirectory directory_;
    sqlite3* database_ = nullptr;
};

}  // namespace hv::bench
