/*
 * Serves all the code tables with one class, whose kind is an index into a fixed list of table,
 * default code and default name. The same numbering leads from a table back to its kind and to the
 * message that names it.
 */
#include "core/db/tables/label_table.h"

#include <algorithm>
#include <array>

#include "core/lists/label_list.h"
#include "core/services/messages.h"
#include "texts/database.h"

namespace hv {
namespace {

struct tCodeTable {
    TableKind table;
    CodeId defaultCode;  ///< Its value too.
    const char* defaultName;
};

/// In the order of `LabelKind`.
constexpr std::array<tCodeTable, kLabelKindCount> kCodeTables{{
    {DB_TITLE, 0, "Untitled"},
    {DB_SCHED, 0, "Untitled"},
    {DB_GROUP, 0, "Untitled"},
    {DB_ATTCODE, 0, "Untitled"},
    {DB_REVCODE, 4, "Untitled"},
    {DB_VACCODE, 0, "Untitled"},
    {DB_LIMCODE, 0, "Standard"},
}};

}  // namespace

TDLabel::TDLabel(LabelKind kind) : TRecordTable(kCodeTables.at(kind).table), kind_(kind) {}

void TDLabel::Opened() {
    if (!WantsDefault()) return;
    // `AddDefault` builds its row in `record`, so what the caller had there is kept aside and put
    // back.
    const tLabelData held = record;
    AddDefault();
    record = held;
}

TableResult TDLabel::AddDefault() {
    const tCodeTable& table = kCodeTables.at(kind_);
    record = {};
    record.code = record.value = table.defaultCode;
    record.name = table.defaultName;
    return Add();
}

void TDLabel::LoadAll(TLabelList& list) {
    list.Clear();
    const TOpenTable open(*this);
    for (const tLabelData& label : All()) list.Insert(label);
}

LabelKind LabelKindOf(TableKind table) {
    const auto* found = std::ranges::find(kCodeTables, table, &tCodeTable::table);
    if (found == kCodeTables.end()) InternalError();
    // The position in the list is the kind, so `DB_GROUP`, the third row, gives 2. Reordering the
    // rows would change the answer.
    return static_cast<LabelKind>(found - kCodeTables.begin());
}

const std::string& LabelCategoryName(LabelKind kind) {
    // The messages must follow one another in the order of `LabelKind`, starting with the job
    // titles.
    return MessageText(Msg::CodeKindJobTitle + kind);
}

std::string LabelCategorySingular(LabelKind kind) {
    const std::string& plural = LabelCategoryName(kind);
    return plural.substr(0, plural.size() - 1);
}

}  // namespace hv
