#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hv::test {

/// The text of each page of a PDF file, in UTF-8: a line for each row, with one blank between its words.
/// No pages if the file cannot be read.
std::vector<std::string> PdfPages(const std::filesystem::path& file);

}  // namespace hv::test
