/*
 * Lays out a code list with its Add and Delete buttons, and makes the blank entry that a new code
 * starts from. Both buttons work through the edit command, which queues the change. Before an
 * addition the list is checked against the limit for its kind; then the new record gets a free
 * code and a name that no other label has.
 */
#include "settings/codes/label_window.h"

#include <charconv>
#include <cstdint>

#include "commands/label_edit_cmd.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "core/services/text_utils.h"
#include "settings/codes/label_table.h"
#include "texts/settings.h"
#include "ui/controls/button.h"

namespace hv {
namespace {

enum Control : std::uint16_t { kAdd = 4050, kDelete = 4051 };

constexpr Size kButtonSize{75, metrics::kButtonHeight};
constexpr int kGap = 10;
constexpr std::string_view kUntitled = "Untitled";

struct tListLimit {
    LabelKind kind;
    int most;
    MessageId title;
    MessageFormat<'d'> text;
};

// A kind that is not listed here has no limit.
constexpr tListLimit kListLimits[] = {
    {LBL_ATTCODE, 10, Msg::AttendanceCodesFullTitle, Msg::AttendanceCodesFull},
    {LBL_VACCODE, 10, Msg::TimeAwayCodesFullTitle, Msg::TimeAwayCodesFull},
    {LBL_LIMCODE, 25, Msg::ScheduleTypesFullTitle, Msg::ScheduleTypesFull},
};

/// Nothing if the text does not begin with digits, or with too many.
std::optional<std::uint32_t> LeadingNumber(std::string_view text) {
    std::uint32_t number = 0;
    // Conversion stops at the first character that is no digit, so "12b" gives 12, while " 2"
    // gives nothing.
    const bool read = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return read ? std::optional(number) : std::nullopt;
}

bool HasName(const TLabelList& list, std::string_view name) {
    return std::ranges::any_of(
        list, [&](const tLabelData& label) { return EqualIgnoringCase(label.name.View(), name); });
}

}  // namespace

std::string NewCodeName(const TLabelList& list) {
    std::optional<std::int64_t> highest;
    for (const tLabelData& label : list) {
        if (!label.name.View().starts_with(kUntitled)) continue;
        const auto number = LeadingNumber(label.name.View().substr(kUntitled.size()));
        // A bare "Untitled" counts as 1, so the next is "Untitled2"; with "Untitled7" as the
        // highest it is "Untitled8". The 64-bit type leaves room to add 1 to the largest 32-bit
        // number.
        highest = number ? std::max<std::int64_t>(*number, highest.value_or(0)) : highest.value_or(1);
    }
    // The prefix test above heeds capitals and `HasName` does not: "untitled" alone leaves
    // `highest` empty, and the loop then moves on to "Untitled2".
    const auto name = [&] { return std::string(kUntitled) + (highest ? std::to_string(*highest + 1) : ""); };
    while (HasName(list, name())) highest = highest.value_or(0) + 1;
    return name();
}

TLabelWindow::TLabelWindow(TLabelEditCmd& command, Buttons buttons, int height)
    : command_(command), table_(Add<TLabelTable>(command)) {
    const bool below = buttons == Buttons::Below;
    table_.SetShownRows(table_.RowsInHeight(height - (below ? kGap + kButtonSize.height : 0)));
    ShowList();

    const Rect table = table_.Bounds();
    // A third of the free width goes before, between and after the buttons: a table 180 wide
    // leaves 30, thus 10 each.
    const int spacing = (table.Width() - 2 * kButtonSize.width) / 3;
    const Rect add = Rect::At(
        below ? Point{spacing, height - kButtonSize.height} : Point{table.Width() + kGap, 0}, kButtonSize);
    const Rect remove =
        below ? add.Moved(kButtonSize.width + spacing, 0) : add.Moved(0, kButtonSize.height + kGap);
    Add<TButton>(add, "Add", kAdd);
    Add<TButton>(remove, "Delete", kDelete);
    SetBounds(table.United(remove));
}

void TLabelWindow::ShowList() {
    table_.Cells().ShowList();
    table_.InvalidateHeader();
}

void TLabelWindow::EditCurrentName() {
    table_.Cells().SetFocus();
    table_.Cells().Post({.type = EV_KEY_RELEASED});
}

void TLabelWindow::ControlCommand(int value, kit::Object* /*control*/) {
    if (value == kAdd) AddCode();
    if (value == kDelete) command_.Delete(DispatchMode::Queued);
}

void TLabelWindow::AddCode() {
    const TLabelList& list = command_.List();
    for (const tListLimit& limit : kListLimits)
        if (limit.kind == command_.Type() && list.Count() >= limit.most)
            return ShowMessageText(limit.title, MessageText(limit.text, limit.most));

    tLabelData& added = command_.Edited();
    // Clears what the command's record may still hold from an earlier edit, before the code and
    // name are set.
    added = {};
    added.code = list.FirstFreeCode();
    added.name = NewCodeName(list);
    command_.Add(DispatchMode::Queued);
}

}  // namespace hv
