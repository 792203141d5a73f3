/*
 * Loads each billboard from the instpics library and checks its size, header and pixels, then that
 * the six pictures differ and that other numbers give null.
 */
#include "installer/instpics/instpics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tests/installer/loaded_library.h"

namespace hv::test {
namespace {

TEST(Instpics, HandsOutSixDifferentBitmapsThatStayWithinTheirColourTables) {
    // A row of 475 pixels at four bits takes 237.5 bytes, padded to a multiple of four: 240. With
    // 10 declared colours the whole is 40 + 40 + 64800 = 64880 bytes.
    constexpr std::size_t kPixelBytes = std::size_t{240} * 270;
    const LoadedLibrary library("instpics");
    std::set<std::string> pictures;
    for (const auto& [id, declared] : {std::pair{2, 0}, {3, 0}, {4, 10}, {5, 14}, {6, 7}, {7, 0}}) {
        SCOPED_TRACE(id);
        std::size_t size = 0;
        const std::uint8_t* dib = EXPORT_OF(library, LoadBillboard)(id, &size);
        ASSERT_NE(dib, nullptr);
        const int colours = declared == 0 ? 16 : declared;
        ASSERT_EQ(size, 40 + 4 * colours + kPixelBytes);

        std::int32_t header[10];
        std::memcpy(header, dib, sizeof header);
        EXPECT_EQ(header[1], 475);
        EXPECT_EQ(header[2], 270);
        EXPECT_EQ(header[3], 4 << 16 | 1) << "one plane of four bits";
        EXPECT_EQ(header[4], 0) << "uncompressed";
        EXPECT_EQ(header[8], declared);

        const std::string pixels(dib + size - kPixelBytes, dib + size);
        std::set<int> used;
        // Each byte holds two pixels, one in each half, so 0x3A uses colours 3 and 10. The padding
        // at the end of a row is counted as well, so it too must stay within the table.
        for (const unsigned char pair : pixels) used.insert({pair / 16, pair % 16});
        EXPECT_LT(*used.rbegin(), colours);
        EXPECT_GE(used.size(), 7U);
        pictures.insert(pixels);
    }
    EXPECT_EQ(pictures.size(), 6U);
}

TEST(Instpics, HasNoOtherBitmaps) {
    const LoadedLibrary library("instpics");
    for (const int id : {-1, 0, 1, 8})
        EXPECT_EQ(EXPORT_OF(library, LoadBillboard)(id, nullptr), nullptr) << id;
    EXPECT_EQ(EXPORT_OF(library, WEP)(0), 1);
}

}  // namespace
}  // namespace hv::test
