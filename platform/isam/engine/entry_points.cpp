/*
 * Offers the engine as plain functions that answer with a Result, on top of one Manager for the
 * whole process. INTISAM must have succeeded before tables can be opened or batches begun. Attempt
 * turns what the engine throws into a Result and keeps the details in lastFailure, where the
 * getters at the end find them. Reads of records go through Read, which hands the action the
 * file's position in the key; writes go through Write, which sees to it that a batch is open.
 */
#include <cerrno>
#include <new>
#include <optional>

#include "platform/isam/engine/manager.h"
#include "platform/isam/record_manager.h"

namespace hv::isam {
namespace {

std::optional<Manager> manager;
// Only a thrown failure is noted here. Success does not clear it, and a result that is merely
// returned, such as NotFound from Read, leaves the older failure in place.
Failure lastFailure;

/// No exception leaves the library.
template <class Action>
Result Attempt(Action action) {
    try {
        if constexpr (std::is_void_v<decltype(action())>) {
            action();
            return Result::Ok;
        } else {
            return action();
        }
    } catch (const Failure& failure) {
        lastFailure = failure;
    } catch (const std::filesystem::filesystem_error& error) {
        lastFailure = SystemFailure(error.code().value());
    } catch (const std::bad_alloc&) {
        lastFailure = SystemFailure(ENOMEM);
    }
    return lastFailure.result;
}

Manager& Running() {
    // Throws, so it may only be called inside Attempt.
    if (!manager) throw Failure{.result = Result::NotOpen};
    return *manager;
}

Result Open(const char* name, const FileDefinition& definition, Table::Mode mode, FileNumber& file) {
    return Attempt([&] { file = Running().Open(name, definition, mode); });
}

Record Whole(const Table& table, Record record) {
    // KeyPrefix cuts the fields out by offset without a check of its own, so a record that is too
    // short must be stopped here. A longer one passes.
    if (record.size() < table.Definition().recordLength) throw Failure{.result = Result::Refused};
    return record;
}

std::string Prefix(const Table& table, int key, Search search) {
    return KeyPrefix(table.IndexOf(key), Whole(table, search.record), search.segments);
}

template <class Action>
Result Read(FileNumber file, int key, Record& found, Action action) {
    return Attempt([&] {
        OpenFile& open = Running().File(file);
        const std::optional<Record> record = action(*open.table, open.PositionIn(key));
        // The caller's record is set only when one was found; otherwise it keeps its former value.
        if (!record) return Result::NotFound;
        found = *record;
        return Result::Ok;
    });
}

/// Runs a write in the open batch, or else in one of its own.
template <class Action>
Result Write(FileNumber file, Action action) {
    std::shared_ptr<Table> table;
    Batch* batches = nullptr;
    // A failure here, such as a missing manager, comes before any batch is touched, so batches
    // that are open stay as they were.
    if (const Result result = Attempt([&] {
            Manager& running = Running();
            table = running.File(file).table;
            batches = &running.Batches();
        });
        result != Result::Ok)
        return result;
    if (table->IsSalvaging()) return Result::Refused;

    Batch& batch = *batches;
    const bool alone = !batch.IsOpen();
    if (alone) batch.Begin();
    Result answer = Result::Ok;
    const Result outcome = Attempt([&] {
        batch.Join(table);
        answer = action(*table);
    });
    if (outcome != Result::Ok) answer = outcome;
    // A refusal leaves the batches around this write usable: a record that is too short is
    // answered with Refused, and the caller may go on. Any other thrown failure takes back all of
    // them, not just the innermost.
    if (outcome != Result::Ok && outcome != Result::Refused) batch.Abort(lastFailure);
    if (!alone) return answer;
    // For a write on its own, the result of the commit is the answer, so it can still fail after
    // the action has succeeded.
    if (answer == Result::Ok) return commit_batch();
    rollback_batch();
    return answer;
}

/// What is too long for a table would be stored, and then read as damage.
void RequireStorable(const Table& table, Record record) {
    const FileDefinition& definition = table.Definition();
    // Whole has turned away what is too short. With a record length of 100, a table of fixed
    // length thus takes exactly 100 bytes, and one of variable length 100 or more.
    if (Whole(table, record).size() > definition.recordLength && !definition.variableLength)
        throw Failure{.result = Result::Refused};
}

}  // namespace

Result INTISAM(const char* directory) {
    // An earlier manager is destroyed before the new one is made, so if this fails there is none.
    return Attempt([&] { manager.emplace(directory); });
}

void CLISAM() {
    manager.reset();
}

Result OPNRFIL(const char* name, const FileDefinition& definition, FileNumber& file) {
    return Open(name, definition, Table::Mode::Open, file);
}

Result OPNFIL(const char* name, const FileDefinition& definition, FileNumber& file) {
    return Open(name, definition, Table::Mode::Salvage, file);
}

Result CREIFIL(const char* name, const FileDefinition& definition, FileNumber& file) {
    // Creating removes the index file, so be sure that there is no data for it.
    const Result existing = OPNRFIL(name, definition, file);
    // Only a missing file leads to creation. Any other failure is passed on, so that a table which
    // exists but cannot be opened is not replaced.
    if (existing == Result::NoSuchFile) return Open(name, definition, Table::Mode::Create, file);
    if (existing != Result::Ok) return existing;
    CLRFIL(file);
    return Result::Refused;
}

Result RBLIFIL(const char* name, const FileDefinition& definition) {
    return Attempt([&] { Running().Reindex(name, definition); });
}

Result DELFIL(const char* name) {
    return Attempt([&] { Running().Remove(name); });
}

Result CLRFIL(FileNumber file) {
    return Attempt([&] { Running().Close(file); });
}

Result DATENT(FileNumber file, std::int64_t& count) {
    return Attempt([&] { count = Running().File(file).table->Count(); });
}

Result FRSREC(FileNumber file, int key, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) {
        if (key != kPhysicalOrder) return table.Seek(key, Direction::Forward, {}, position);
        // From an empty position, the advance goes to the first record.
        position = {};
        return table.AdvancePhysical(position);
    });
}

Result LSTREC(FileNumber file, int key, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) {
        // The bound past an empty prefix sorts after every entry, so the search backward begins at
        // the last one.
        return table.Seek(key, Direction::Backward, PastPrefix(table.IndexOf(key), {}), position);
    });
}

Result NXTREC(FileNumber file, int key, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) {
        if (key != kPhysicalOrder) return table.Advance(key, Direction::Forward, position);
        // Row 0 means that there is no current record. Advancing from there would start again at
        // the first one, as FRSREC does.
        return position.row == 0 ? std::nullopt : table.AdvancePhysical(position);
    });
}

Result PRVREC(FileNumber file, int key, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) {
        return table.Advance(key, Direction::Backward, position);
    });
}

Result GTEREC(FileNumber file, int key, Search search, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) {
        return table.Seek(key, Direction::Forward, Prefix(table, key, search), position);
    });
}

Result LTEREC(FileNumber file, int key, Search search, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) {
        // The bound lies past all entries with the given value, so equal ones count, and the last
        // of them is found. With 3, 5, 5 and 7 in the index, 5 gives the second 5, and 6 gives it
        // too.
        const std::string bound = PastPrefix(table.IndexOf(key), Prefix(table, key, search));
        return table.Seek(key, Direction::Backward, bound, position);
    });
}

Result FRSSET(FileNumber file, int key, Search search, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) -> std::optional<Record> {
        std::string set = Prefix(table, key, search);
        const auto record = table.Seek(key, Direction::Forward, set, position);
        // The seek stops at the first entry not before the value, which may belong to a later one:
        // looking for 5 among 3 and 7 finds 7. The position has moved there by then, so it is
        // cleared.
        if (!record || !position.entry.starts_with(set)) {
            position = {};
            return std::nullopt;
        }
        position.set = std::move(set);
        return record;
    });
}

Result NXTSET(FileNumber file, int key, Record& found) {
    return Read(file, key, found, [&](Table& table, Position& position) -> std::optional<Record> {
        // Works on a copy, so that at the end of the set the position stays on its last record.
        // While the set is empty, every entry begins with it, and this goes on like NXTREC.
        Position next = position;
        const auto record = table.Advance(key, Direction::Forward, next);
        if (!record || !next.entry.starts_with(next.set)) return std::nullopt;
        position = std::move(next);
        return record;
    });
}

Result EQLREC(FileNumber file, int key, Record record, Record& found) {
    // The position is not used, so a lookup does not disturb a pass through the same key.
    return Read(file, key, found,
                [&](Table& table, Position&) { return table.Lookup(key, Whole(table, record)); });
}

Result ADDREC(FileNumber file, std::span<std::byte> record) {
    return Write(file, [&](Table& table) {
        RequireStorable(table, record);
        return table.Add(record);
    });
}

Result RWTREC(FileNumber file, int key, Record record) {
    return Write(file, [&](Table& table) {
        RequireStorable(table, record);
        return table.Rewrite(key, record);
    });
}

Result DELREC(FileNumber file, int key, Record record) {
    return Write(file, [&](Table& table) { return table.Delete(key, Whole(table, record)); });
}

Result DELALL(FileNumber file) {
    return Write(file, [](Table& table) { return table.DeleteAll(); });
}

Result check_writable(bool reopen) {
    return Attempt([&] { Running().RequireWritable(reopen); });
}

// Each level needs exactly one commit_batch or rollback_batch. A commit that fails has ended its
// level as well, and a rollback after it would end the batch around it.
Result begin_batch() {
    return Attempt([] { Running().Batches().Begin(); });
}

Result describe_batch(const char* completed, const char* withdrawn) {
    // Neither pointer may be null, as strings are made from them; an empty string stands for no
    // words. Call this after begin_batch, since beginning the outermost batch clears the words.
    return Attempt([&] { Running().Batches().Describe({completed, withdrawn}); });
}

Result commit_batch() {
    return Attempt([] { Running().Batches().Commit(); });
}

Result rollback_batch() {
    return Attempt([] { Running().Batches().RollBack(); });
}

bool is_commit_unfinished() {
    return manager && manager->Batches().IsUnfinished();
}

bool was_commit_interrupted() {
    return manager && manager->Batches().WasInterrupted();
}

// This and was_commit_withdrawn are both false when the start could not tell what had become of
// the commit.
bool was_commit_completed() {
    return manager && manager->Batches().WasCompleted();
}

bool was_commit_withdrawn() {
    return manager && manager->Batches().WasWithdrawn();
}

const char* get_settled_description() {
    // The text belongs to the library: copy it before CLISAM or another INTISAM.
    return manager ? manager->Batches().SettledDescription().c_str() : "";
}

void clear_interrupted_commit() {
    if (manager) manager->Batches().ClearInterrupted();
}

int get_isam_err() {
    return static_cast<int>(lastFailure.result);
}

int get_uerr_cod() {
    return lastFailure.engineCode;
}

int get_sysiocod() {
    return lastFailure.systemError;
}

const char* get_failed_table() {
    // Points into lastFailure, so the next failure that is noted may overwrite it or move it.
    return lastFailure.table.c_str();
}

const char* get_failed_file() {
    return lastFailure.file.c_str();
}

}  // namespace hv::isam
