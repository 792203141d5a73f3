#include "core/db/backup/backup_format.h"
#include "core/db/consistency_check.h"
#include "core/db/store.h"
#include "core/db/tables/tables.h"
#include "core/services/byte_stream.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/report_steps.h"
#include "tests/support/whole_database.h"

namespace hv::test {
namespace {

/// The records of a backup without its frame, and the work that they go through afterwards: many times as
/// many inputs a second as with whole files. An input is a version, a report, and records that each follow
/// the number of their table.
class BackupRecordsTarget : public FuzzTarget, DatabaseEnvironment {
public:
    BackupRecordsTarget() {
        FillEveryTable();
        TOpen<TDNotes>().DeleteAll();
        prompter.otherwise = [](const MessageBox& box) { return box.buttons.front().result; };
    }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        AddNotes(1, "Two\r\nlines");
        for (std::size_t number = 0; number < kTableKinds.size(); ++number) {
            tByteWriter seed;
            seed.WriteBytes(
                std::string{DB_CURRENT_VERSION, static_cast<char>(number), static_cast<char>(number)});
            const auto table = CreateTable(kTableKinds[number]);
            table->Open();
            table->Last();
            table->PackRecord(seed);
            seeds.push_back(seed.Bytes());
        }
        TOpen<TDNotes>().DeleteAll();
        return seeds;
    }

    bool Run(std::string_view input) override {
        const tBackupFormat format{TakeChoice(input, DB_CURRENT_VERSION + 1), kBackupRevision};
        const auto report = static_cast<ReportId>(TakeChoice(input, kReportCount));
        const TBatch neverCommitted;
        if (!SucceedsOrExplains(prompter, [&] { AddRecords(input, format); })) return false;

        Store().Load();
        TDHours().RebuildFromShifts();
        TDPersHrs().RebuildAll(nullptr);
        WriteReport(report, temp / "report");
        CheckDatabase();
        notes.TakeCodes();
        return true;
    }

private:
    static void AddRecords(std::string_view input, const tBackupFormat& format) {
        while (!input.empty()) {
            const auto table = CreateTable(kTableKinds[TakeChoice(input, kTableKinds.size())]);
            table->Open();
            tByteReader block(input);
            table->RestoreRecord(block, format);
            input.remove_prefix(input.size() - block.Remaining());
        }
    }
};

const bool registered = RegisterFuzzTarget<BackupRecordsTarget>("backup_records");

}  // namespace
}  // namespace hv::test
