#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

class TLimitsList;

enum class LimitsKey : std::uint8_t { ScheduleType = 1 };

/// LIMITS: the rules of each schedule type. Opening it empty gives it the default rules for type 0.
class TDLimits : public TRecordTable<tLimitsData, LimitsKey> {
public:
    TDLimits() : TRecordTable(DB_LIMITS) {}

    TableResult AddDefault(CodeId scheduleType);

    /// Empties the list, then adds every record in the order of the types. Opens the table if need be.
    void LoadAll(TLimitsList& list);

private:
    void Opened() override;
};

}  // namespace hv
