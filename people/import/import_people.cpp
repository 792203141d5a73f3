/*
 * Imports the people of a file by way of a plan that is complete before the first record is
 * written. The plan holds each line as a person, whether that person is new, and the first names
 * that clash, and it carries these through the questions, the backup and the batch. Each step can
 * end the import by returning false or null. Within the batch the codes must come before the
 * people, because the names are stored with the code ids that WriteCodes fills in.
 */
#include "people/import/import_people.h"

#include <set>
#include <vector>

#include "commands/backup_cmd.h"
#include "core/db/database.h"
#include "core/db/store.h"
#include "core/db/tables/name_table.h"
#include "core/db/tables/pers_hrs_table.h"
#include "core/db/tables/table_layer.h"
#include "core/services/app_state.h"
#include "core/services/directories.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "people/import/code_book.h"
#include "people/import/imp_file.h"
#include "people/import/imported_person.h"
#include "texts/database.h"
#include "texts/import.h"
#include "texts/services.h"
#include "texts/shell.h"

namespace hv {
namespace {

/// A person's details and typical week are reckoned as three more names.
constexpr std::int64_t kNamesPerPerson = 4;

// Names that tie under CompareNames are equivalent to the set in ReadPlan, which is how a repeat
// within the file is found.
struct ByName {
    bool operator()(const tNameData& a, const tNameData& b) const {
        return CompareNames(a, b, NameTies::Equal) < 0;
    }
};

/// What a file holds, and what is to become of it.
struct Plan {
    struct Record {
        tImportedPerson person;
        // False for a repeat and for a name that is stored already. Such records stay in the plan,
        // so that the closing message can count them.
        bool isNew;
    };

    std::vector<Record> records;
    int newPeople = 0;
    std::optional<std::string> firstRepeat;    ///< The first name that an earlier record has too.
    std::optional<std::string> firstExisting;  ///< The first name that the database has already.
};

// The result is always false, so a caller can give the reason and fail in one return expression.
bool Refuse(std::string_view why) {
    ShowMessageText(Msg::ImportProblemTitle, why);
    return false;
}

std::optional<Plan> ReadPlan(TImpFile& file, const TAssignment& assignment) {
    // The grid shows the file's current line, and reading moves it. Every way out, the early
    // return included, goes back to the line found here.
    const ScopeExit goBack([&file, shown = file.CurrentLine()] { file.GoToLine(shown); });
    Plan plan;
    std::set<tNameData, ByName> seen;
    for (int line = 1; line <= file.LineCount(); ++line) {
        file.GoToLine(line);
        tImportedPerson person = ReadPerson(file, assignment);
        // One record without a last name refuses the whole file. If no column is assigned to that
        // field, the message speaks of the column, since no single line is to blame.
        if (person.name.lastName.IsEmpty()) {
            Refuse(assignment.IsAssigned(ProfileField::LastName) ? MessageText(Msg::ImportNoLastName, line)
                                                                 : MessageText(Msg::ImportNoLastNameColumn));
            return std::nullopt;
        }
        const bool repeat = !seen.insert(person.name).second;
        const tNameData* existing = Store().names.FindSameName(person.name);
        if (repeat && !plan.firstRepeat) plan.firstRepeat = person.name.FullName();
        if (existing && !plan.firstExisting) plan.firstExisting = existing->FullName();
        plan.records.push_back({std::move(person), !repeat && !existing});
        if (plan.records.back().isNew) ++plan.newPeople;
    }
    return plan;
}

bool AskAboutExisting(const std::string& name) {
    return ShowMessageBox({.title = Msg::ImportProblemTitle,
                           .body = MessageText(Msg::ImportPersonExists, name),
                           .buttons = {{Msg::ButtonOk, MBR_PROCEED}, {Msg::ButtonCancel, MBR_CANCEL}}}) ==
           MBR_PROCEED;
}

// Repeats are only announced, a plan with nobody new or too many people is refused, and people who
// exist already need the user's consent.
bool ConfirmPlan(const Plan& plan) {
    if (plan.firstRepeat)
        ShowMessageText(Msg::ImportTitle, MessageText(Msg::ImportRepeats, *plan.firstRepeat));
    if (plan.newPeople == 0) return Refuse(MessageText(Msg::ImportNobodyNew));
    const int idsLeft = kLastPersonId - TDName::HighestId();
    // If the last id were 1000 and the highest 990, ten new people would pass and eleven would be
    // refused.
    if (plan.newPeople > idsLeft) return Refuse(MessageText(Msg::ImportTooMany, plan.newPeople, idsLeft));
    return !plan.firstExisting || AskAboutExisting(*plan.firstExisting);
}

bool BackUp(const std::filesystem::path& path) {
    TBackupCmd backup;
    backup.SetFileName(path);
    return backup.DoBackup() == EditResult::Done || Refuse(MessageText(Msg::ImportBackupFailed));
}

// Works kind by kind, so that one code book serves all records. Records that are not new take part
// too, so a code named only by them is also found or added.
void WriteCodes(Plan& plan) {
    for (std::size_t i = 0; i < kCodeFields.size(); ++i) {
        TCodeBook book(kCodeFields[i].kind);
        // Asked for ahead of the records and whatever they hold, so the empty name does not depend
        // on somebody leaving the field blank.
        book.FindOrAddCode({});
        for (auto& [person, isNew] : plan.records)
            person.name.*kCodeFields[i].code = book.FindOrAddCode(person.codeNames[i]);
    }
}

void WritePeople(Plan& plan, TProgressDialog& progress) {
    TOpen<TDName> names;
    TOpen<TDPersInfo> details;
    TOpen<TDPersHrs> hours;
    for (auto& [person, isNew] : plan.records) {
        // Counted before the skip, because the dialog was started with the number of all records,
        // not just the new ones.
        progress.Advance();
        if (!isNew) continue;
        // The name goes first: the person has no id until then, and the details and the days of
        // the week are stored under it.
        RequireWritten(names.Add(person.name));
        person.info.personId = names.record.personId;
        RequireWritten(details.Add(person.info));
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
            RequireWritten(hours.Add(DefaultDayOff(names.record, weekday)));
    }
}

bool WritePlan(Plan& plan) {
    TProgressDialog progress(Msg::ImportTitle, MessageText(Msg::ImportProgress), Cancellable::No);
    progress.Start(std::ssize(plan.records));
    return RunBatch(
               [&] {
                   WriteCodes(plan);
                   WritePeople(plan, progress);
                   return true;
               },
               {MessageText(Msg::ImportCompleted, plan.newPeople), MessageText(Msg::ImportWithdrawn)}) ==
           EditResult::Done;
}

}  // namespace

bool ImportPeople(TImpFile& file, const TAssignment& assignment) {
    if (RefuseWhileNotWritable()) return false;
    // Kept whatever comes of the import from here, so that a file that has been mended need not be assigned
    // again; a refused change keeps nothing.
    assignment.Save(file.ColumnCount());
    // A rough estimate made before the lines are read, so it counts repeats and existing people
    // too: 100 lines ask for the space of 400 names.
    if (!TDName().HasSpaceFor(kNamesPerPerson * file.LineCount()))
        return Refuse(MessageText(Msg::ImportNoRoom));
    std::optional<Plan> plan = ReadPlan(file, assignment);
    const std::filesystem::path backup = ImportBackupFile();
    // The order counts: the plan is tested before it is used, and the backup is written only once
    // the user has agreed.
    if (!plan || !ConfirmPlan(*plan) || !BackUp(backup)) return false;

    // From here on that file no longer leads back to before an earlier import.
    if (AppState().importBackup == backup) AppState().importBackup.clear();
    // A change that the next start completes has been told of already.
    if (!WritePlan(*plan)) return !IsChangeUnfinished() && Refuse(MessageText(Msg::ImportFailed));

    // Set only after the batch is done, so a failed import never offers its backup here.
    AppState().importBackup = backup;
    ResetLastEditCmd();
    BroadcastChange(NOTE_RELOAD_ALL);
    // The second number is the people left out: 50 records with 42 new ones give 8.
    ShowMessageText(Msg::ImportTitle, MessageText(Msg::ImportDone, plan->newPeople,
                                                  std::ssize(plan->records) - plan->newPeople));
    return true;
}

}  // namespace hv
