#include "platform/isam/engine/manager.h"

#include <limits>

namespace hv::isam {
namespace {

/// Counts on across restarts, so that a number left over from before one names no other table.
FileNumber NextFileNumber() {
    static FileNumber last = 0;
    last = last % std::numeric_limits<FileNumber>::max() + 1;
    return last;
}

/// True while the table is open or has changes in a batch.
bool IsInUse(const std::shared_ptr<Table>& table) {
    return table.use_count() > 1;
}

/// SQLite refuses a link on the way to a table that it is to open without following one. The user may reach
/// the data folder through links, so they are resolved once, here.
std::filesystem::path WithoutLinks(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(directory, error);
    return error ? std::filesystem::absolute(directory) : resolved;
}

/// Before any table of the directory is connected, or a commit that was cut short is settled.
std::filesystem::path WithoutEmptyJournals(std::filesystem::path directory) {
    RemoveEmptyJournals(directory);
    return directory;
}

}  // namespace

Position& OpenFile::PositionIn(int key) {
    if (key != kPhysicalOrder) table->IndexOf(key);
    return positions[key];
}

Manager::Manager(const std::filesystem::path& directory)
    : directory_(WithoutEmptyJournals(WithoutLinks(directory))), batch_(directory_) {}

FileNumber Manager::Open(const std::string& name, const FileDefinition& definition, Table::Mode mode) {
    std::shared_ptr<Table>& table = tables_[name];
    const bool reusable = table && mode != Table::Mode::Create &&
                          table->IsSalvaging() == (mode == Table::Mode::Salvage) &&
                          (IsInUse(table) || !table->HasChangedOnDisk());
    if (!reusable) {
        Disconnect(name);
        table = std::make_shared<Table>(TableFiles(directory_, name), definition, mode);
    }
    const FileNumber file = NextFileNumber();
    files_[file] = {table, std::vector<Position>(definition.indexes.size() + 1)};
    return file;
}

void Manager::Close(FileNumber file) {
    File(file);
    files_.erase(file);
}

OpenFile& Manager::File(FileNumber file) {
    const auto found = files_.find(file);
    if (found == files_.end()) throw Failure{.result = Result::NotOpen};
    return found->second;
}

void Manager::Reindex(const std::string& name, const FileDefinition& definition) {
    Disconnect(name);
    tables_[name] = std::make_shared<Table>(TableFiles(directory_, name), definition, Table::Mode::Reindex);
}

void Manager::Remove(const std::string& name) {
    Disconnect(name);
    TableFiles(directory_, name).RemoveAll();
}

void Manager::RequireWritable(bool reconnect) {
    for (auto& [name, table] : tables_) {
        if (!table || table->IsSalvaging() || !table->WriteRefusal()) continue;
        if (reconnect && !IsInUse(table)) {
            const FileDefinition& definition = table->Definition();
            table.reset();
            table = std::make_shared<Table>(TableFiles(directory_, name), definition, Table::Mode::Open);
        }
        if (auto refusal = table->WriteRefusal()) throw *std::move(refusal);
    }
}

void Manager::Disconnect(const std::string& name) {
    std::shared_ptr<Table>& table = tables_[name];
    if (IsInUse(table)) throw Failure{.result = Result::Refused, .table = name};
    table.reset();
}

}  // namespace hv::isam
