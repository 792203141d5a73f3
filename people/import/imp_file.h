#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class TProgressDialog;

/// Why a reader does not accept a file.
struct tImportFault {
    enum class Kind : std::uint8_t {
        TooFewColumns,  ///< The file is empty, or its first line has no separator.
        BadCharacter,   ///< Something other than printable ASCII.
        UnevenLine,     ///< A line has more or fewer fields than the first.
    };

    Kind kind = Kind::TooFewColumns;
    int line = 1;
    int fields = 0;  ///< Of an uneven line.

    bool operator==(const tImportFault&) const = default;
};

/// Reads the text of an import file: one record on each line, and no header. A line ends at CR LF, LF, CR or
/// the end of the text. Lines and columns count from 1. Any bytes may be given, and it needs no window.
class TImpFile {
public:
    /// A longer field is cut.
    static constexpr std::size_t kMaxFieldLength = 4095;

    virtual ~TImpFile() = default;

    bool IsValid() const { return !fault_; }
    const std::optional<tImportFault>& Fault() const { return fault_; }

    int LineCount() const { return static_cast<int>(lineStarts_.size()); }
    /// The number of fields of the first line.
    int ColumnCount() const { return columnCount_; }

    /// 0 until the first `GoToLine`.
    int CurrentLine() const { return currentLine_; }
    /// Nothing changes if there is no such line.
    void GoToLine(int line);

    /// A field of the current line, without the blanks around it; empty if there is no such field. It is
    /// valid until the next `GoToLine`.
    std::string_view Field(int column) const;

protected:
    TImpFile(std::string text, char separator) : text_(std::move(text)), separator_(separator) {}

    /// For the constructor of a reader: finds the lines and judges them. `progress` may be null.
    void Scan(TProgressDialog* progress);

private:
    /// The fields of a line, at least one, with their blanks.
    virtual std::vector<std::string> SplitLine(std::string_view line) const = 0;

    std::string_view LineAt(std::size_t start) const;
    std::vector<std::string> FieldsOf(int line) const { return SplitLine(LineAt(lineStarts_[line - 1])); }
    bool IsAllowed(char character) const;
    void IndexLines(TProgressDialog* progress);
    void Validate(TProgressDialog* progress);

    std::string text_;
    char separator_;
    std::vector<std::size_t> lineStarts_;
    int columnCount_ = 0;
    std::optional<tImportFault> fault_;
    int currentLine_ = 0;
    std::vector<std::string> fields_;
};

}  // namespace hv
