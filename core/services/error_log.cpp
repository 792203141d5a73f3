/*
 * Keeps a text log across runs and starts again at its top once a run finds it past the limit. The
 * header stores the position after the end line, where the next run goes on. Each append
 * overwrites the run's last end line, writes it anew behind the text and updates the header last.
 */
#include "core/services/error_log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "core/services/hv_file.h"
#include "core/services/text_utils.h"

namespace hv {
namespace {

// The file begins with the position after its end line, as eight hexadecimal characters and a line end.
constexpr int kHeaderSize = 10;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBeginLine = "***** Begin Session : *****";
constexpr std::string_view kEndLine = "***** End Session *****\r\n";

/// A line ends at its first blank from this many characters on.
constexpr std::size_t kLineLength = 101;

std::filesystem::path logPath;
std::size_t writePosition = 0;

bool OpenForUpdate(THVFile& file) {
    std::error_code error;
    return file.Open(std::filesystem::exists(file.Path(), error) ? FileMode::Update : FileMode::Create);
}

std::size_t StoredPosition(THVFile& file, int sizeLimit) {
    const std::string header = file.Read(kHeaderSize).value_or("");
    const std::string_view digits = Trimmed(header);
    int position = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), position, 16).ptr;
    // An empty or overflowing number leaves the position at 0, below the header size, so a damaged
    // header sends writing back to the top.
    const bool usable =
        end == digits.data() + digits.size() && position >= kHeaderSize && position <= sizeLimit;
    return usable ? position : kHeaderSize;
}

std::string Header(std::size_t position) {
    std::array<char, 24> header{};
    std::snprintf(header.data(), header.size(), "%8zx\r\n", position);
    return header.data();
}

std::string BreakIntoLines(std::string_view text) {
    std::string lines;
    while (!text.empty()) {
        // A search that finds nothing gives npos, the largest value, and so loses to the text's
        // size. A blank that breaks a line begins the next one, while a run of line ends counts as
        // one.
        const std::size_t length =
            std::min({text.find_first_of(kLineEnd), text.find(' ', kLineLength), text.size()});
        lines.append(text.substr(0, length)).append(kLineEnd);
        text.remove_prefix(std::min(text.find_first_not_of(kLineEnd, length), text.size()));
    }
    return lines;
}

}  // namespace

bool OpenErrorLog(const std::filesystem::path& path, int sizeLimit) {
    logPath = path;
    writePosition = kHeaderSize;
    if (THVFile file(path, FileErrors::Quiet); file.Open(FileMode::Read))
        writePosition = StoredPosition(file, sizeLimit);
    return AppendErrorLog(kBeginLine);
}

bool AppendErrorLog(std::string_view text) {
    if (logPath.empty()) return true;
    THVFile file(logPath, FileErrors::Quiet);
    if (!OpenForUpdate(file)) return false;

    const std::string lines = BreakIntoLines(text);
    if (!file.Seek(static_cast<std::int64_t>(writePosition)) || !file.Write(lines) || !file.Write(kEndLine))
        return false;
    // Stops short of the end line, so that the next text replaces it. In a new log the begin line
    // takes bytes 10 to 38: this becomes 39, and the header gets 39 + 25 = 64, written as 40.
    writePosition += lines.size();
    return file.Seek(0) && file.Write(Header(writePosition + kEndLine.size())) && file.Close();
}

void CloseErrorLog() {
    logPath.clear();
}

}  // namespace hv
