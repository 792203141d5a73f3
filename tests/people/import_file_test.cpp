/*
 * Feeds small texts and file names to ChooseReader, which picks a comma or a tab reader, and
 * checks the fields or the fault that the chosen reader reports. AllFields walks a reader line by
 * line to make its whole content comparable as one string. The last test does the same with random
 * texts, where only general rules can be checked.
 */
#include <gtest/gtest.h>

#include <random>

#include "people/import/csv_file.h"
#include "people/import/open_import_file.h"

namespace hv {
namespace {

using namespace std::string_literals;
using Kind = tImportFault::Kind;

/// "a|b/c|d" for two lines of two fields.
std::string AllFields(TImpFile& file) {
    std::string all;
    for (int line = 1; line <= file.LineCount(); ++line) {
        file.GoToLine(line);
        for (int column = 1; column <= file.ColumnCount(); ++column)
            all.append(column > 1 ? "|" : line > 1 ? "/" : "").append(file.Field(column));
    }
    return all;
}

TEST(ImportFile, ReadsFieldsWithTheReaderThatFits) {
    // The content outweighs the name: "a,1\t\"b\"" is read by tabs although it is called a.csv,
    // since a tab is a bad character between commas. Quotes matter only in comma files, where they
    // protect a comma. An unclosed quote ends with its line.
    const struct {
        const char* name;
        std::string text;
        const char* fields;
    } cases[] = {
        {"a.csv", "a,b\r\nc,d\r\n", "a|b/c|d"},
        {"a.csv", "a,b\nc,d\re,f\r\ng,h", "a|b/c|d/e|f/g|h"},
        {"a.csv", "a,b", "a|b"},
        {"a.csv", " a , \"Berg, Jr.\" ,\n,,\"x\"\"y\"\n", "a|Berg, Jr.|/||xy"},
        {"a.csv", "a,\"open, quote\nc,d\n", "a|open, quote/c|d"},
        {"a.csv", "a,1\t\"b\"\n", "a,1|\"b\""},
        {"a.txt", "a\t b \t\nc\t\td", "a|b|/c||d"},
        {"a.txt", "a,b\n", "a|b"},
    };
    for (const auto& each : cases) {
        const auto file = ChooseReader(each.text, each.name);
        ASSERT_TRUE(file->IsValid()) << each.text;
        EXPECT_EQ(AllFields(*file), each.fields);
    }
}

TEST(ImportFile, NamesTheFaultOfTheLikelierFormat) {
    const struct {
        const char* name;
        std::string text;
        tImportFault fault;
    } cases[] = {
        {"a.csv", "", {Kind::TooFewColumns}},
        {"a.csv", "a;b\nc;d\n", {Kind::TooFewColumns}},
        {"a.txt", "a,b\nZo\xEB,d\n", {Kind::BadCharacter, 2}},
        {"a.csv", "a,b\nc,d\ne,\x7F", {Kind::BadCharacter, 3}},
        {"a.txt", "a\tb\nNul\0One\tb\n"s, {Kind::BadCharacter, 2}},
        {"a.csv", "a\0\0,b\n"s, {Kind::BadCharacter, 1}},
        {"a.csv", "a,b\nc,\td\n", {Kind::BadCharacter, 2}},
        {"a.csv", "a,b\r\n\r\nc,d", {Kind::UnevenLine, 2, 1}},
        {"a.txt", "a,b\nc,d\ne,f,g", {Kind::UnevenLine, 3, 3}},
        {"a.csv", "a\tb\tc\nd\te\n", {Kind::UnevenLine, 2, 2}},
        {"A.CSV", "a,b\tc\nd\n", {Kind::BadCharacter, 1}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ChooseReader(each.text, each.name)->Fault(), each.fault) << each.text;
}

TEST(ImportFile, StaysWithinItsLinesAndFields) {
    TCSVFile file("a," + std::string(10'000, 'x') + ",z\nb,c,d");
    EXPECT_EQ(file.Field(1), "");
    file.GoToLine(1);
    file.GoToLine(0);
    file.GoToLine(3);
    EXPECT_EQ(file.CurrentLine(), 1);
    EXPECT_EQ(file.Field(2).size(), TImpFile::kMaxFieldLength);
    EXPECT_EQ(file.Field(3), "z");
    for (const int column : {-1, 0, 4}) EXPECT_EQ(file.Field(column), "");
}

TEST(ImportFile, GivesOnlyPrintableFieldsOfAnyTextThatItAccepts) {
    // The s suffix keeps the zero byte and what follows it in the string. Commas and tabs appear
    // twice to make texts with several columns likelier.
    const std::string alphabet = "ab ,,\t\t\"\r\n\0\x80"s;
    std::mt19937 random(1);
    int accepted = 0;
    for (int turn = 0; turn < 20'000; ++turn) {
        std::string text(random() % 12, ' ');
        for (char& character : text) character = alphabet[random() % alphabet.size()];
        const auto file = ChooseReader(text, turn % 2 ? "a.csv" : "a.txt");
        // The fields are read before the validity check on purpose: walking a rejected text must
        // work too.
        const std::string fields = AllFields(*file);
        if (!file->IsValid()) continue;
        ++accepted;
        ASSERT_EQ(fields.find_first_of("\t\r\n\0\x80"s), std::string::npos) << testing::PrintToString(text);
    }
    // Guards against a reader that rejects nearly everything, which would leave the loop with
    // nothing to check.
    EXPECT_GT(accepted, 1000);
}

}  // namespace
}  // namespace hv
