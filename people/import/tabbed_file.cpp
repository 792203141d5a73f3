/*
 * Splits each line of a file at its tabs.
 */
#include "people/import/tabbed_file.h"

namespace hv {

TTabbedFile::TTabbedFile(std::string text, TProgressDialog* progress) : TImpFile(std::move(text), '\t') {
    // Called here because a base constructor could not yet reach this class's SplitLine.
    Scan(progress);
}

std::vector<std::string> TTabbedFile::SplitLine(std::string_view line) const {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        // Empty fields are kept: two tabs in a row give one, and an empty line gives a single
        // empty field.
        fields.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace hv
