#pragma once

#include "people/import/imp_file.h"

namespace hv {

/// The reader of comma-separated text. A comma between double quotes belongs to its field. The quotes
/// themselves never do, and one that is left open ends with its line.
class TCSVFile final : public TImpFile {
public:
    explicit TCSVFile(std::string text, TProgressDialog* progress = nullptr);

private:
    std::vector<std::string> SplitLine(std::string_view line) const override;
};

}  // namespace hv
