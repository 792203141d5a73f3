#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/isam/engine/batch.h"
#include "platform/isam/engine/table.h"

namespace hv::isam {

/// What a file number stands for.
struct OpenFile {
    std::shared_ptr<Table> table;
    std::vector<Position> positions;  ///< By key number.

    Position& PositionIn(int key);
};

/// The running record manager: the tables of one directory, which stay connected from one use to the next.
class Manager {
public:
    explicit Manager(const std::filesystem::path& directory);

    FileNumber Open(const std::string& name, const FileDefinition& definition, Table::Mode mode);
    void Close(FileNumber file);
    OpenFile& File(FileNumber file);
    void Reindex(const std::string& name, const FileDefinition& definition);
    void Remove(const std::string& name);
    /// Throws why the first table that has been connected cannot be written, if one cannot. With `reconnect`,
    /// each that could only be opened for reading is first connected again, unless it is in use.
    void RequireWritable(bool reconnect);

    Batch& Batches() { return batch_; }

private:
    void Disconnect(const std::string& name);

    std::filesystem::path directory_;
    std::map<std::string, std::shared_ptr<Table>> tables_;
    std::map<FileNumber, OpenFile> files_;
    Batch batch_;
};

}  // namespace hv::isam
