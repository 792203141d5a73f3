/*
 * Feeds bytes to the reader of stored bitmaps, by way of a file that each input overwrites. The
 * seeds come from the packing tool, so writer and reader are tested against each other. Every
 * picture that the reader returns must be complete.
 */
#include <gtest/gtest.h>

#include "platform/kit/storage.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/temp_directory.h"
#include "tools/pack_bitmaps/storage_writer.h"

namespace hv::test {
namespace {

kit::Bitmap Square(int size) {
    return {size, size, std::vector<std::uint8_t>(size * size, 7)};
}

/// The file of pictures. A picture is missing, or it has all its pixels.
class BitmapStorageTarget : public FuzzTarget {
public:
    /// The larger ones need blocks that list blocks.
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        // The small picture stays the same while the other grows, up to 200 x 200 or 40000 pixels.
        for (const int size : {1, 80, 200})
            seeds.push_back(tools::PackBitmaps({{"CUT", Square(4)}, {"SPLASH", Square(size)}}));
        return seeds;
    }

    bool Run(std::string_view input) override {
        WriteFile(temp_ / "DAYBTMP.DAT", input);
        const kit::UI_STORAGE storage(temp_ / "DAYBTMP.DAT");
        bool found = false;
        for (const char* name : {"CUT", "SPLASH", "UNKNOWN"}) {
            const auto picture = storage.ReadBitmap(name);
            // Not finding a picture is a valid result for damaged input, and for UNKNOWN, which no
            // seed contains.
            if (!picture) continue;
            found = true;
            EXPECT_EQ(storage.Error(), kit::StorageError::None);
            EXPECT_TRUE(picture->width > 0 && picture->height > 0);
            EXPECT_EQ(std::ssize(picture->pixels), picture->width * picture->height);
        }
        return found;
    }

private:
    TempDirectory temp_;
};

// Initialising this constant enters the target in the map; it would be false if the name were
// taken.
const bool registered = RegisterFuzzTarget<BitmapStorageTarget>("bitmap_storage");

}  // namespace
}  // namespace hv::test
