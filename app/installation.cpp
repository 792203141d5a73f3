/*
 * Checks the program directory at start-up and reads the version text from it. The checks run from
 * simple to costly: first the fixed names, then the templates of the printable reports, and last
 * the picture file, which has to be opened. The first failure shows its own message and raises an
 * error, so nothing after it is checked. A version file that can't be opened stops nothing, as a
 * text takes its place.
 */
#include "app/installation.h"

#include <algorithm>

#include "core/db/tables/isam_library.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "platform/kit/storage.h"
#include "platform/os/encoding.h"
#include "reports/report_registry.h"
#include "texts/shell.h"
#include "texts/startup.h"

namespace hv {
namespace {

constexpr const char* kRequiredFiles[] = {
    "version.dat", "daybtmp.dat", "strings.dat", "people", kIsamLibraryName,
};

constexpr std::size_t kMaxVersionLength = 63;

constexpr std::string_view kPictureFile = "DAYBTMP.DAT";

void RequireFile(std::string_view name) {
    if (FileExistsIn(ProgramDirectory(), name)) return;
    ShowMessageText(Msg::MissingFileTitle,
                    MessageText(Msg::MissingFile, name, os::PathText(ProgramDirectory())));
    // The user has just seen the message, so the error carries that fact along for whoever catches
    // it.
    RaiseError(AlreadyShown(FILE_ERR_MISSING));
}

/// Without them every button would be blank.
void RequireWholePictures() {
    // The file has passed the check for presence by now, so a failure here is reported as damage.
    const std::filesystem::path file = ProgramFile(kPictureFile);
    if (kit::UI_STORAGE(file).Error() == kit::StorageError::None) return;
    ShowMessageText(Msg::DamagedFileTitle, MessageText(Msg::DamagedProgramFile, file.filename().string(),
                                                       os::PathText(ProgramDirectory())));
    RaiseError(AlreadyShown(FILE_ERR_READ));
}

}  // namespace

void CheckRequiredFiles() {
    for (const char* name : kRequiredFiles) RequireFile(name);
    for (int index = 0; index < kReportCount; ++index) {
        const tReportDescriptor& report = GetReportDescriptor(static_cast<ReportId>(index));
        if (report.IsPrintable()) RequireFile(report.TemplateName());
    }
    RequireWholePictures();
}

std::string ReadVersionText() {
    THVFile file(ProgramFile("VERSION.DAT"), FileErrors::Quiet);
    std::string line = file.Open(FileMode::ReadThroughLink) ? file.ReadLine().value_or("") : "";
    // Without a line end the search answers npos, and the minimum cuts at the longest length
    // instead. "4.1\r" is cut at 3 and gives "4.1"; a line that begins with its line end becomes
    // empty and counts as unknown.
    line = line.substr(0, std::min(line.find_first_of("\r\n"), kMaxVersionLength));
    return line.empty() ? MessageText(Msg::UnknownVersion) : line;
}

}  // namespace hv
