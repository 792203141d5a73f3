/*
 * Checks the record manager behind Isam() in two ways. Model runs long random sequences of writes,
 * searches, steps and batches against both the library and a std::map, and compares their answers
 * as it goes. The RecordManager tests put single cases of damage, refusal and start-up to it. Both
 * share one table definition built from Item, and a fixture that loads the library, starts it on
 * the data directory and frees it at the end.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <tuple>

#include "core/db/tables/isam_library.h"
#include "core/services/directories.h"
#include "tests/support/core_fixture.h"

namespace hv::isam {
namespace {

namespace fs = std::filesystem;

// Stored as raw bytes. The fields take 4 + 2 + 2 + 4 = 12 bytes with no padding between them, so
// equal items have equal bytes, and the damage test can find a record in the file by its bytes.
struct Item {
    std::int32_t id = 0;
    std::int16_t number = 0;
    std::int16_t rank = 0;
    std::array<char, 4> name{};

    bool operator==(const Item&) const = default;
};

// The record manager hands out this field itself: an item added with id 0 comes back with the next
// number in it.
constexpr Segment kId{offsetof(Item, id), 4, SegmentMode::Serial};
constexpr Segment kNumber{offsetof(Item, number), 2};
constexpr Segment kRank{offsetof(Item, rank), 2};
constexpr Segment kName{offsetof(Item, name), 4, SegmentMode::Text};
constexpr std::array kByIdFields{kId};
constexpr std::array kByNumberFields{kNumber, kRank};
constexpr std::array kByNameFields{kName, kNumber};

// Keys count from 1, so this order must match that of kKeys. kByNumber accepts duplicates, while
// kByName refuses a second record with the same name and number.
enum Key { kById = 1, kByNumber, kByName };
constexpr std::array<IndexDefinition, 3> kKeys{{{kByIdFields}, {kByNumberFields, true}, {kByNameFields}}};
constexpr FileDefinition kDefinition{sizeof(Item), kKeys};

// std::as_bytes makes a view and copies nothing, so the item has to stay alive while the record is
// in use.
Record Bytes(const Item& item) {
    return std::as_bytes(std::span(&item, 1));
}

/// Runs a call that reads a record.
template <class Call, class... Arguments>
std::optional<Item> Read(Call call, Arguments... arguments) {
    Record found;
    const Result result = call(arguments..., found);
    // NotFound is an ordinary answer and gives an empty optional. Other failures give one too, so
    // that a Walk ends, but they also fail the test.
    EXPECT_TRUE(result == Result::Ok || result == Result::NotFound) << static_cast<int>(result);
    if (result != Result::Ok) return std::nullopt;
    Item item;
    std::memcpy(&item, found.data(), sizeof item);
    return item;
}

class RecordManager : public test::CoreFixture {
protected:
    RecordManager() {
        LoadIsamLibrary();
        Restart();
    }
    ~RecordManager() override { FreeIsamLibrary(); }

    // Closes everything and starts again on the same directory, as a new run of the program would.
    // Callers open their files again afterwards.
    static void Restart() {
        Isam().CLISAM();
        ASSERT_EQ(Isam().INTISAM(DataDirectory().c_str()), Result::Ok);
    }

    static FileNumber Create(const char* name) {
        FileNumber file = 0;
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that has a result.
        EXPECT_EQ(Isam().CREIFIL(name, kDefinition, file), Result::Ok);
        return file;
    }

    static Result Open(const char* name, FileNumber& file) { return Isam().OPNRFIL(name, kDefinition, file); }

    // Takes the item by reference and passes writable bytes, because the new id is written back
    // into it.
    static Result Add(FileNumber file, Item& item) {
        return Isam().ADDREC(file, std::as_writable_bytes(std::span(&item, 1)));
    }

    // In an empty table ids run from 1 and numbers from 0, so the record with id 7 has number 6.
    // Names stay empty, and the number alone keeps the entries of kByName apart.
    static void Fill(FileNumber file, int count) {
        Isam().begin_batch();
        for (int i = 0; i < count; ++i) {
            Item item{.number = static_cast<std::int16_t>(i)};
            ASSERT_EQ(Add(file, item), Result::Ok);
        }
        ASSERT_EQ(Isam().commit_batch(), Result::Ok);
    }

    static std::vector<Item> Walk(FileNumber file, int key) {
        std::vector<Item> items;
        for (auto item = Read(Isam().FRSREC, file, key); item; item = Read(Isam().NXTREC, file, key))
            items.push_back(*item);
        return items;
    }
};

/// The same table in plain memory, and random operations on both.
class Model : public RecordManager, public testing::WithParamInterface<int> {
protected:
    /// Up to two fields, and what tells duplicates apart.
    using Place = std::tuple<std::pair<int, std::string>, int, int>;

    // Holds a place and not a record, so it keeps its meaning when that record is changed or
    // deleted. With inSet, steps stay among records that share the first field.
    struct Cursor {
        std::optional<Place> place;
        bool inSet = false;
    };
    struct User {
        FileNumber file = 0;
        std::array<Cursor, 4> cursors;
    };

    // Turns an item into a value that sorts as the key should. Duplicates in kByNumber fall back
    // on the id, and physical order is expected to equal id order. Letters are folded to capitals,
    // which matters for the underscore: it sorts after Z but before a. The name is read up to its
    // first zero byte, so it must contain one.
    static Place PlaceOf(const Item& item, int key) {
        if (key == kByNumber) return {{item.number, ""}, item.rank, item.id};
        if (key != kByName) return {{item.id, ""}, 0, 0};
        std::string name = item.name.data();
        for (char& letter : name)
            letter = letter == 'a' ? 'A' : letter == 'z' ? 'Z' : letter == '\xE9' ? '\xC9' : letter;
        return {{0, name}, item.number, 0};
    }

    // Gives 0 to limit - 1, and limit must be above 0. Both mt19937 and the remainder are fully
    // defined, so a seed repeats its run with any standard library.
    int Below(int limit) { return static_cast<int>(random_() % limit); }

    Item RandomItem() {
        // Values on either side of a sign or byte boundary, where comparing raw bytes would give
        // the wrong order. The id runs from -1 to nextId_, so it also hits records that do not
        // exist.
        constexpr std::array<std::int16_t, 9> kNumbers{-32768, -257, -256, -1, 0, 1, 255, 256, 32767};
        Item item{Below(nextId_ + 2) - 1, kNumbers[Below(kNumbers.size())], kNumbers[Below(kNumbers.size())]};
        for (char& letter : item.name) letter = "aAzZ_\xE9\xC9"[Below(7)];
        item.name[Below(4)] = '\0';  // What stands after it must not count.
        return item;
    }

    /// The record with the lowest, or highest, place among those that pass.
    template <class Test>
    std::optional<Item> Extreme(int key, bool highest, Test passes) const {
        std::optional<std::pair<Place, Item>> best;
        for (const auto& [id, item] : items_) {
            const Place place = PlaceOf(item, key);
            // Places are distinct within a key, so equality never has to be decided here. The
            // plain scan uses no index, which keeps the model's answer independent of the
            // library's.
            if (passes(place) && (!best || (place > best->first) == highest)) best = {place, item};
        }
        return best ? std::optional(best->second) : std::nullopt;
    }

    bool NameIsTaken(const Item& item) const {
        return std::ranges::any_of(items_, [&](const auto& other) {
            // A record does not clash with itself, so rewriting it under its old name is allowed.
            // An item about to be added has id 0, which no stored record has.
            return other.first != item.id && PlaceOf(other.second, kByName) == PlaceOf(item, kByName);
        });
    }

    void Write(FileNumber file) {
        Item item = RandomItem();
        const bool exists = items_.contains(item.id);
        const int choice = Below(4);
        if (choice == 0) {
            ASSERT_EQ(Isam().DELREC(file, kById, Bytes(item)), exists ? Result::Ok : Result::NotFound);
            items_.erase(item.id);
        } else if (choice == 1) {
            // A missing record comes before a taken name: a rewrite that is wrong on both counts
            // must answer NotFound.
            const Result expected = !exists             ? Result::NotFound
                                    : NameIsTaken(item) ? Result::Duplicate
                                                        : Result::Ok;
            ASSERT_EQ(Isam().RWTREC(file, kById, Bytes(item)), expected);
            if (expected == Result::Ok) items_[item.id] = item;
        } else {
            item.id = 0;
            const bool taken = NameIsTaken(item);
            ASSERT_EQ(Add(file, item), taken ? Result::Duplicate : Result::Ok);
            // A refused add must not use up an id, so nextId_ stays, and the next add that
            // succeeds shows whether the library agrees.
            if (taken) return;
            ASSERT_EQ(item.id, nextId_++);
            items_[item.id] = item;
        }
    }

    void Seek(User& user, int key) {
        const Item pattern = RandomItem();
        const Place wanted = PlaceOf(pattern, key);
        const int choice = key == kPhysicalOrder ? 0 : Below(6);
        const std::size_t fields = choice == 4 ? 1 : 1 + Below(2);
        const Search search{Bytes(pattern), fields};
        // Reduces a place to the fields searched for. With one field and a wanted 255, records
        // 255/-256 and 255/1 both become (255, 0) and match alike. kById has a single field, so
        // asking for two must change nothing.
        const auto cut = [&](const Place& place) {
            return std::pair(get<0>(place), fields > 1 ? get<1>(place) : 0);
        };
        const auto any = [](const Place&) { return true; };

        std::optional<Item> expected;
        std::optional<Item> found;
        if (choice == 0) {
            expected = Extreme(key, false, any);
            found = Read(Isam().FRSREC, user.file, key);
        } else if (choice == 1) {
            expected = Extreme(key, true, any);
            found = Read(Isam().LSTREC, user.file, key);
        } else if (choice == 2) {
            expected = Extreme(key, false, [&](const Place& place) { return cut(place) >= cut(wanted); });
            found = Read(Isam().GTEREC, user.file, key, search);
        } else if (choice == 3) {
            expected = Extreme(key, true, [&](const Place& place) { return cut(place) <= cut(wanted); });
            found = Read(Isam().LTEREC, user.file, key, search);
        } else if (choice == 4) {
            expected = Extreme(key, false, [&](const Place& place) { return cut(place) == cut(wanted); });
            found = Read(Isam().FRSSET, user.file, key, search);
        } else {
            const Place name = PlaceOf(pattern, kByName);
            // Looks in kByName whatever the key in hand, and the model's cursors stay put. If
            // EQLREC moved the user's place, a later Step would notice.
            ASSERT_EQ(Read(Isam().EQLREC, user.file, kByName, Bytes(pattern)),
                      Extreme(kByName, false, [&](const Place& place) { return place == name; }));
            return;
        }
        ASSERT_EQ(found, expected) << "search " << choice << " in key " << key;
        // A search that finds nothing leaves the key without a place, and steps from there must
        // find nothing either.
        user.cursors[key] = found ? Cursor{PlaceOf(*found, key), choice == 4} : Cursor{};
    }

    // Expects the nearest record beyond the remembered place, even if the one that stood there is
    // gone: after id 5 is deleted, the next is still 6.
    void Step(User& user, int key) {
        Cursor& cursor = user.cursors[key];
        const bool back = key != kPhysicalOrder && !cursor.inSet && Below(3) == 0;
        const auto expected = Extreme(key, back, [&](const Place& place) {
            if (!cursor.place || (cursor.inSet && get<0>(place) != get<0>(*cursor.place))) return false;
            return back ? place < *cursor.place : place > *cursor.place;
        });
        const auto call = cursor.inSet ? Isam().NXTSET : back ? Isam().PRVREC : Isam().NXTREC;
        ASSERT_EQ(Read(call, user.file, key), expected) << "step in key " << key;
        // Running off the end keeps the last place. With 9 as the last record, a failed step
        // forward and then one back gives 8.
        if (expected) cursor.place = PlaceOf(*expected, key);
    }

    void ChangeBatch(FileNumber file) {
        const int choice = Below(20);
        // Opens a batch when there is none, and up to four inside one another. Each saves the
        // records and the next id as they were before it.
        if (saved_.empty() || (choice < 8 && saved_.size() < 4)) {
            ASSERT_EQ(Isam().begin_batch(), Result::Ok);
            saved_.emplace_back(items_, nextId_);
            return;
        }
        if (choice == 8) {
            ASSERT_EQ(Isam().DELALL(file), Result::Ok);
            items_.clear();
        }
        // A commit just drops the innermost copy, so a later rollback of the batch around it still
        // undoes both.
        const bool keep = choice > 12 || Below(4) == 0;
        ASSERT_EQ(keep ? Isam().commit_batch() : Isam().rollback_batch(), Result::Ok);
        if (!keep) std::tie(items_, nextId_) = saved_.back();
        saved_.pop_back();
    }

    /// Drops the open batches, as the end of a run does.
    void StartOver(std::array<User, 2>& users) {
        // The first copy predates the outermost batch, so inner batches already committed are lost
        // as well. The next id goes back with the records.
        if (!saved_.empty()) std::tie(items_, nextId_) = saved_.front();
        saved_.clear();
        Restart();
        if (Below(2) == 0) {
            ASSERT_EQ(Isam().RBLIFIL("ITEMS", kDefinition), Result::Ok);
        }
        users = {};
        for (User& user : users) ASSERT_EQ(Open("ITEMS", user.file), Result::Ok);
    }

    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    std::map<int, Item> items_;
    int nextId_ = 1;
    std::vector<std::pair<std::map<int, Item>, int>> saved_;
};

TEST_P(Model, AgreesOverALongRandomRun) {
    Create("ITEMS");
    std::array<User, 2> users;
    StartOver(users);
    int key = kById;
    // An ASSERT inside a helper returns from that helper only, so the loop has to look for a
    // failure itself.
    for (int turn = 0; turn < 6000 && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        User& user = users[Below(4) == 0 ? 1 : 0];
        // Changes key in about one turn of eight at most, so that several steps follow a search in
        // the same key.
        if (Below(8) == 0) key = Below(4);
        const int choice = Below(1000);
        if (choice < 2) {
            // Without an open batch, 210 more of the 1000 values go to ChangeBatch at the expense
            // of Write, so most writes fall inside a batch.
            StartOver(users);
        } else if (choice < 40 || (saved_.empty() && choice < 250)) {
            ChangeBatch(user.file);
        } else if (choice < 300) {
            Write(user.file);
        } else if (choice < 500) {
            Seek(user, key);
        } else {
            Step(user, key);
        }
        // Starts at -1, so a call that leaves it unset cannot pass for an empty table.
        std::int64_t count = -1;
        Isam().DATENT(user.file, count);
        ASSERT_EQ(count, std::ssize(items_));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Model, testing::Values(1, 2, 3, 4));

TEST_F(RecordManager, AnIndexThatIsMissingStaleOrForeignIsDamagedAndCanBeRebuilt) {
    const fs::path index = DataDirectory() / "ITEMS.IDX";
    FileNumber file = Create("ITEMS");
    Fill(Create("OTHER"), 300);
    // Taken while ITEMS is still empty, so after the Fill below it is a well-formed index that
    // lacks all 300 records. OTHER gets the same 300, so its index differs in the table it belongs
    // to and not in the items it covers.
    const std::string stale = test::ReadFile(index);
    Fill(file, 300);
    const std::vector<Item> items = Walk(file, kByName);

    const std::function<void()> damages[] = {
        [&] { fs::remove(index); },
        [&] { test::WriteFile(index, stale); },
        [&] { test::WriteFile(index, test::ReadFile(DataDirectory() / "OTHER.IDX")); },
        [&] { test::WriteFile(index, std::string(9000, 'x')); },
        [&] { fs::resize_file(index, fs::file_size(index) / 2); },
        [&] { fs::resize_file(index, 0); },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        Isam().CLRFIL(file);
        damage();  // With no restart, so the connection that was kept has to notice.
        EXPECT_EQ(Open("ITEMS", file), Result::Damaged);
        ASSERT_EQ(Isam().RBLIFIL("ITEMS", kDefinition), Result::Ok);
        ASSERT_EQ(Open("ITEMS", file), Result::Ok);
        EXPECT_EQ(Walk(file, kByName), items);
    }
}

TEST_F(RecordManager, ChangedBytesInARecordAreDamageAndSalvageGoesPastThem) {
    constexpr int kCount = 3000;
    constexpr std::size_t kPage = 4096;
    Fill(Create("ITEMS"), kCount);
    Restart();
    const fs::path data = DataDirectory() / "ITEMS.DAT";
    std::string bytes = test::ReadFile(data);
    const Item victim{.id = 7, .number = 6};
    // Sets the low byte of the rank to 1 inside the stored record, leaving its id and number
    // readable.
    bytes[bytes.find(std::string_view(reinterpret_cast<const char*>(&victim), sizeof victim)) +
          kRank.offset] = 1;
    bytes.replace(8 * kPage, kPage, kPage, '\xAA');
    test::WriteFile(data, bytes);

    FileNumber file = 0;
    Record found;
    ASSERT_EQ(Open("ITEMS", file), Result::Ok);
    EXPECT_EQ(Isam().EQLREC(file, kById, Bytes(victim), found), Result::Damaged);
    EXPECT_STREQ(Isam().get_failed_table(), "ITEMS");
    Isam().CLRFIL(file);

    // OPNFIL with a walk in physical order is the way past damage: records that cannot be read are
    // left out instead of ending the walk.
    ASSERT_EQ(Isam().OPNFIL("ITEMS", kDefinition, file), Result::Ok);
    const std::vector<Item> salvaged = Walk(file, kPhysicalOrder);
    // One page holds at most 4096 / 12 = 341 records, so more than 2659 must survive. Fewer than
    // 2999 may, since id 7 is lost and so is at least one from the overwritten page.
    EXPECT_GT(salvaged.size(), kCount - kPage / sizeof(Item));
    EXPECT_LT(salvaged.size(), kCount - 1);
    // Ids 1 to 6 fill places 0 to 5, and with 7 left out, 8 comes next. The last id, 3000, shows
    // that the walk got beyond the bad page.
    EXPECT_EQ(salvaged.at(6).id, 8);
    EXPECT_EQ(salvaged.back().id, kCount);
}

TEST_F(RecordManager, RefusesToReplaceOrRemoveATableThatIsThereOrInUse) {
    FileNumber file = Create("ITEMS");
    Fill(file, 3);
    FileNumber again = 0;
    EXPECT_EQ(Isam().CREIFIL("ITEMS", kDefinition, again), Result::Refused);
    EXPECT_EQ(Isam().DELFIL("ITEMS"), Result::Refused);
    EXPECT_EQ(Walk(file, kById).size(), 3U);

    Isam().CLRFIL(file);
    EXPECT_EQ(Isam().CLRFIL(file), Result::NotOpen);
    EXPECT_EQ(Isam().DELFIL("ITEMS"), Result::Ok);
    EXPECT_TRUE(fs::is_empty(DataDirectory()));
    EXPECT_EQ(Open("ITEMS", file), Result::NoSuchFile);
}

TEST_F(RecordManager, AStartRemovesTheEmptyJournalsThatACommitLeftAndNothingElse) {
    Fill(Create("ITEMS"), 3);
    Isam().CLISAM();
    // A commit empties a table's journals, and a failing disk may keep it from removing them.
    const fs::path emptied[] = {DataDirectory() / "ITEMS.DAT-journal", DataDirectory() / "ITEMS.IDX-journal"};
    for (const fs::path& journal : emptied) test::WriteFile(journal, "");
    const fs::path withContent = DataDirectory() / "OTHER.DAT-journal";
    const fs::path link = DataDirectory() / "LINKED.DAT-journal";
    const fs::path stranger = DataDirectory() / "NOTES.TXT";
    // Each of these differs from an emptied journal in one point: this one has content, the link
    // only leads to an empty file, and NOTES.TXT is empty but has another name.
    test::WriteFile(withContent, std::string(512, '\0'));
    test::WriteFile(temp / "elsewhere", "");
    fs::create_symlink(temp / "elsewhere", link);
    test::WriteFile(stranger, "");

    Restart();
    for (const fs::path& journal : emptied) EXPECT_FALSE(fs::exists(journal)) << journal;
    EXPECT_EQ(fs::file_size(withContent), 512U);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::exists(temp / "elsewhere"));
    EXPECT_TRUE(fs::exists(stranger));
    FileNumber file = 0;
    ASSERT_EQ(Open("ITEMS", file), Result::Ok);
    EXPECT_EQ(Walk(file, kById).size(), 3U);
}

TEST_F(RecordManager, AMissingLibraryOrEntryPointIsFatal) {
    EXPECT_THROW(GetIsamProc("NOSUCH"), FatalError);
    // The fixture's destructor frees the library once more after this test, so freeing it with
    // none loaded has to be allowed.
    FreeIsamLibrary();
    test::LinkProgramDirectory(temp / "incomplete");
    SetProgramDirectory(temp / "incomplete");
    fs::remove(ProgramFile(kIsamLibraryName));
    EXPECT_THROW(LoadIsamLibrary(), FatalError);
}

}  // namespace
}  // namespace hv::isam
