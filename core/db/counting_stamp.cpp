#include "core/db/counting_stamp.h"

#include "core/services/byte_stream.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"

namespace hv {
namespace {

std::string PresentStamp() {
    tByteWriter stamp;
    stamp.WriteInt16(Config().settings.weekStartDay);
    stamp.WriteInt16(Config().prefs.countByEndDay);
    stamp.WriteInt16(Config().settings.autoBreaksOn);
    return stamp.Bytes();
}

}  // namespace

bool IsCountingStampCurrent() {
    THVFile file(DataDirectory() / kCountingStampFile, FileErrors::Quiet);
    return file.Open(FileMode::Read) && file.ReadRest() == PresentStamp();
}

void SaveCountingStamp(const std::filesystem::path& directory) {
    THVFile file(directory / kCountingStampFile, FileErrors::Quiet);
    if (file.Open(FileMode::Replace) && file.Write(PresentStamp()) && file.Commit()) return;
    // The earlier stamp would pass again if the settings changed back.
    file.Delete();
}

}  // namespace hv
