/*
 * Splits comma-separated lines into fields by tracking whether a quote is open.
 */
#include "people/import/csv_file.h"

namespace hv {

TCSVFile::TCSVFile(std::string text, TProgressDialog* progress) : TImpFile(std::move(text), ',') {
    Scan(progress);
}

std::vector<std::string> TCSVFile::SplitLine(std::string_view line) const {
    // Starting with one field makes an empty line one empty field. The line "a,b",c gives a,b and
    // c.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char character : line) {
        if (character == '"')
            quoted = !quoted;
        else if (character == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

}  // namespace hv
