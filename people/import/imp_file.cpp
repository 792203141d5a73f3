/*
 * Scans an import file's text in two passes: the first records where lines start and checks their
 * characters, the second compares each line's field count with the first line's. The first fault
 * found ends the checking and is the one kept. After that, GoToLine splits one line and Field
 * reads from it.
 */
#include "people/import/imp_file.h"

#include <algorithm>

#include "core/services/messages.h"
#include "core/services/progress.h"
#include "core/services/text_utils.h"
#include "texts/import.h"
#include "texts/shell.h"

namespace hv {
namespace {

using Kind = tImportFault::Kind;

constexpr int kFewestColumns = 2;

void StartProgress(TProgressDialog* progress, MessageId body, std::int64_t total) {
    if (!progress) return;
    progress->Init(Msg::ImportTitle, MessageText(body), Cancellable::No);
    progress->Start(total);
}

}  // namespace

// It must run from the derived constructor, because SplitLine is pure virtual in the base. An
// empty text has a column count of 0 and so is reported as having too few columns.
void TImpFile::Scan(TProgressDialog* progress) {
    IndexLines(progress);
    if (LineCount() > 0) columnCount_ = static_cast<int>(FieldsOf(1).size());
    if (IsValid() && columnCount_ < kFewestColumns) fault_ = {Kind::TooFewColumns};
    if (IsValid()) Validate(progress);
    if (progress) progress->End();
}

void TImpFile::IndexLines(TProgressDialog* progress) {
    StartProgress(progress, Msg::ImportProgress, std::ssize(text_));
    for (std::size_t start = 0; start < text_.size() && IsValid();) {
        lineStarts_.push_back(start);
        const std::string_view line = LineAt(start);
        if (!std::ranges::all_of(line, [this](char character) { return IsAllowed(character); }))
            fault_ = {Kind::BadCharacter, LineCount()};
        start += line.size();
        // In the text a, CR, LF, b the next line starts at 3. At the end of the text the step goes
        // one past it, hence the limit on the progress below.
        start += text_.compare(start, 2, "\r\n") == 0 ? 2 : 1;
        if (progress) progress->Step(static_cast<std::int64_t>(std::min(start, text_.size())));
    }
}

void TImpFile::Validate(TProgressDialog* progress) {
    StartProgress(progress, Msg::ImportChecking, LineCount());
    for (int line = 1; line <= LineCount() && IsValid(); ++line) {
        const int fields = static_cast<int>(FieldsOf(line).size());
        if (fields != columnCount_) fault_ = {Kind::UnevenLine, line, fields};
        if (progress) progress->Advance();
    }
}

std::string_view TImpFile::LineAt(std::size_t start) const {
    const std::string_view rest = std::string_view(text_).substr(start);
    return rest.substr(0, rest.find_first_of("\r\n"));
}

bool TImpFile::IsAllowed(char character) const {
    return (character >= ' ' && character <= '~') || character == separator_;
}

void TImpFile::GoToLine(int line) {
    if (line < 1 || line > LineCount()) return;
    currentLine_ = line;
    fields_ = FieldsOf(line);
}

std::string_view TImpFile::Field(int column) const {
    if (column < 1 || column > std::ssize(fields_)) return {};
    // Leading blanks go first, so that they do not use up the length allowed.
    return Trimmed(SkipBlanks(fields_[column - 1]).substr(0, kMaxFieldLength));
}

}  // namespace hv
