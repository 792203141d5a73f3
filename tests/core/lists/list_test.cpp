/*
 * Tests the cursor, the key search and the node handling of TList through a small derived list.
 * ItemList supplies what the base class asks for, an order for inserting and a number to search
 * by. Small cases come first; a long run of random operations then holds the list against a
 * std::vector.
 */
#include "core/lists/list.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/support/core_fixture.h"

namespace hv::test {
namespace {

using testing::ElementsAre;

// The rank decides an item's place, and the key is what a search goes by. Keys may repeat, and
// neither follows from the other.
struct Item {
    int rank = 0;
    int key = 0;

    bool operator==(const Item&) const = default;
};

class ItemList : public TList<Item> {
public:
    Item* Find(int key) { return Found(SearchKey(key)); }
    const Item* Find(int key) const { return Found(SearchKey(key)); }
    bool Remove(int key) { return RemoveFound(SearchKey(key)); }

private:
    // A negative result puts the added item before the present one. The ranks here run from 0 to
    // 100, so the subtraction cannot overflow.
    int Compare(const Item& added, const Item& present) const override { return added.rank - present.rank; }
    std::int64_t KeyOf(const Item& item) const override { return item.key; }
};

ItemList Numbered(int count) {
    ItemList list;
    for (int i = 0; i < count; ++i) list.Add({i, i});
    return list;
}

using ListTest = CoreFixture;

TEST_F(ListTest, CursorStaysAwayOnceItHasLeftTheList) {
    ItemList list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_TRUE(list.IsFirst() && list.IsLast());
    EXPECT_EQ(RaisedBy([&] { list.RemoveCurrent(); }) & ERR_INTERNAL, ERR_INTERNAL);

    list = Numbered(2);
    EXPECT_EQ(list.Last()->key, 1);
    EXPECT_EQ(list.Next(), nullptr);
    // Prev does not come back from behind the end: the cursor stays at index 2, the count.
    EXPECT_EQ(list.Prev(), nullptr);
    EXPECT_EQ(list.CurrentIndex(), 2);
}

TEST_F(ListTest, RemovingMovesTheCursorOnOrElseBack) {
    ItemList list = Numbered(3);
    // From 0, 1, 2 with the cursor on 1: removing 1 moves on to 2, removing 2 falls back to 0, and
    // removing 0 leaves none.
    list.MoveTo(1);
    list.RemoveCurrent();
    EXPECT_EQ(list.Current()->key, 2);
    list.RemoveCurrent();
    EXPECT_EQ(list.Current()->key, 0);
    list.RemoveCurrent();
    EXPECT_EQ(list.Current(), nullptr);
}

TEST_F(ListTest, OnlyASuccessfulSearchOfAChangeableListMovesTheCursor) {
    ItemList list = Numbered(100);
    list.MoveTo(7);
    EXPECT_EQ(list.Find(100), nullptr);
    EXPECT_EQ(std::as_const(list).Find(50)->key, 50);
    EXPECT_EQ(std::ranges::distance(list), 100);
    EXPECT_EQ(list.CurrentIndex(), 7);

    list.Find(50);
    EXPECT_EQ(list.CurrentIndex(), 50);
}

TEST_F(ListTest, OfRecordsWithOneKeyTheCursorsIsFoundOrElseTheFirst) {
    ItemList list = Numbered(100);
    list.Add({100, 5});
    // Adding has left the cursor on the new item, so rank 100 is found; with the cursor elsewhere,
    // the earlier of the two is.
    EXPECT_EQ(list.Find(5)->rank, 100);
    list.First();
    EXPECT_EQ(list.Find(5)->rank, 5);
    list.RemoveCurrent();
    EXPECT_EQ(list.Find(5)->rank, 100);
}

TEST_F(ListTest, KeysChangedInPlaceAreFoundAfterReindexing) {
    ItemList list = Numbered(100);
    list.Find(5)->key = 500;
    list.Find(6)->key = 600;
    // The key became 600 after indexing, yet removing the item must clear its old entry too, or a
    // search for 6 would still lead to it.
    list.RemoveCurrent();
    EXPECT_EQ(list.Find(5), nullptr);
    EXPECT_EQ(list.Find(6), nullptr);

    list.Reindex();
    EXPECT_EQ(list.Find(500)->rank, 5);
}

TEST_F(ListTest, CopiesAreIndependentAndAllNodesGoBackToThePool) {
    const std::size_t nodesBefore = ListPoolCount(ListPool::Elements);
    {
        ItemList list = Numbered(40);
        const Item* kept = list.Find(3);
        ItemList copy = list;
        copy.RemoveIf([](const Item& item) { return item.key > 1; });
        const ItemList moved = std::move(list);

        EXPECT_THAT(copy, ElementsAre(Item{0, 0}, Item{1, 1}));
        EXPECT_EQ(moved.Find(3), kept);
        // Moving takes over the 40 nodes without new ones, and the copy is down to 2, hence 42.
        EXPECT_EQ(ListPoolCount(ListPool::Elements), nodesBefore + 42);
    }
    EXPECT_EQ(ListPoolCount(ListPool::Elements), nodesBefore);
}

TEST_F(ListTest, AgreesWithAVectorOverRandomOperations) {
    std::mt19937 random(7);
    ItemList list;
    std::vector<Item> model;
    for (int step = 0; step < 20'000; ++step) {
        const Item item{static_cast<int>(random() % 50), static_cast<int>(random() % 400) - 200};
        const auto present = std::ranges::find(model, item.key, &Item::key);
        ASSERT_EQ(list.Find(item.key) != nullptr, present != model.end());

        // Growing and shrinking take turns, so that the tree and the index are rebuilt and thinned out.
        const bool growing = step / 2500 % 2 == 0;
        if (present != model.end()) {
            const int index = static_cast<int>(present - model.begin());
            // The successful search above has put the cursor on the item, so its index can be
            // compared with the place in the vector.
            ASSERT_EQ(list.CurrentIndex(), index);
            ASSERT_EQ(*list.At(index), *present);
            if (growing && random() % 4 != 0) continue;
            list.Remove(item.key);
            model.erase(present);
        } else if (growing) {
            list.Insert(item);
            // upper_bound puts an item behind those of equal rank, which is where Insert must put
            // it when Compare gives 0.
            model.insert(std::ranges::upper_bound(model, item.rank, {}, &Item::rank), item);
        }
        if (step % 50 == 0) {
            ASSERT_TRUE(std::ranges::equal(list, model));
        }
    }
}

}  // namespace
}  // namespace hv::test
