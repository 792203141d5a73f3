#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/isam/record_manager.h"

namespace hv {

/// The numbers are those of the tables' blocks in a backup. There is no table 16.
enum TableKind : std::uint8_t {
    DB_SHIFT,
    DB_NAME,
    DB_TITLE,
    DB_GROUP,
    DB_ATTCODE,
    DB_REVCODE,
    DB_VACCODE,
    DB_HOURS,
    DB_PERSHRS,
    DB_PERSINFO,
    DB_ATTEND,
    DB_REVIEW,
    DB_VACATION,
    DB_NOTES,
    DB_LISTINFO,
    DB_PPLLIST,
    DB_LIMCODE = 17,
    DB_LIMITS,
    DB_SCHED,
};

inline constexpr std::array kTableKinds{DB_SHIFT,   DB_NAME,    DB_TITLE,    DB_GROUP,   DB_ATTCODE,
                                        DB_REVCODE, DB_VACCODE, DB_HOURS,    DB_PERSHRS, DB_PERSINFO,
                                        DB_ATTEND,  DB_REVIEW,  DB_VACATION, DB_NOTES,   DB_LISTINFO,
                                        DB_PPLLIST, DB_LIMCODE, DB_LIMITS,   DB_SCHED};

bool IsTableKind(int number);

/// The name and the shape of a table.
struct tTableDefinition {
    TableKind kind;
    const char* name;
    isam::FileDefinition file;
    std::size_t dataExtent;  ///< By how much its data file is reckoned to grow at a time.
    int identityKey = 1;     ///< The unique key that says which stored record a record is a version of.
};

const tTableDefinition& DefinitionOf(TableKind kind);

}  // namespace hv
