#include "reports/generator/rep_notes.h"

#include <algorithm>

#include "core/db/tables/notes_table.h"
#include "reports/richtext/rtf_window.h"

namespace hv {
namespace {

/// Notes are measured in this font, which is wider than any that a template sets them in.
constexpr int kMeasuringFont = 1;

/// Wider paper does not make the report's body wider.
constexpr int kWidestLine = kReportBodyWidth * 6 / 5;

/// Breaks a text into lines at its blanks, and within a word only if that fills a line by itself.
class NoteWrapper {
public:
    explicit NoteWrapper(TRTFWindow& device) : device_(device) { device_.SelectFont(kMeasuringFont); }

    /// The rich text: a paragraph for each line.
    std::string Wrap(std::string_view note) {
        while (!note.empty()) {
            if (note.front() == '\n') EndLine();
            if (note.front() == ' ')
                AddBlank(WordAt(note.substr(std::min(note.find_first_not_of(' '), note.size()))));
            const std::string_view word = WordAt(note);
            if (!word.empty()) AddWord(word);
            note.remove_prefix(std::max<std::size_t>(word.size(), 1));
        }
        EndLine();
        return text_;
    }

private:
    static std::string_view WordAt(std::string_view text) {
        return text.substr(0, text.find_first_of(" \n"));
    }

    bool Fills(const std::string& text) const {
        return device_.TextWidth(text) >= std::min(device_.LineWidth(), kWidestLine);
    }

    void AddBlank(std::string_view nextWord) {
        if (!nextWord.empty() && !line_.empty() && Fills(line_ + std::string(nextWord)))
            EndLine();
        else
            line_ += ' ';
    }

    void AddWord(std::string_view word) {
        if (!Fills(line_ + std::string(word))) {
            line_ += word;
            return;
        }
        for (const char character : word) {
            if (Fills(line_)) EndLine();
            line_ += character;
        }
    }

    void EndLine() {
        text_ += EscapeText(line_) + "\\par\n";
        line_.clear();
    }

    TRTFWindow& device_;
    std::string line_;
    std::string text_;
};

}  // namespace

MessageResult TRepNotes::Generate(TReportTemplate& source) {
    const TParagraph record = source.ReadParagraph();
    const TOpen<TDNotes> notes;
    return ForEachPerson([&] {
        note_ = notes.Get({name_.personId}).value_or(TNotesData{}).text;
        std::erase(note_, '\r');
        std::ranges::replace(note_, '\t', ' ');  // A tab has no width to measure.
        WriteParagraph(record);
    });
}

std::string TRepNotes::FieldValue(Field field) {
    return field == Field::NotesNote ? NoteWrapper(Device()).Wrap(note_) : TReport::FieldValue(field);
}

}  // namespace hv
