#include <charconv>

#include "core/db/database.h"
#include "core/db/tables/table_definition.h"
#include "core/services/directories.h"
#include "core/services/hv_file.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "texts/database.h"

namespace hv {
namespace {

/// -1 for what is no number.
int NumberIn(std::string_view text) {
    text = Trimmed(text);
    int number = -1;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    return parsed.ptr == text.data() + text.size() ? number : -1;
}

/// Asks until the answers pass; false when the user cancels.
template <class Test>
bool AskUntil(const std::string& question, const ControlValues& answers, Test passes,
              std::string_view complaint) {
    while (AskProceedCancel(Msg::DamageTableTitle, question, DefaultAnswer::Proceed, answers) ==
           MBR_PROCEED) {
        if (passes()) return true;
        ShowMessageText(Msg::DamageTableTitle, complaint);
    }
    return false;
}

}  // namespace

void CorruptTableBytes() {
    std::string number = "1";
    const auto namesTable = [&] { return IsTableKind(NumberIn(number) - 1); };
    if (!AskUntil(MessageText(Msg::AskTableToDamage), {&number}, namesTable,
                  "Please use a valid database number."))
        return;
    const tTableDefinition& table = DefinitionOf(static_cast<TableKind>(NumberIn(number) - 1));

    std::string which = "1";
    const auto namesFile = [&] { return NumberIn(which) == 0 || NumberIn(which) == 1; };
    if (!AskUntil(MessageText(Msg::AskFileToDamage, table.name, table.file.indexes.size()), {&which},
                  namesFile, "Please answer with zero or one."))
        return;
    const bool index = NumberIn(which) == 1;

    THVFile file(DataDirectory() / (std::string(table.name) + (index ? ".IDX" : ".DAT")));
    file.Open(FileMode::Update);
    const std::int64_t length = file.Length();
    std::string position = std::to_string(length / 2 - 4);
    std::string count = "4";
    const auto liesInFile = [&] {
        return NumberIn(position) >= 0 && NumberIn(count) >= 0 &&
               NumberIn(count) <= length - NumberIn(position);
    };
    if (!AskUntil(MessageText(Msg::AskBytesToDamage, table.name, index ? "index" : "data", length),
                  {&position, &count}, liesInFile, "Please specify a position that's in the file."))
        return;
    file.Seek(NumberIn(position));
    file.Write(std::string(NumberIn(count), '\xAA'));
    file.Close();
}

}  // namespace hv
