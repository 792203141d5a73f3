#pragma once

#include "people/import/imp_file.h"

namespace hv {

/// The reader of tab-separated text. Quotes and commas are characters like any other.
class TTabbedFile final : public TImpFile {
public:
    explicit TTabbedFile(std::string text, TProgressDialog* progress = nullptr);

private:
    std::vector<std::string> SplitLine(std::string_view line) const override;
};

}  // namespace hv
