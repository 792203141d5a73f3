#include "core/db/tables/table_layer.h"

#include <cerrno>
#include <optional>

#include "core/db/tables/isam_library.h"
#include "core/db/tables/table.h"
#include "core/db/tables/table_definition.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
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

void SetDatabaseState(DatabaseState state, FileErrors errors) {
    Config().settings.databaseState = state;
    SaveSettingsFile(Config(), DataDirectory(), errors);
}

bool IsRefusal(int systemError) {
    return systemError == EACCES || systemError == EPERM || systemError == EROFS;
}

MessageFormat<'s', 's'> WriteFailureText(int systemError, const std::filesystem::path& file) {
    if (systemError == ELOOP) return Msg::LinkWriteRefused;
    if (systemError == EEXIST) return Msg::InTheWayWriteRefused;
    if (!IsRefusal(systemError)) return Msg::TableWriteDiskError;
    std::error_code error;
    return std::filesystem::is_directory(file, error) ? Msg::FolderWriteRefused : Msg::TableWriteRefused;
}

std::string EntryInTheWayReason(const std::filesystem::path& entry) {
    return MessageText(Msg::ReasonEntryInTheWay, DescribeEntry(entry));
}

namespace {

/// The file that the last failure concerned: the one named for a refusal, else the table's data file.
std::filesystem::path FailedFile() {
    std::filesystem::path file = Isam().get_failed_file();
    if (!file.empty()) return file;
    const std::string table = Isam().get_failed_table();
    if (table.empty() || table.find('.') != std::string::npos) return TableLayer().directory / table;
    return TableLayer().directory / (table + ".DAT");
}

/// What stands in the way at the name of a file of the table that failed: no read or write gets past it, and
/// it is no damage that a check could mend.
std::optional<std::filesystem::path> FailedTableEntryInTheWay() {
    const std::string table = Isam().get_failed_table();
    for (const TableKind kind : kTableKinds) {
        if (table != DefinitionOf(kind).name) continue;
        const auto entries = TableEntriesInTheWay(kind, TableLayer().directory);
        if (!entries.empty()) return entries.front().entry;
    }
    return std::nullopt;
}

[[noreturn]] void ReportRefusal(MessageFormat<'s', 's'> text, ErrorCode code) {
    ShowMessageText(Msg::TableErrorTitle,
                    MessageText(text, os::PathText(FailedFile()), SystemErrorReason(Isam().get_sysiocod())));
    RaiseError(AlreadyShown(code));
}

/// Has the next start check the database, and answers what it must be told of that. The settings, where the
/// mark is kept, may be on the disk that fails; the program writes them again as it ends.
std::string MarkForRecovery() {
    try {
        SetDatabaseState(DBSTATE_REBUILDING, FileErrors::Raise);
        return MessageText(Msg::RecoveryAhead);
    } catch (const THVError& error) {
        std::string why = error.PendingText();
        if (why.empty()) why = ErrorText(error.Code(), DataFile(kSettingsFile));
        return MessageText(Msg::RecoveryNotNoted, LayoutText{why});
    }
}

}  // namespace

void ReportTableError(ErrorCode code) {
    const tTableLayer& layer = TableLayer();
    const auto failure = static_cast<isam::Result>(Isam().get_isam_err());
    // What fails after that has one cause, which the user has been told of: the next start deals with it.
    if (failure != isam::Result::Unfinished && failure != isam::Result::Unsettled && RefuseWhileUnfinished())
        RaiseError(AlreadyShown(code));
    switch (failure) {
        case isam::Result::NotOpen:
        case isam::Result::Refused: InternalError();
        case isam::Result::DiskFull:
            ShowMessageText(Msg::DiskSpaceTitle,
                            MessageText(Msg::DatabaseDiskFull, os::PathText(layer.directory)));
            RaiseError(AlreadyShown(FILE_ERR_DISK_FULL));
        case isam::Result::Denied: ReportRefusal(WriteFailureText(Isam().get_sysiocod(), FailedFile()), code);
        default: break;
    }
    // A copy in the making is dropped after any failure, so nothing of it is left to complete.
    if (!layer.staging && failure == isam::Result::Unfinished) ReportRefusal(Msg::ChangeUnfinished, code);
    if (!layer.staging && failure == isam::Result::Unsettled) ReportRefusal(Msg::ChangeUnsettled, code);

    if (const auto entry = FailedTableEntryInTheWay()) {
        ShowMessageText(Msg::TableErrorTitle, MessageText(Msg::InTheWayWriteRefused, os::PathText(*entry),
                                                          EntryInTheWayReason(*entry)));
        RaiseError(AlreadyShown(code));
    }
    std::string text = FormatIsamError(code, FailedFile());
    // The box promises a check only once the mark for it is saved.
    if (!layer.staging && !layer.recoveryMode && failure != isam::Result::Locked)
        text += "\n\n" + MarkForRecovery();
    ShowMessageText(Msg::TableErrorTitle, text);
    RaiseError(AlreadyShown(code));
}

bool IsChangeUnfinished() {
    return IsIsamLibraryLoaded() && Isam().is_commit_unfinished();
}

bool RefuseWhileUnfinished() {
    if (!IsChangeUnfinished()) return false;
    ShowMessage(Msg::TableErrorTitle, Msg::RestartFirst);
    return true;
}

std::string FormatIsamError(ErrorCode code, const std::filesystem::path& path) {
    const int operation = (code & ~ERR_SHOWN) - ERR_CLASS_ISAM;
    // A system error is named only where one occurred.
    const int systemError = Isam().get_sysiocod();
    const std::string numbers =
        systemError == 0
            ? MessageText(Msg::TableErrorNumbersWithoutSystem, Isam().get_isam_err(), Isam().get_uerr_cod())
            : MessageText(Msg::TableErrorNumbers, Isam().get_isam_err(), Isam().get_uerr_cod(), systemError);
    std::string text = MessageText(Msg::TableNotOpened + operation, os::PathText(path), numbers);
    if (!TableLayer().recoveryMode || TableLayer().staging) return text;
    return text + "\n\n" + MessageText(Msg::RecoveryGivenUp);
}

}  // namespace hv
