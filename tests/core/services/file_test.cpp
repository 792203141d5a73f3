
#include <cstdlib>

#include "core/services/byte_stream.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "tests/support/core_fixture.h"
#include "tests/support/file_size_limit.h"
#include "texts/services.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::RaisedBy;
using test::ReadFile;
using test::WriteFile;
using FileTest = test::CoreFixture;

TEST_F(FileTest, StreamsAreBigEndianAndEndWhereTheirDataDo) {
    tByteWriter writer;
    writer.WriteInt16(-2);
    writer.WriteInt32(0x01020304);
    writer.WriteReal(-1.25F);
    writer.WriteDateTime(TDateTime::Empty());
    writer.WriteString("abc");
    writer.WriteBytes("x");
    EXPECT_EQ(writer.Bytes(),
              "\xFF\xFE\x01\x02\x03\x04\xFF\xFF\xFF\xFF\xFE\x82\x87\xC0\x7F\xFF\x05\x9F"
              "abc\0x"s);

    tByteReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadReal(), -1.25F);
    EXPECT_EQ(reader.ReadDateTime(), TDateTime::Empty());
    EXPECT_EQ(reader.ReadString(2), "ab");
    EXPECT_EQ(RaisedBy([&] { reader.ReadInt16(); }), FILE_ERR_READ);
    EXPECT_EQ(RaisedBy([&] { reader.ReadString(); }), FILE_ERR_READ);
}

TEST_F(FileTest, ChecksumIsNotInvertedAndKeepsThePosition) {
    THVFile file(temp / "sum");
    file.Open(FileMode::Create);
    file.Write("....abc");
    file.WriteCRC(0, 4);
    EXPECT_EQ(file.Tell(), 7);
    EXPECT_EQ(ReadFile(file.Path()),
              "\xCA\xDB\xBE\x3D"
              "abc");
}

TEST_F(FileTest, ReadsLines) {
    WriteFile(temp / "lines", "ab\ncd\r" + std::string(5000, 'e'));
    THVFile file(temp / "lines");
    file.Open(FileMode::Read);
    EXPECT_EQ(file.ReadLine(), "ab\n");
    EXPECT_EQ(file.ReadLine(), "cd");
    EXPECT_EQ(file.ReadLine(), std::string(5000, 'e'));
    EXPECT_EQ(file.ReadLine(), std::nullopt);
}

TEST_F(FileTest, FailuresAreShownRaisedOrReturned) {
    EXPECT_EQ(RaisedBy([&] { THVFile(temp / "none").Open(FileMode::Read); }), AlreadyShown(FILE_ERR_OPEN));
    ASSERT_EQ(prompter.boxes.size(), 1U);
    EXPECT_TRUE(prompter.boxes[0].body.ends_with((temp / "none").native()));

    WriteFile(temp / "short", "abc");
    THVFile quiet(temp / "short", FileErrors::Quiet);
    quiet.Open(FileMode::Read);
    EXPECT_FALSE(quiet.Read(4));
    EXPECT_EQ(quiet.LastError(), FILE_ERR_READ);
    EXPECT_EQ(prompter.boxes.size(), 1U);
}

TEST_F(FileTest, AReplacementThatFailsLeavesTheEarlierFile) {
    const fs::path target = DataFile("kept");
    WriteFile(target, "earlier");
    const auto replace = [&](const std::string& bytes) {
        THVFile file(target, FileErrors::Raise);
        file.Open(FileMode::Replace);
        file.Write(bytes);
        file.Commit();
    };

    const ErrorCode error = RaisedBy([&] {
        const test::FileSizeLimit limit(100);
        replace(std::string(200, 'x'));
    });

    EXPECT_EQ(error, FILE_ERR_DISK_FULL);
    EXPECT_EQ(ReadFile(target), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(DataDirectory()), {}), 1);
    replace("later");
    EXPECT_EQ(ReadFile(target), "later");
}

TEST_F(FileTest, StartDeletesTemporaryFilesAndIgnoresCase) {
    WriteFile(WorkDirectory() / "TMP1.$$$", "x");
    WriteFile(WorkDirectory() / "Mixed.Rqt", "x");
    SetProgramDirectory(fs::path(ProgramDirectory()));
    EXPECT_FALSE(FileExistsIn(WorkDirectory(), "TMP1.$$$"));
    EXPECT_TRUE(FileExistsIn(ProgramDirectory(), "MIXED.RQT"));
    EXPECT_THROW(SetProgramDirectory(temp / "none"), FatalError);
}

TEST_F(FileTest, TheEnvironmentChoosesTheDataDirectoryIfItCan) {
    setenv("HVFILES", (temp / "chosen").c_str(), 1);
    InitDataDirectory("sample");
    EXPECT_EQ(DataDirectory(), temp / "chosen");

    WriteFile(temp / "plain", "");
    setenv("HVFILES", (temp / "plain").c_str(), 1);
    InitDataDirectory();
    EXPECT_EQ(DataDirectory(), ProgramDirectory() / "HVFILES");
    EXPECT_TRUE(fs::is_directory(DataDirectory()));
    unsetenv("HVFILES");
}

TEST_F(FileTest, CopyDirectoryReportsAFileThatItCouldNotCopy) {
    WriteFile(DataFile("A.DAT"), "a");
    WriteFile(DataFile(".lock"), "");
    EXPECT_TRUE(CopyDirectory(DataDirectory(), temp / "copy"));
    EXPECT_EQ(ReadFile(temp / "copy/A.DAT"), "a");
    EXPECT_FALSE(fs::exists(temp / "copy/.lock"));

    fs::create_directories(temp / "blocked/A.DAT");
    EXPECT_FALSE(CopyDirectory(DataDirectory(), temp / "blocked"));
}

}  // namespace
}  // namespace hv
