#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/services/hv_file.h"
#include "reports/generator/field.h"

namespace hv {

/// A stretch of a template's text, and the keyword that follows it, if any.
struct tTemplatePiece {
    std::string text;
    std::optional<Field> field;
};

/// What a report writes for one record, or for the head or tail of a group of them.
using TParagraph = std::vector<tTemplatePiece>;

/// A template file: paragraphs of rich text with keywords, parted by lines that begin with '#'.
/// resources/templates/README.md describes it. File errors are shown and raised.
class TReportTemplate {
public:
    explicit TReportTemplate(const std::filesystem::path& path);

    /// The next paragraph. It is a read error if there is none, or if it has more than 25 lines or a keyword
    /// that does not exist.
    TParagraph ReadParagraph();

private:
    THVFile file_;
    std::string unread_;
};

}  // namespace hv
