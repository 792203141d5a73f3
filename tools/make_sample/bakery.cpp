/*
 * Holds the sample business as constant tables and hands them out as spans. Records refer to one
 * another by text alone: a person's group, title and schedule type, an absence's code and a team's
 * members are looked up by exact name once the matching records are stored. A misspelt name
 * therefore compiles, and shows only when the sample is made. Dates are offsets from a day chosen
 * at run time.
 */
#include "tools/make_sample/bakery.h"

namespace hv::sample {
namespace {

constexpr std::string_view kFullTime = "Full Time";

// The first name of a list renames the code that a new list starts with, and the others are added
// in this order, so a list needs at least one name.
constexpr std::string_view kTitles[] = {"Baker",   "Barista", "Cook",        "Driver",
                                        "Manager", "Server",  "Sales Clerk", "Pastry Chef"};
// ScheduleOf answers with these same names, and shifts are handed out by comparing the two. A
// schedule renamed here alone would get no shifts.
constexpr std::string_view kSchedules[] = {"Shop", "Bakehouse"};
constexpr std::string_view kGroups[] = {"Counter", "Kitchen", "Ovens", "Deliveries"};
constexpr std::string_view kAttendanceCodes[] = {"Late", "Left Early", "Sick", "Stayed Late"};
constexpr std::string_view kTimeAwayCodes[] = {"Vacation", "Training", "Personal Day", "Jury Duty"};
// kPartTime has to stay in this list, because its limits are set by looking the name up.
constexpr std::string_view kScheduleTypes[] = {kFullTime, kPartTime};

constexpr tCodes kCodes[] = {
    {LBL_TITLE, kTitles},          {LBL_SCHED, kSchedules},
    {LBL_GROUP, kGroups},          {LBL_ATTCODE, kAttendanceCodes},
    {LBL_VACCODE, kTimeAwayCodes}, {LBL_LIMCODE, kScheduleTypes},
};

// Last names serve as keys, and a lookup takes the first match, so each must be unique. Empty
// braces skip a field to reach a later one. Okafor's 800 to 1630 means 8:00 to 16:30, while Voss's
// 2200 to 630 ends on the next morning. If both shifts of a person named the same weekday, the
// second would win.
constexpr tEmployee kEmployees[] = {
    {"Marta",
     "Okafor",
     "Counter",
     "Manager",
     kFullTime,
     {"MTWTF--", 800, 1630},
     {},
     {},
     "------S",
     "Runs the shop and signs the weekly schedule.\nHolds the keys and the first aid certificate."},
    {"Daniel",
     "Reyes",
     "Counter",
     "Manager",
     kFullTime,
     {"--WTF--", 1130, 2000},
     {"-----SS", 800, 1630},
     {},
     {},
     "In charge at weekends. Speaks Spanish."},
    {"Priya",
     "Nair",
     "Counter",
     "Barista",
     kFullTime,
     {"MTWTF--", 630, 1500},
     {},
     {"MTWTF--", 600, 1600},
     {},
     "Trains new baristas. Collects her son from school at 4:30."},
    {"Tomas", "Lindqvist", "Counter", "Barista", kFullTime, {"MT--F--", 1130, 2000}, {"-----SS", 630, 1500}},
    {"Hannah",
     "Whitlock",
     "Counter",
     "Barista",
     kPartTime,
     {"--WT---", 1500, 2000},
     {"-----SS", 1300, 1900},
     {"MTWTF--", 1400, 2100},
     {},
     "At college in the mornings until the summer."},
    {"Jun", "Takeda", "Counter", "Sales Clerk", kFullTime, {"-TWTFS-", 700, 1530}},
    {"Alice",
     "Brandt",
     "Counter",
     "Sales Clerk",
     kPartTime,
     {"M-W-F--", 900, 1400},
     {"------S", 800, 1300},
     {},
     "-T-T---",
     "Would like more hours from the fall."},
    {"Omar",
     "Haddad",
     "Counter",
     "Sales Clerk",
     kPartTime,
     {"MT-T---", 1500, 2000},
     {"-----SS", 1400, 1900},
     {"MTWTF--", 1430, 2200}},
    {"Grace",
     "Mbeki",
     "Counter",
     "Server",
     kFullTime,
     {"MTW--SS", 900, 1730},
     {},
     {},
     {},
     "First aid certificate. Speaks French."},
    {"Leo", "Ferraro", "Counter", "Server", kPartTime, {"---TFS-", 1100, 1700}, {}, {}, "M-----S"},
    {"Sofia",
     "Petrova",
     "Counter",
     "Server",
     kPartTime,
     {"MTWTF--", 1100, 1500},
     {},
     {"MTWTF--", 930, 1500},
     "-----SS"},
    {"Walter",
     "Quinn",
     "Kitchen",
     "Cook",
     kFullTime,
     {"MTWTF--", 600, 1430},
     {},
     {},
     {},
     "Orders the kitchen's supplies on Mondays. Food safety certificate is due for renewal."},
    {"Imani", "Cole", "Kitchen", "Cook", kFullTime, {"--WTF--", 1100, 1930}, {"-----SS", 700, 1530}},
    {"Felix", "Amsel", "Kitchen", "Cook", kPartTime, {"MT---SS", 1300, 1900}},
    {"Rosa",
     "Delgado",
     "Kitchen",
     "Pastry Chef",
     kFullTime,
     {"-TWTFS-", 500, 1330},
     {},
     {},
     "------S",
     "Makes the wedding cakes: ask her before taking an order. Speaks Spanish."},
    {"Noah", "Sandoval", "Kitchen", "Pastry Chef", kPartTime, {"M---FSS", 600, 1200}},
    {"Henrik",
     "Voss",
     "Ovens",
     "Baker",
     kFullTime,
     {"MTWT--S", 2200, 630},
     {},
     {},
     {},
     "Head baker. Holds the keys to the bakehouse."},
    {"Yusuf",
     "Demir",
     "Ovens",
     "Baker",
     kFullTime,
     {"-TWTFS-", 2300, 730},
     {},
     {},
     {},
     "Prefers nights. First aid certificate."},
    {"Clara", "Jennings", "Ovens", "Baker", kFullTime, {"M--TFSS", 400, 1230}},
    {"Mateo",
     "Ibarra",
     "Ovens",
     "Baker",
     kFullTime,
     {"MTWTF--", 400, 1230},
     {"-----S-", 600, 1000},
     {},
     {},
     "Has agreed to overtime on Saturday mornings."},
    {"Edith", "Underhill", "Ovens", "Baker", kPartTime, {"M---FSS", 2200, 400}, {}, {}, "--W----"},
    {"Sam",
     "Kowalski",
     "Ovens",
     "Baker",
     kPartTime,
     {"-TW--SS", 1200, 1800},
     {},
     {},
     {},
     "Apprentice, in the second year. Mixes the doughs for the night."},
    {"Victor",
     "Eze",
     "Deliveries",
     "Driver",
     kFullTime,
     {"MTWTF--", 530, 1400},
     {},
     {},
     {},
     "Drives the hotel round."},
    {"Bridget",
     "Gallagher",
     "Deliveries",
     "Driver",
     kPartTime,
     {"---TFSS", 600, 1100},
     {},
     {"MTWTFSS", 500, 1300}},
    {"Arjun", "Thakur", "Deliveries", "Driver", kPartTime, {"M-W--S-", 1300, 1800}},
};

// Takeda's -18 with 7 days runs from 18 to 12 days before today, both included. A half day keeps
// the person off that day's shift just as a whole one does, since only the dates are compared.
constexpr tAbsence kTimeAway[] = {
    {"Takeda", "Vacation", -18, 7},   {"Quinn", "Training", -9, 2},
    {"Brandt", "Personal Day", -6},   {"Eze", "Jury Duty", -13, 3},
    {"Lindqvist", "Vacation", -2, 6}, {"Petrova", "Personal Day", 0, 1, true},
    {"Kowalski", "Training", 2, 2},   {"Nair", "Vacation", 8, 7},
    {"Jennings", "Personal Day", 5},  {"Okafor", "Training", 11, 1, true},
    {"Voss", "Vacation", 24, 14},     {"Mbeki", "Vacation", -60, 10},
};

// The offset is the latest day an entry may have, and it moves back from there to a weekday on
// which the person works. Haddad has no shift on Wednesday, so an offset that lands on one is
// recorded on Tuesday. None is above zero, which keeps attendance out of the future.
constexpr tAbsence kAttendance[] = {
    {"Haddad", "Late", 0},        {"Haddad", "Late", -8},
    {"Haddad", "Late", -15},      {"Ferraro", "Late", -3},
    {"Cole", "Sick", -4},         {"Cole", "Left Early", -11, 1, true},
    {"Whitlock", "Sick", -10},    {"Ibarra", "Stayed Late", -1},
    {"Reyes", "Stayed Late", -5}, {"Gallagher", "Left Early", -2, 1, true},
    {"Demir", "Sick", -16},       {"Nair", "Stayed Late", 0},
};

// Each name in these three lists must be a last name from kEmployees, or the team cannot be made.
constexpr std::string_view kKeyHolders[] = {"Okafor", "Reyes", "Voss", "Quinn"};
constexpr std::string_view kFirstAiders[] = {"Okafor", "Mbeki", "Demir"};
constexpr std::string_view kNightCrew[] = {"Voss", "Demir", "Underhill"};

constexpr tTeam kTeams[] = {
    {"Key Holders", kKeyHolders}, {"First Aiders", kFirstAiders}, {"Night Crew", kNightCrew}};

}  // namespace

std::span<const tCodes> Codes() {
    return kCodes;
}

std::span<const tEmployee> Employees() {
    return kEmployees;
}

std::span<const tAbsence> TimeAway() {
    return kTimeAway;
}

std::span<const tAbsence> Attendance() {
    return kAttendance;
}

std::span<const tTeam> Teams() {
    return kTeams;
}

// Takes a group's name, not its code. "Ovens" gives "Bakehouse" and "Kitchen" gives "Shop", as
// does any name not tested here, so a new group falls to the shop.
std::string_view ScheduleOf(std::string_view group) {
    return group == "Ovens" || group == "Deliveries" ? "Bakehouse" : "Shop";
}

}  // namespace hv::sample
