#include "core/db/tables/table_layer.h"

#include <cerrno>

#include "core/db/tables/isam_library.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "platform/os/encoding.h"
#include "texts/database.h"
#include "texts/services.h"

namespace hv {

tTableLayer& TableLayer() {
    static tTableLayer layer;
    return layer;
}

void StartRecordManager(const std::filesystem::path& directory) {
    LoadIsamLibrary();
    SetTableErrorFormatter(FormatIsamError);
    EndRecordManager();
    TableLayer().directory = directory;
    if (Isam().INTISAM(directory.c_str()) == isam::Result::Ok) return;
    if (Isam().get_sysiocod() == ENOMEM) RaiseError(ERR_OUT_OF_MEMORY);
    ReportTableError(ISAM_ERR_OPEN);
}

void EndRecordManager() {
    if (IsIsamLibraryLoaded()) Isam().CLISAM();
    TableLayer().directory.clear();
}

void SetDatabaseState(DatabaseState state) {
    Config().settings.databaseState = state;
    SaveSettingsFile(Config());
}

void ReportTableError(ErrorCode code) {
    const tTableLayer& layer = TableLayer();
    const auto failure = static_cast<isam::Result>(Isam().get_isam_err());
    if (failure == isam::Result::NotOpen || failure == isam::Result::Refused) InternalError();
    if (failure == isam::Result::DiskFull) {
        ShowMessageText(Msg::DiskSpaceTitle,
                        MessageText(Msg::DatabaseDiskFull, os::PathText(layer.directory)));
        RaiseError(AlreadyShown(FILE_ERR_DISK_FULL));
    }

    const std::string text = FormatIsamError(code, layer.directory / Isam().get_failed_table());
    if (!layer.staging && !layer.recoveryMode && failure != isam::Result::Locked)
        SetDatabaseState(DBSTATE_REBUILDING);
    ShowMessageText(Msg::TableErrorTitle, text);
    RaiseError(AlreadyShown(code));
}

std::string FormatIsamError(ErrorCode code, const std::filesystem::path& path) {
    const int operation = (code & ~ERR_SHOWN) - ERR_CLASS_ISAM;
    std::string text = MessageText(Msg::TableNotOpened + operation, os::PathText(path), Isam().get_isam_err(),
                                   Isam().get_uerr_cod(), Isam().get_sysiocod());
    if (TableLayer().staging) return text;
    return text + "\n\n" + MessageText(TableLayer().recoveryMode ? Msg::RecoveryGivenUp : Msg::RecoveryAhead);
}

}  // namespace hv
