/*
 * Reads a text file whole and finds out whether commas or tabs separate its columns, by letting a
 * reader for each judge the same text. The second reader is built only if the first refuses. The
 * reader that is chosen also explains a refusal, so its line and column counts match the message.
 */
#include "people/import/open_import_file.h"

#include "core/services/error.h"
#include "core/services/hv_file.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "core/services/text_utils.h"
#include "people/import/csv_file.h"
#include "people/import/tabbed_file.h"
#include "platform/os/encoding.h"
#include "texts/import.h"

namespace hv {
namespace {

/// Both readers may hold the text and its lines at once.
constexpr int kMemoryPerFileByte = 3;

std::string ShownName(const std::filesystem::path& path) {
    return os::PathText(path.filename());
}

std::unique_ptr<TImpFile> MakeReader(bool commas, std::string text, TProgressDialog* progress) {
    if (commas) return std::make_unique<TCSVFile>(std::move(text), progress);
    return std::make_unique<TTabbedFile>(std::move(text), progress);
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    THVFile file(path, FileErrors::Quiet);
    if (!file.Open(FileMode::ReadThroughLink)) {
        ShowMessageText(Msg::ImportOpenTitle, MessageText(Msg::ImportOpenFailed, ShownName(path)));
        return std::nullopt;
    }
    // Counted in units of 1024 bytes, before the text is read: a file of 1,048,576 bytes asks for
    // 3072.
    if (!CheckFreeMemory(file.Length() * kMemoryPerFileByte / 1024)) return std::nullopt;
    std::optional<std::string> text = file.ReadRest();
    if (!text) ShowMessage(Msg::ImportProblemTitle, Msg::ImportReadFailed);
    return text;
}

/// Only for a file that was refused.
std::string FaultText(const TImpFile& reader) {
    const std::optional<tImportFault>& found = reader.Fault();
    if (!found) InternalError();
    const tImportFault& fault = *found;
    switch (fault.kind) {
        case tImportFault::Kind::BadCharacter: return MessageText(Msg::ImportBadCharacter, fault.line);
        case tImportFault::Kind::UnevenLine:
            return MessageText(Msg::ImportUnevenLine, reader.ColumnCount(), fault.line, fault.fields);
        // A file without lines can come under this kind too; the line count below tells the two
        // cases apart.
        case tImportFault::Kind::TooFewColumns: break;
    }
    return MessageText(reader.LineCount() == 0 ? Msg::ImportFileEmpty : Msg::ImportTooFewColumns);
}

}  // namespace

std::unique_ptr<TImpFile> ChooseReader(std::string text, const std::filesystem::path& name,
                                       TProgressDialog* progress) {
    // Letter case does not matter, so ".CSV" counts as well. The ending only settles which reader
    // goes first.
    const bool commasFirst = EqualIgnoringCase(name.extension().native(), ".csv");
    // This reader gets a copy, because the text is needed again if it refuses.
    std::unique_ptr<TImpFile> first = MakeReader(commasFirst, text, progress);
    if (first->IsValid()) return first;
    std::unique_ptr<TImpFile> second = MakeReader(!commasFirst, std::move(text), progress);
    // If both refuse, a tie keeps the reader that suits the file's ending. For a "*.csv" file
    // where commas give 1 column and tabs give 6, the tab reader is returned and its fault is the
    // one shown.
    if (second->IsValid() || second->ColumnCount() > first->ColumnCount()) return second;
    return first;
}

std::unique_ptr<TImpFile> OpenImportFile(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadText(path);
    if (!text) return nullptr;

    TProgressDialog progress;
    std::unique_ptr<TImpFile> reader = ChooseReader(std::move(*text), path, &progress);
    if (!reader->IsValid()) {
        ShowMessageText(Msg::ImportProblemTitle,
                        MessageText(Msg::ImportFileRefused, ShownName(path), FaultText(*reader)));
        return nullptr;
    }
    reader->GoToLine(1);
    return reader;
}

}  // namespace hv
