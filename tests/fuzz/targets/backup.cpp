/*
 * Feeds whole backup files to the restore and checks both outcomes. A refused file must leave the
 * database and configuration as last remembered, while an accepted one must survive a restart and
 * a new backup. The remembered state carries over from one input to the next, so it is renewed
 * after each accepted restore.
 */
#include "core/db/backup/backup_format.h"
#include "core/db/tables/tables.h"
#include "core/services/byte_stream.h"
#include "core/services/hv_file.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/whole_database.h"

namespace hv::test {
namespace {

std::string WithRightChecksum(std::string_view file) {
    // Changed bytes would nearly always fail the checksum and get no further, so it is computed
    // anew over all that follows it. Other layouts pass through as they are.
    if (LayoutOfBackup(file) != BackupLayout::Current) return std::string(file);
    file.remove_prefix(kBackupChecksumBytes);
    tByteWriter mended;
    mended.WriteInt32(static_cast<std::int32_t>(UpdateCRC(file, kCRCStart)));
    mended.WriteBytes(file);
    return mended.Bytes();
}

/// The user's restore of a whole file.
class BackupTarget : public FuzzTarget, DatabaseEnvironment {
public:
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{OwnBackup()};
        FillEveryTable();
        TOpen<TDNotes> table;
        table.First();
        table.Delete();  // The long ones, in which most changes would be wasted.
        seeds.push_back(OwnBackup());

        // Of a backup in the older layout less is known, so that more of its changes reach the tables.
        seeds.push_back(seeds.back().substr(kBackupChecksumBytes));
        // Cutting off the checksum moved everything forward by its size. As many zero bytes, put
        // in at the shifted directoryOffset, bring what follows back to its old position.
        seeds.back().insert(tBackupHeader().directoryOffset - kBackupChecksumBytes, kBackupChecksumBytes,
                            '\0');
        Remember();
        return seeds;
    }

    bool Run(std::string_view input) override {
        // Run may come without a call of Seeds, and then there is no state yet to compare with.
        if (data_.empty()) Remember();
        WriteFile(temp / "input.HVB", WithRightChecksum(input));
        prompter.boxes.clear();
        const bool restored = RestoreFrom(temp / "input.HVB", prompter);
        // The environment outlives the input, so its notes would pile up.
        notes.queue.clear();
        notes.delivered.clear();
        restored ? ExpectUsable() : ExpectUntouched();
        return restored;
    }

private:
    std::string OwnBackup() {
        EXPECT_TRUE(BackUp(temp / "own.HVB"));
        return ReadFile(temp / "own.HVB");
    }

    void Remember() {
        data_ = TakeSnapshot();
        config_ = Config();
    }

    void ExpectUntouched() {
        ASSERT_FALSE(prompter.boxes.empty());
        EXPECT_EQ(prompter.boxes.back().buttons.size(), 1U) << "the last box tells, and does not ask";
        for (const MessageBox& box : prompter.boxes)
            EXPECT_EQ(box.body.find(".cpp"), std::string::npos) << box.body;
        EXPECT_TRUE(DatabaseIs(data_));
        EXPECT_TRUE(Config().settings == config_.settings && Config().prefs == config_.prefs);
    }

    void ExpectUsable() {
        // The restored data is now the state that the restart must reproduce, without showing a
        // box.
        Remember();
        prompter.boxes.clear();
        Restart();
        EXPECT_TRUE(prompter.boxes.empty());
        EXPECT_TRUE(DatabaseIs(data_));
        OwnBackup();
        // Taken again after the backup, as the baseline for the next input.
        Remember();
    }

    Snapshot data_;
    TConfig config_;
};

const bool registered = RegisterFuzzTarget<BackupTarget>("backup");

}  // namespace
}  // namespace hv::test
