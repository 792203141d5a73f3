/*
 * Turns a table kind into the object that handles it, for callers that know the kind only at run
 * time, and counts a table's records through such an object.
 */
#include "core/db/tables/tables.h"
#include "core/services/error.h"

namespace hv {

std::unique_ptr<TTable> CreateTable(TableKind kind) {
    switch (kind) {
        // This is the plain shift table, so writes through it leave the weekly hours as they are;
        // TMShift is the one that updates them.
        case DB_SHIFT: return std::make_unique<TDShift>();
        case DB_NAME: return std::make_unique<TDName>();
        case DB_HOURS: return std::make_unique<TDHours>();
        case DB_PERSHRS: return std::make_unique<TDPersHrs>();
        case DB_PERSINFO: return std::make_unique<TDPersInfo>();
        case DB_ATTEND: return std::make_unique<TDAttendance>();
        case DB_REVIEW: return std::make_unique<TDReview>();
        case DB_VACATION: return std::make_unique<TDVacation>();
        case DB_NOTES: return std::make_unique<TDNotes>();
        case DB_LISTINFO: return std::make_unique<TDPeopleListInfo>();
        case DB_PPLLIST: return std::make_unique<TDPeopleList>();
        case DB_LIMITS: return std::make_unique<TDLimits>();
        // The seven kinds not named above share the label class. A new kind with a class of its
        // own needs a case, or it lands here.
        default: return std::make_unique<TDLabel>(LabelKindOf(kind));
    }
}

int CountTableRecords(TableKind kind) {
    const auto table = CreateTable(kind);
    table->Open();
    return table->RecordCount();
}

}  // namespace hv
