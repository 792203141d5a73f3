/*
 * Checks UI_STORAGE against files packed in memory, one laid out by hand and the DAYBTMP.DAT of
 * the built program. The fixture writes the bytes to one path in a temporary directory and opens
 * that, so a test damages a file by changing a string before it calls Open. Trouble with the file
 * as a whole shows in Error(), a missing or broken object as an empty optional. The last test
 * covers the XPM parser.
 */
#include "platform/kit/storage.h"

#include <gtest/gtest.h>

#include "tests/support/temp_directory.h"
#include "tools/pack_bitmaps/storage_writer.h"
#include "tools/pack_bitmaps/xpm.h"

namespace hv::kit {
namespace {

using namespace std::string_literals;

// Pixels run 0, 7, 14 and so on and repeat after 251, so neighbouring blocks of 256 bytes differ
// and a swap would show.
Bitmap Noise(int width, int height) {
    Bitmap bitmap{width, height};
    for (int index = 0; index < width * height; ++index)
        bitmap.pixels.push_back(static_cast<std::uint8_t>(index * 7 % 251));
    return bitmap;
}

class StorageTest : public testing::Test {
protected:
    UI_STORAGE Open(const std::string& bytes) {
        test::WriteFile(temp / "DAYBTMP.DAT", bytes);
        return UI_STORAGE(temp / "DAYBTMP.DAT");
    }

    test::TempDirectory temp;
    const std::string onePicture = tools::PackBitmaps({{"CUT", Noise(3, 2)}});
};

TEST_F(StorageTest, ReadsBackPicturesOfEverySizeAndLeavesTheFileAlone) {
    // Direct, single-indirect and double-indirect blocks, and more inodes than one block holds.
    std::map<std::string, Bitmap> pictures = {{"MIDDLE", Noise(100, 100)}, {"LARGE", Noise(400, 300)}};
    for (int size = 1; size <= 40; ++size) pictures["P" + std::to_string(size)] = Noise(size, 2);
    const std::string bytes = tools::PackBitmaps(pictures);
    const UI_STORAGE storage = Open(bytes);

    for (const auto& [name, picture] : pictures) {
        const std::optional<Bitmap> read = storage.ReadBitmap(name);
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->width, picture.width) << name;
        EXPECT_TRUE(read->pixels == picture.pixels) << name;
    }
    for (const char* absent : {"large", "", ".", "LARGE~X"})
        EXPECT_FALSE(storage.ReadBitmap(absent)) << absent;
    EXPECT_TRUE(test::ReadFile(temp / "DAYBTMP.DAT") == bytes);
}

TEST_F(StorageTest, ReadsAFileLaidOutByHandWithLongInodeNumbersAndWideNames) {
    std::string file(12 * 256, '\0');
    // Overwrites in place, so the file keeps its twelve blocks. The literals need their s suffix:
    // without it a string would end at its first zero byte.
    const auto put = [&](std::size_t at, const std::string& bytes) { file.replace(at, bytes.size(), bytes); };
    put(64, "\3\0\xAF\5"s);  // Version 3.0 and 1455.
    put(88, "\1\0"s);        // The first inodes are in block 1.
    // Slot 82 of the table does not name the inode block itself but block 7, a list whose first
    // entry is that inode block.
    put(88 + 82 * 2, "\7\0"s);
    put(7 * 256, "\10\0"s);  // Inode block 82, with inode 1312, is block 8.
    // 0xFFFF comes before a four-byte inode number, here 0x0520 or 1312. In 0x8002 the high bit
    // marks a wide name and the 2 is its length.
    const std::string root = "\xFF\xFF\x20\5\0\0\25\0\0\0\0\0\2\x80H\0I\0"s;
    put(256, {static_cast<char>(root.size())});
    put(256 + 12, "\5\0"s);
    put(256 + 60, "\1\x80"s);
    put(5 * 256, root);
    put(8 * 256, "\4"s);
    put(8 * 256 + 12, "\6\0"s);
    put(8 * 256 + 60, "\1\0"s);
    put(6 * 256, "data");
    EXPECT_EQ(Open(file).ReadObject("~HI"), "data");

    // The root still lists the name, so the lookup gets as far as the inode and has to stop at
    // this zero.
    put(8 * 256 + 60, "\0\0"s);
    EXPECT_FALSE(Open(file).ReadObject("~HI")) << "a free inode";
}

TEST_F(StorageTest, RefusesWhatIsNoStorageFile) {
    EXPECT_TRUE(onePicture.starts_with("HVUI Data File Version 3.2\x1A\0"s));
    EXPECT_EQ(UI_STORAGE(temp / "absent").Error(), StorageError::CannotRead);
    EXPECT_EQ(UI_STORAGE(temp.Path()).Error(), StorageError::CannotRead);
    // First a file one byte short of its 256-byte header block, then a wrong value in each of the
    // two numbers at bytes 64 and 66.
    for (const std::string& bytes : {onePicture.substr(0, 255), std::string(onePicture).replace(64, 1, "\2"),
                                     std::string(onePicture).replace(66, 1, "\1")}) {
        const UI_STORAGE storage = Open(bytes);
        EXPECT_EQ(storage.Error(), StorageError::NotAStorageFile);
        EXPECT_FALSE(storage.ReadBitmap("CUT"));
    }
}

TEST_F(StorageTest, AFileCutShortOrWithAPictureTooSmallForItsSizeIsDamaged) {
    const std::string built = test::ReadFile(test::BuiltProgramDirectory() / "DAYBTMP.DAT");
    EXPECT_EQ(Open(built).Error(), StorageError::None);
    std::string wider = onePicture;
    // Width 3, height 2 and the first pixels 0 and 7. With width 4 the picture would need 8 pixels
    // but has 6.
    const std::size_t size = wider.find("\3\0\2\0\0\7"s);
    ASSERT_NE(size, std::string::npos);
    wider[size] = '\4';
    for (const std::string& bytes :
         {built.substr(0, built.size() / 2), built.substr(0, built.size() / 4), wider}) {
        const UI_STORAGE storage = Open(bytes);
        EXPECT_EQ(storage.Error(), StorageError::Damaged);
        EXPECT_FALSE(storage.ReadBitmap("GRAY_CUT") || storage.ReadBitmap("CUT"));
    }
}

TEST_F(StorageTest, ADamagedObjectIsAMissingPicture) {
    int missing = 0;
    // A changed pixel still gives a picture, so the rule at each position is: no picture, or
    // exactly width times height pixels.
    for (std::size_t at = 0; at < onePicture.size(); ++at) {
        std::string damaged = onePicture;
        damaged[at] = '\x7F';
        const std::optional<Bitmap> read = Open(damaged).ReadBitmap("CUT");
        missing += !read;
        ASSERT_TRUE(!read || std::ssize(read->pixels) == read->width * read->height) << at;
    }
    EXPECT_GT(missing, 20);
}

TEST_F(StorageTest, TheBuiltFileIsTheDefaultOnlyWhileItIsOpen) {
    {
        const UI_STORAGE storage(test::BuiltProgramDirectory() / "DAYBTMP.DAT");
        storage.MakeDefault();
        EXPECT_TRUE(StoredBitmap("GRAY_CUT"));
        EXPECT_TRUE(StoredBitmap("SPLASH"));
    }
    // The storage has been destroyed, and the default went with it.
    EXPECT_FALSE(StoredBitmap("GRAY_CUT"));
}

TEST(Xpm, GivesColourNumbersAndRefusesWhatDoesNotFit) {
    // The quoted word in the comment must not be taken for the line of sizes. None becomes 255,
    // #000080 becomes 1 and #ffffff becomes 15.
    const Bitmap bitmap =
        tools::ParseXpm(R"(/* "XPM" */ {"2 2 3 1", "  c None", "n c #000080", "w c #ffffff", " n", "wn"})");
    EXPECT_EQ(bitmap.pixels, (std::vector<std::uint8_t>{255, 1, 15, 1}));

    for (const char* bad : {"", R"("1 1 1 1", "x c #123456", "x")", R"("1 1 1 1", "x c None", "y")",
                            R"("2 1 1 1", "x c None", "x")", R"("1 2 1 1", "x c None", "x")", R"("1 1 1 1)"})
        EXPECT_THROW(tools::ParseXpm(bad), std::runtime_error) << bad;
}

}  // namespace
}  // namespace hv::kit
