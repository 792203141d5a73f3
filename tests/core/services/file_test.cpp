/*
 * Exercises the byte streams, THVFile and the handling of the program's directories, mostly by
 * what is left on disk afterwards. Replacing a file writes a draft beside it from Open on, and
 * Commit puts the draft at the target's name; a failure must leave the earlier file and no draft.
 * Modes without ThroughLink refuse anything at the name that is not a plain file of the user's
 * own. Failures come from a size limit, from things planted at a name, or from system calls made
 * to fail in a child process that runs the disabled test.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include "core/db/database.h"
#include "core/services/byte_stream.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "platform/os/files.h"
#include "tests/support/core_fixture.h"
#include "tests/support/fault_injection.h"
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
    // The real goes out as two 32-bit integers, -1 for the whole part and -25000000 for the
    // fraction in hundred-millionths. The empty time is day 32767, minute 1439. The s suffix keeps
    // the zero byte inside the literal from ending it.
    EXPECT_EQ(writer.Bytes(),
              "\xFF\xFE\x01\x02\x03\x04\xFF\xFF\xFF\xFF\xFE\x82\x87\xC0\x7F\xFF\x05\x9F"
              "abc\0x"s);

    tByteReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadReal(), -1.25F);
    EXPECT_EQ(reader.ReadDateTime(), TDateTime::Empty());
    // The limit shortens the result, but the whole string and its zero byte are passed over. That
    // leaves a single byte, so the next ReadInt16 has to fail; had reading stopped after "ab",
    // three bytes would remain and it would succeed.
    EXPECT_EQ(reader.ReadString(2), "ab");
    EXPECT_EQ(RaisedBy([&] { reader.ReadInt16(); }), FILE_ERR_READ);
    // An x with no zero byte after it is an error, not a string that ends with the data.
    EXPECT_EQ(RaisedBy([&] { reader.ReadString(); }), FILE_ERR_READ);
}

TEST_F(FileTest, ChecksumIsNotInvertedAndKeepsThePosition) {
    THVFile file(temp / "sum");
    file.Open(FileMode::Create);
    // The four dots hold the place of the checksum.
    file.Write("....abc");
    // Sums what lies from offset 4 to the end and stores the result at offset 0. The usual CRC-32
    // of "abc" is 352441C2; leaving out the final inversion gives CADBBE3D. The position must
    // return to 7, the end, or a later write would land in the wrong place.
    file.WriteCRC(0, 4);
    EXPECT_EQ(file.Tell(), 7);
    EXPECT_EQ(ReadFile(file.Path()),
              "\xCA\xDB\xBE\x3D"
              "abc");
}

TEST_F(FileTest, ReadsLines) {
    // One line end of each kind, then a long last line with none. The newline is handed back with
    // its line, the carriage return is not, and nullopt rather than an empty string marks the end.
    WriteFile(temp / "lines", "ab\ncd\r" + std::string(5000, 'e'));
    THVFile file(temp / "lines");
    file.Open(FileMode::Read);
    EXPECT_EQ(file.ReadLine(), "ab\n");
    EXPECT_EQ(file.ReadLine(), "cd");
    EXPECT_EQ(file.ReadLine(), std::string(5000, 'e'));
    EXPECT_EQ(file.ReadLine(), std::nullopt);
}

TEST_F(FileTest, FailuresAreShownRaisedOrReturned) {
    // By default a failure is shown in a box and then raised with a code that says so, which keeps
    // a handler further up from reporting it twice.
    EXPECT_EQ(RaisedBy([&] { THVFile(temp / "none").Open(FileMode::Read); }), AlreadyShown(FILE_ERR_OPEN));
    ASSERT_EQ(prompter.boxes.size(), 1U);
    EXPECT_TRUE(prompter.boxes[0].body.ends_with((temp / "none").native()));

    WriteFile(temp / "short", "abc");
    THVFile quiet(temp / "short", FileErrors::Quiet);
    quiet.Open(FileMode::Read);
    EXPECT_FALSE(quiet.Read(4));
    EXPECT_EQ(quiet.LastError(), FILE_ERR_READ);
    // Still the one box from before: a quiet file tells its caller through the return value and
    // LastError alone.
    EXPECT_EQ(prompter.boxes.size(), 1U);
}

TEST_F(FileTest, AReplacementThatFailsLeavesTheEarlierFile) {
    const fs::path target = DataFile("kept");
    WriteFile(target, "earlier");
    // If Write or Commit raises, the file object goes out of scope without a commit, and the
    // target must be as it was.
    const auto replace = [&](const std::string& bytes) {
        THVFile file(target, FileErrors::Raise);
        file.Open(FileMode::Replace);
        file.Write(bytes);
        file.Commit();
    };

    const ErrorCode error = RaisedBy([&] {
        // The limit ends with the lambda, so it does not affect the checks that follow. Reaching
        // it is reported like a full disk.
        const test::FileSizeLimit limit(100);
        replace(std::string(200, 'x'));
    });

    EXPECT_EQ(error, FILE_ERR_DISK_FULL);
    EXPECT_EQ(ReadFile(target), "earlier");
    // Just the target is in the folder, so the draft was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(DataDirectory()), {}), 1);

    THVFile quiet(target, FileErrors::Quiet);
    quiet.Open(FileMode::Replace);
    // Written before the limit is set, the bytes can still wait in a buffer; it is Close that has
    // to push them out and notice the failure.
    quiet.Write(std::string(200, 'x'));
    {
        const test::FileSizeLimit limit(100);
        EXPECT_FALSE(quiet.Close());
    }
    // A draft whose close failed must not be put in place afterwards.
    EXPECT_FALSE(quiet.Commit());
    EXPECT_EQ(std::distance(fs::directory_iterator(DataDirectory()), {}), 1);
    replace("later");
    EXPECT_EQ(ReadFile(target), "later");
}

/// The names of the plain files, and apart from them the links, in a folder.
std::set<std::string> FilesIn(const fs::path& folder, fs::file_type type = fs::file_type::regular) {
    std::set<std::string> names;
    // symlink_status does not follow links, so a link to a plain file is listed as a link and not
    // as a file.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.symlink_status().type() == type) names.insert(entry.path().filename());
    return names;
}

/// Ends the process when a box comes up, as a program that dies before its user has read it.
class EndingAtTheBox : public test::ScriptedPrompter {
public:
    /// Tells the parent the box's text, on one line.
    int RunMessageDialog(const MessageBox& box) override {
        // The parent compares whole lines, so the line breaks within a message are turned into
        // bars on both sides.
        std::string text = box.body;
        std::ranges::replace(text, '\n', '|');
        // endl flushes, which is needed here because _Exit leaves buffered output unwritten.
        std::cout << "@" << text << std::endl;
        // No destructor runs after this, so a draft that is still on disk when the box comes up
        // stays there for the parent to find.
        std::_Exit(0);
    }
};

/// Runs in the child: a replacement of the file that `HV_REPLACED` names under the parent's fault, or with
/// `HV_IN_PLACE` set, a file written in place.
TEST_F(FileTest, DISABLED_ReplacesUnderFault) {
    EndingAtTheBox ending;
    SetPrompter(&ending);
    // The prompter set above is a local object, so the fixture's own is put back before it goes
    // away.
    const ScopeExit restore([this] { SetPrompter(&prompter); });
    THVFile file(std::getenv("HV_REPLACED"));
    const bool inPlace = std::getenv("HV_IN_PLACE") != nullptr;
    // The fault is limited to these calls; the set-up of the test itself opens and writes files
    // too.
    test::UnderFault([&] {
        file.Open(inPlace ? FileMode::Create : FileMode::Replace);
        file.Write(std::string(100'000, 'x'));
        inPlace ? file.Close() : file.Commit();
    });
}

TEST_F(FileTest, AReplacementThatFailsIsRemovedBeforeTheUserIsTold) {
    const fs::path folder = temp / "backups";
    const fs::path target = folder / "x.HVB";
    fs::create_directories(folder);
    enum Target : std::uint8_t { Earlier, NoEarlier, InPlace };
    const struct {
        const char* calls;
        const char* error;
        Target target = Earlier;
    } cases[] = {// Whatever step fails, the box says that no new file was made, that the earlier one is as it
                 // was, and why.
                 {"open", "ENOSPC"},
                 {"open", "EIO"},
                 {"open", "EROFS", NoEarlier},
                 {"open", "EACCES"},
                 {"write", "EIO"},
                 {"write", "ENOSPC"},
                 {"fsync", "EIO"},
                 {"close", "EIO"},
                 {"close", "ENOSPC", NoEarlier},
                 {"rename", "EIO"},
                 {"rename", "EROFS"},
                 // Of a file that is written in place, a failed close leaves what it holds in doubt.
                 {"close", "EIO", InPlace}};
    // The child is given the name of the error, while the expected reason is worked out from its
    // number.
    const std::map<std::string, int> numbers{
        {"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EROFS", EROFS}, {"EACCES", EACCES}};
    for (const auto& each : cases) {
        const std::string where = std::string(each.calls) + " " + each.error;
        // Each round starts without a target, and only those marked Earlier get one, so no round
        // sees what the one before left.
        fs::remove(target);
        if (each.target == Earlier) WriteFile(target, "earlier");
        std::vector<std::string> environment{"HV_REPLACED=" + target.string()};
        if (each.target == InPlace) environment.emplace_back("HV_IN_PLACE=1");
        // Makes the first call of the given kind fail in a child that runs just the disabled test.
        // The file's path, and whether to write in place, reach it through the environment.
        const test::ChildRun run =
            test::RunUnderFault("FileTest.DISABLED_ReplacesUnderFault",
                                {.calls = each.calls, .at = 1, .error = each.error}, environment);
        EXPECT_EQ(run.exitCode, 0) << where << run.output;

        std::string says =
            each.target == InPlace
                ? MessageText(Msg::FileNotClosed, target.native())
                : MessageText(each.target == Earlier ? Msg::ReplacementNotMade : Msg::NewFileNotMade,
                              target.native(), SystemErrorReason(numbers.at(each.error)));
        std::ranges::replace(says, '\n', '|');
        // Exactly one line: the failure is told once, with no second box for the clean-up.
        EXPECT_EQ(run.lines, std::vector{says}) << where;
        // Nothing is promised about the contents after a failed close in place, so only the
        // message counts there.
        if (each.target == InPlace) continue;
        if (each.target == Earlier) {
            EXPECT_EQ(ReadFile(target), "earlier") << where;
        }
        // The child ended at the box, so an empty or unchanged folder proves that the draft was
        // removed before the user was told.
        EXPECT_EQ(FilesIn(folder),
                  each.target == Earlier ? std::set<std::string>{"x.HVB"} : std::set<std::string>{})
            << where;
    }
}

TEST_F(FileTest, AReplacementWritesThroughNoLinkThatWasPlantedBesideIt) {
    const fs::path victim = temp / "victim";
    const fs::path folder = temp / "shared";
    const fs::path target = folder / "x.HVB";
    WriteFile(victim, "V");
    fs::create_directories(folder);
    // At the one name that replacements once had, and at names like those that they have now.
    fs::create_symlink(victim, folder / "x.HVB.$$$");
    fs::create_symlink(victim, folder / "x.HVB.AbCdEfGhIj.$$$");
    fs::create_symlink(temp / "new victim", folder / "x.HVB.KlMnOpQrSt.$$$");
    WriteFile(folder / "x.HVB.0123456789.$$$", "left by a run that was cut short");
    const std::set<std::string> links = FilesIn(folder, fs::file_type::symlink);

    // umask can be read only by setting it, so it is cleared for a moment and put back. With a
    // mask of 022 a new file gets 0666 less 022, which is 0644.
    const mode_t umaskBits = umask(0);
    umask(umaskBits);
    const fs::perms made = fs::perms(0666 & ~umaskBits);
    std::set<std::string> drafts;
    // The first round creates the target with the usual permissions. Its end makes the file
    // read-only for the owner, and the second round must carry that over to the replacement.
    for (const auto& [bytes, permissions] : {std::pair{"first", made}, {"second", fs::perms::owner_read}}) {
        THVFile file(target);
        ASSERT_TRUE(file.Open(FileMode::Replace));
        std::set<std::string> draft = FilesIn(folder);
        draft.erase(target.filename());
        // One plain file besides the target, so the draft exists as soon as the file is open, and
        // the one left by the earlier run is already gone.
        ASSERT_EQ(draft.size(), 1U);
        drafts.insert(*draft.begin());
        file.Write(bytes);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(ReadFile(target), bytes);
        EXPECT_EQ(fs::status(target).permissions(), permissions);
        fs::permissions(target, fs::perms::owner_read);
    }

    EXPECT_EQ(ReadFile(victim), "V");
    EXPECT_FALSE(fs::exists(temp / "new victim"));
    // Each replacement got a draft name of its own, which keeps the name from being foreseen and
    // occupied.
    EXPECT_EQ(drafts.size(), 2U);
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{"x.HVB"});
    // The clean-up of old drafts takes plain files; the links stay, although their names have the
    // same form.
    EXPECT_EQ(FilesIn(folder, fs::file_type::symlink), links);
}

// A file of the program's own is only ever what stands at its name; the folder may be reached through a link.
/// A file that the user chose, as a backup's, is said to be no plain file as the user's, never as the
/// program's own.
TEST_F(FileTest, AChosenFileThatIsNoPlainFileIsSaidAsTheUsers) {
    const fs::path pipe = temp / "p.HVB";
    test::PutInPlace(pipe, test::NotPlain::NamedPipe);
    // The two modes for files that the user picked. They follow links, but what is found must
    // still be a plain file.
    for (const FileMode mode : {FileMode::ReadThroughLink, FileMode::ReplaceThroughLink}) {
        prompter.boxes.clear();
        THVFile file(pipe);
        EXPECT_EQ(RaisedBy([&] { file.Open(mode); }), AlreadyShown(FILE_ERR_OPEN));
        ASSERT_EQ(prompter.boxes.size(), 1U);
        EXPECT_THAT(prompter.boxes[0].body,
                    testing::AllOf(testing::HasSubstr(pipe.native() + "\nbecause it is a named pipe"),
                                   testing::Not(testing::HasSubstr("of its own"))));
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
}

// Nor is a file of another user's that stands at its name read, written, emptied or replaced: only one that
// the user chose may be another user's.
TEST_F(FileTest, AFileOfAnotherUserIsNeverTakenForOneOfOurOwn) {
    const fs::path own = temp / "OWN.DAT";
    // Only the superuser can give a file to someone else, so for other users there is nothing to
    // test.
    if (test::PutInPlace(own, test::NotPlain::OtherUsersFile).empty())
        GTEST_SKIP() << "only the superuser can make it";
    const std::string bytes = ReadFile(own);
    for (const FileMode mode : {FileMode::Read, FileMode::Update, FileMode::Create, FileMode::Replace}) {
        prompter.boxes.clear();
        THVFile file(own);
        EXPECT_EQ(RaisedBy([&] { file.Open(mode); }), AlreadyShown(FILE_ERR_OPEN));
        ASSERT_EQ(prompter.boxes.size(), 1U);
        EXPECT_THAT(prompter.boxes[0].body, testing::HasSubstr("it found a plain file of another user."));
        // Delete reports success yet leaves the file alone, since it does not belong to the
        // program.
        EXPECT_TRUE(file.Delete());
        EXPECT_EQ(ReadFile(own), bytes);
        EXPECT_FALSE(hv::os::IsOwnPlainFile(own)) << "it is still the other user's";
    }
    // Reading a file that the user chose is allowed whoever owns it.
    THVFile chosen(own);
    ASSERT_TRUE(chosen.Open(FileMode::ReadThroughLink));
    EXPECT_EQ(chosen.ReadRest(), bytes);
}

TEST_F(FileTest, AFileOfOurOwnIsNeverOpenedThroughALink) {
    const fs::path victim = temp / "victim";
    const fs::path folder = temp / "folder";
    fs::create_directories(folder);
    fs::create_symlink(folder, temp / "linked folder");
    // Two links are on this path. The one in the folder part may be followed; the one at the
    // file's own name is what must stop each mode.
    const fs::path link = temp / "linked folder" / "OWN.DAT";
    fs::create_symlink(victim, link);
    for (const FileMode mode : {FileMode::Read, FileMode::Update, FileMode::Create, FileMode::Replace}) {
        // Without the victim the link dangles, and a mode that creates files could make one at the
        // far end.
        for (const bool victimThere : {true, false}) {
            if (victimThere) WriteFile(victim, "V");
            prompter.boxes.clear();
            THVFile file(link);
            EXPECT_EQ(RaisedBy([&] { file.Open(mode); }), AlreadyShown(FILE_ERR_OPEN));
            ASSERT_EQ(prompter.boxes.size(), 1U);
            EXPECT_THAT(prompter.boxes[0].body, testing::HasSubstr("it found a link to " + victim.native()));
            EXPECT_TRUE(file.Delete());
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(victimThere ? ReadFile(victim) : "none", victimThere ? "V" : "none");
            EXPECT_EQ(fs::exists(victim), victimThere);
            fs::remove(victim);
        }
    }
    // After all the refused opens the folder holds the link and nothing else, so no draft was
    // started in it.
    EXPECT_EQ(FilesIn(folder, fs::file_type::symlink), std::set<std::string>{"OWN.DAT"});
    EXPECT_EQ(FilesIn(folder), std::set<std::string>{});

    // Through the linked folder a plain file is made, read and replaced.
    fs::remove(link);
    // The order matters: Create makes the file that Update then opens and Replace then puts a new
    // one over. Only a replacement is finished by Commit, the others by Close.
    for (const FileMode mode : {FileMode::Create, FileMode::Update, FileMode::Replace}) {
        THVFile file(link);
        ASSERT_TRUE(file.Open(mode));
        ASSERT_TRUE(file.Write("own"));
        ASSERT_TRUE(mode == FileMode::Replace ? file.Commit() : file.Close());
    }
    EXPECT_EQ(ReadFile(folder / "OWN.DAT"), "own");

    // What the user chose, or the program ships, may be a link.
    WriteFile(victim, "V");
    fs::remove(link);
    fs::create_symlink(victim, link);
    THVFile chosen(link);
    ASSERT_TRUE(chosen.Open(FileMode::ReadThroughLink));
    EXPECT_EQ(chosen.ReadRest(), "V");
    // Replacing through the link puts the new bytes where the link leads. The link itself must
    // survive, as the two checks after the commit show.
    ASSERT_TRUE(chosen.Open(FileMode::ReplaceThroughLink));
    ASSERT_TRUE(chosen.Write("chosen"));
    ASSERT_TRUE(chosen.Commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(victim), "chosen");
}

TEST_F(FileTest, StartDeletesItsOwnTemporaryFilesOnly) {
    const fs::path victim = temp / "victim";
    WriteFile(victim, "V");
    WriteFile(WorkDirectory() / "TMP1.$$$", "x");
    WriteFile(WorkDirectory() / "Mixed.Rqt", "x");
    WriteFile(WorkDirectory() / "OTHERS.$$$", "x");
    // Only a test run by root can give a file away.
    const bool givenAway = chown((WorkDirectory() / "OTHERS.$$$").c_str(), geteuid() + 1, getegid()) == 0;
    fs::create_symlink(victim, WorkDirectory() / "LINK.$$$");
    fs::create_directory(WorkDirectory() / "FOLDER.$$$");
    // A draft beside a data file, as a run that was cut short leaves it, is cleared away too.
    WriteFile(DataFile("SETTINGS.DAT.AbCdEfGhIj.$$$"), "x");

    SetProgramDirectory(fs::path(ProgramDirectory()));
    LoadConfiguration();
    EXPECT_FALSE(FileExistsIn(WorkDirectory(), "TMP1.$$$"));
    // Not a temporary file, so it stays, and it is found although the case of its name differs.
    EXPECT_TRUE(FileExistsIn(ProgramDirectory(), "MIXED.RQT"));
    EXPECT_EQ(FileExistsIn(WorkDirectory(), "OTHERS.$$$"), givenAway);
    EXPECT_TRUE(fs::is_symlink(WorkDirectory() / "LINK.$$$"));
    EXPECT_TRUE(fs::is_directory(WorkDirectory() / "FOLDER.$$$"));
    EXPECT_EQ(ReadFile(victim), "V");
    EXPECT_FALSE(FileExistsIn(DataDirectory(), "SETTINGS.DAT.AbCdEfGhIj.$$$"));
    EXPECT_THROW(SetProgramDirectory(temp / "none"), FatalError);
}

TEST_F(FileTest, TheEnvironmentChoosesTheDataDirectoryIfItCan) {
    setenv("HVFILES", (temp / "chosen").c_str(), 1);
    // HVFILES takes precedence over the name that is passed in.
    InitDataDirectory("sample");
    EXPECT_EQ(DataDirectory(), temp / "chosen");

    WriteFile(temp / "plain", "");
    // A plain file cannot serve as the data directory, so the choice falls back to the folder
    // under the program directory.
    setenv("HVFILES", (temp / "plain").c_str(), 1);
    InitDataDirectory();
    EXPECT_EQ(DataDirectory(), ProgramDirectory() / "HVFILES");
    // Choosing the directory does not create it; MakeDataDirectory does that. Free space can be
    // asked for in between, though the folder does not exist yet.
    EXPECT_FALSE(fs::exists(DataDirectory()));
    EXPECT_GT(FreeDiskSpace(DataDirectory()), 0U);
    MakeDataDirectory();
    EXPECT_TRUE(fs::is_directory(DataDirectory()));
    unsetenv("HVFILES");
}

TEST_F(FileTest, CopyDirectoryReportsAFileThatItCouldNotCopy) {
    WriteFile(DataFile("A.DAT"), "a");
    // The lock file is left out of the copy, and that does not count as a failure.
    WriteFile(DataFile(".lock"), "");
    EXPECT_TRUE(CopyDirectory(DataDirectory(), temp / "copy"));
    EXPECT_EQ(ReadFile(temp / "copy/A.DAT"), "a");
    EXPECT_FALSE(fs::exists(temp / "copy/.lock"));

    // A folder with the file's name in the destination keeps A.DAT from being copied.
    fs::create_directories(temp / "blocked/A.DAT");
    EXPECT_FALSE(CopyDirectory(DataDirectory(), temp / "blocked"));

    // Only plain files are copied, and only into a real folder.
    test::PutInPlace(DataFile("PIPE.DAT"), test::NotPlain::NamedPipe);
    // Opening a pipe could block, so the copy is guarded against waiting. A pipe is skipped, and
    // the result is still true.
    test::WithoutWaitingOn(DataFile("PIPE.DAT"),
                           [&] { EXPECT_TRUE(CopyDirectory(DataDirectory(), temp / "copy")); });
    EXPECT_FALSE(fs::exists(temp / "copy/PIPE.DAT"));
    fs::create_directory(temp / "elsewhere");
    // A link to a folder is refused as the destination, and nothing may arrive at its far end.
    fs::create_symlink(temp / "elsewhere", temp / "linked");
    EXPECT_FALSE(CopyDirectory(DataDirectory(), temp / "linked"));
    EXPECT_TRUE(fs::is_empty(temp / "elsewhere"));
}

}  // namespace
}  // namespace hv
