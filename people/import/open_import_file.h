#pragma once

#include <filesystem>
#include <memory>

#include "people/import/imp_file.h"

namespace hv {

/// The reader that accepts the text. The comma reader is tried first for a file named "*.csv", and the tab
/// reader for any other. If both refuse, it is the one that found more columns, whose fault is the one to
/// mend.
std::unique_ptr<TImpFile> ChooseReader(std::string text, const std::filesystem::path& name,
                                       TProgressDialog* progress = nullptr);

/// Reads a file and gives its reader, at the first line. Null if the file cannot be read or is not
/// acceptable; the user has been told why.
std::unique_ptr<TImpFile> OpenImportFile(const std::filesystem::path& path);

}  // namespace hv
