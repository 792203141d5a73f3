/*
 * Turns each input into a staff file, opens it, assigns its columns to fields and imports it into
 * a database that holds one person. The first two choices are taken off the front of the input,
 * and only what remains is written to the file. Whether or not the import succeeds, the user must
 * have seen a box and the tables must agree with one another.
 */
#include <QGuiApplication>

#include "core/db/tables/tables.h"
#include "core/services/text_utils.h"
#include "people/import/import_people.h"
#include "people/import/imported_person.h"
#include "people/import/open_import_file.h"
#include "platform/kit/qt/loop.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/database_fixture.h"

/// Fontconfig keeps offsets in place of pointers, so a sanitizer takes its settings for leaked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

namespace hv::test {
namespace {

/// The import cuts texts to their width on the screen.
class Fonts {
public:
    ~Fonts() { kit::qt::ForgetFonts(); }

private:
    // The order of these members matters: the pointers lead into the words, and the application,
    // built last, keeps using the count and the arguments for as long as it lives. The offscreen
    // platform needs no display.
    std::array<std::string, 3> words_{"fuzz", "-platform", "offscreen"};
    std::array<char*, 3> arguments_{words_[0].data(), words_[1].data(), words_[2].data()};
    int count_ = arguments_.size();
    QGuiApplication application_{count_, arguments_.data()};
};

/// An input is the kind of a file's name, the field that its first column fills, and its text. The other
/// columns fill the fields that follow.
class ImportFileTarget : public FuzzTarget, DatabaseEnvironment {
public:
    ImportFileTarget() {
        AddPerson("Ann", "Archer");
        Config().prefs.importPath = temp.Path();
        prompter.otherwise = [](const MessageBox&) { return MBR_PROCEED; };
    }

    std::vector<std::string> Seeds() override {
        using namespace std::string_literals;
        // The s suffix keeps the length of each literal. Without it a seed that starts with a zero
        // byte would end there and be empty.
        return {
            "\0\0Ben,Q,\"Adams, Jr\",12 Quay Street,Salem,OR,97401,555 0100,E-17,3/5/98,2/29,Casual,Cook,Kitchen\r\n"s,
            "\1\0Ann\t\tArcher\nCal\t\tCole\ncal\t\t COLE \n"s,
            "\0\2Idle,x\rStone,y"s,
        };
    }

    bool Run(std::string_view input) override {
        const std::filesystem::path path = temp / (TakeChoice(input, 2) == 0 ? "staff.csv" : "staff.txt");
        const int firstField = TakeChoice(input, kImportFieldCount);
        WriteFile(path, input);
        prompter.boxes.clear();

        // Nothing commits this batch, so the next run starts again from one person and one group,
        // which the counts below rely on.
        const TBatch neverCommitted;
        const std::unique_ptr<TImpFile> file = OpenImportFile(path);
        const bool imported = file && ImportPeople(*file, Assign(*file, firstField));
        notes.queue.clear();
        EXPECT_FALSE(prompter.boxes.empty()) << "the user is told either way";
        EXPECT_EQ(CountTableRecords(DB_NAME) > 1, imported);
        EXPECT_TRUE(imported || CountTableRecords(DB_GROUP) == 1);
        ExpectWholePeople();
        return imported;
    }

private:
    TAssignment Assign(const TImpFile& file, int firstField) {
        TAssignment assignment;
        for (int column = 1; column <= std::min(file.ColumnCount(), kImportFieldCount); ++column) {
            // Columns count from 1 and fields from 0, wrapping at the end: with firstField 2,
            // column 1 fills field 2, and the column after the last field's fills field 0. The
            // loop stops at kImportFieldCount columns, so no field is assigned twice.
            const auto field = static_cast<ProfileField>((firstField + column - 1) % kImportFieldCount);
            EXPECT_TRUE(CheckColumn(file, column, field) || prompter.TakeTitles().size() == 1);
            assignment.Assign(field, column);
        }
        return assignment;
    }

    static void ExpectWholePeople() {
        const std::vector<tNameData> names = AllRecords<TDName>();
        EXPECT_EQ(CountTableRecords(DB_PERSINFO), std::ssize(names));
        EXPECT_EQ(CountTableRecords(DB_PERSHRS), std::ssize(names) * kDaysPerWeek);
        EXPECT_EQ(CountTableRecords(DB_LIMITS), CountTableRecords(DB_LIMCODE));
        for (const tNameData& name : names) EXPECT_FALSE(IsBlankText(name.lastName));
        // Each code that a person holds must occur exactly once in its table: a count of 0 is a
        // code that leads nowhere, and 2 is a duplicate.
        for (const tCodeField& field : kCodeFields) {
            const std::vector<tLabelData> codes = AllRecords<TDLabel>(field.kind);
            for (const tNameData& name : names)
                EXPECT_EQ(std::ranges::count(codes, name.*field.code, &tLabelData::code), 1);
        }
    }

    Fonts fonts_;
};

const bool registered = RegisterFuzzTarget<ImportFileTarget>("import_file");

}  // namespace
}  // namespace hv::test
