/*
 * Checks the texts made from a person's name, the order of names, and how the fixed-length name
 * fields are kept. Names are built through one helper, which also derives the nickname.
 */
#include "core/db/name_data.h"

#include <gtest/gtest.h>

#include "core/db/record_image.h"

namespace hv::test {
namespace {

tNameData Named(std::string_view last, std::string_view first, std::string_view initial) {
    tNameData name;
    name.lastName = last;
    name.firstName = first;
    name.initial = initial;
    // Has to come last, since the nickname is made from the names set above.
    name.MakeNick();
    return name;
}

TEST(NameDataTest, TextsLeaveOutWhatIsMissing) {
    // The nickname takes one letter of the first name and up to four of the last, or five of the
    // last if there is no first name. Of the initial, only the first letter is shown.
    const struct {
        tNameData name;
        const char *full, *lastFirst, *nick;
    } cases[] = {
        {Named("Stone", "Ivy", "Mae"), "Ivy M. Stone", "Stone, Ivy M.", "ISton"},
        {Named("Li", "Bo", ""), "Bo Li", "Li, Bo", "BLi"},
        {Named("Stone", "", "M"), "M. Stone", "Stone,  M.", "Stone"},
        {Named("Sandstone", "", ""), "Sandstone", "Sandstone, ", "Sands"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name.FullName(), c.full);
        EXPECT_EQ(c.name.LastFirstName(), c.lastFirst);
        EXPECT_EQ(c.name.nickname.View(), c.nick);
    }
}

TEST(NameDataTest, NamesakesAreOrderedByTitleNotById) {
    tNameData a = Named("stone", "IVY", "m");
    tNameData b = Named("Stone", "Ivy", "M");
    // Title and id are set to oppose each other, so the result shows which of them decides.
    a.title = b.personId = 2;
    b.title = a.personId = 1;
    EXPECT_GT(CompareNames(a, b), 0);
    EXPECT_EQ(CompareNames(a, b, NameTies::Equal), 0);
    EXPECT_LT(CompareNames(Named("stone", "ivy", ""), b), 0);
    // Ordering ignores case, but Compare reports texts that differ only in case. The differing ids
    // are not reported.
    EXPECT_EQ(a.Compare(b),
              tNameData::kTitle | tNameData::kLastName | tNameData::kFirstName | tNameData::kInitial);
}

TEST(NameDataTest, TextsStayTerminatedAndPaddedWhateverTheyAreGiven) {
    std::array<std::byte, kImageSize<tNameData>> damaged{};
    // Leaves no terminator anywhere in the image, so reading has to set one, after 29 characters.
    damaged.fill(std::byte{'x'});
    tNameData name;
    ReadImage(name, damaged.data());
    EXPECT_EQ(name.lastName.View(), std::string(29, 'x'));

    // Assigns the field a piece of its own text. The old characters behind the new end must go
    // too, as the comparison includes them.
    name.lastName = name.lastName.View().substr(27);
    EXPECT_EQ(name.lastName, Named("xx", "", "").lastName);
}

}  // namespace
}  // namespace hv::test
