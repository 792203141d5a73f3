#pragma once

#include <cstdint>

#include "core/db/tables/record_table.h"

namespace hv {

/// A name is last name, first name and initial, whatever their case, and then the id.
enum class NameKey : std::uint8_t { Id = 1, Name, GroupName, TitleName };

/// NAME: the people. Adding one gives them the id after the highest; beyond `kLastPersonId` the user is told
/// and the answer is `TBL_ERROR`.
class TDName : public TRecordTable<tNameData, NameKey> {
public:
    TDName() : TRecordTable(DB_NAME) {}

    /// 0 when there is nobody.
    static PersonId HighestId();

private:
    TableResult AddRecord() override;
};

enum class PersInfoKey : std::uint8_t { Person = 1 };

/// PERSINFO: one record of address and dates for each person.
class TDPersInfo : public TRecordTable<tPersInfoData, PersInfoKey> {
public:
    TDPersInfo() : TRecordTable(DB_PERSINFO) {}
};

}  // namespace hv
