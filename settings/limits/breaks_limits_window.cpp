/*
 * Edits the break rules as rows of a used box, four time spins and a paid box, all working on the
 * command's edited limits. The rules in use are given by a single count, so a used box sets that
 * count rather than a flag of its own. Spins are placed by column but stored by BreakField, and
 * kColumns links the two with the member each one edits. Load brings the controls back in line
 * with the limits after a change of the count.
 */
#include "settings/limits/breaks_limits_window.h"

#include <cstdint>

#include "core/services/messages.h"
#include "texts/code_commands.h"
#include "texts/settings.h"
#include "ui/controls/check_button.h"
#include "ui/controls/hrs_mins_control.h"

namespace hv {
namespace {

/// The boxes of the other rules follow, and the spins of the other fields.
enum Control : std::uint16_t { kFirstUsedBox = 4020, kFirstSpin = 4030, kFirstPaidBox = 4040 };

constexpr int kUpperTitleTop = TSettingsPanel::kCaptionHeight + 6;
constexpr int kLowerTitleTop = kUpperTitleTop + 15;
constexpr int kFirstRowTop = kLowerTitleTop + 21;
constexpr int kRowPitch = 28;
constexpr int kNameLeft = 8;
constexpr int kSpinPitch = THrsMinsControl::kDefaultSize.width + 5;

// Also valid one past the last column: ColumnLeft(4) gives the left edge of the Paid column.
constexpr int ColumnLeft(int column) {
    return 92 + column * kSpinPitch;
}

struct tFieldColumn {
    BreakField field;
    std::int16_t tBreakRule::*minutes;
    MessageId title;
};

/// From left to right. No field's minimum depends on one after it.
constexpr std::array<tFieldColumn, 4> kColumns{{
    {BreakField::Length, &tBreakRule::length, Msg::BreakLengthColumn},
    {BreakField::MinShift, &tBreakRule::minShift, Msg::MinShiftColumnLower},
    {BreakField::Earliest, &tBreakRule::earliest, Msg::EarliestColumn},
    {BreakField::Latest, &tBreakRule::latest, Msg::LatestColumn},
}};

constexpr int kPaidLeft = ColumnLeft(kColumns.size());
constexpr int kPaidWidth = 40;

}  // namespace

TBreaksLimitsWindow::TBreaksLimitsWindow(const Rect& bounds, TLimitsEditCmd& command)
    : TLimitsPane(bounds, command, "Breaks") {
    for (int rule = 0; rule < kMaxBreaks; ++rule) {
        Row& row = rows_[rule];
        const int top = kFirstRowTop + rule * kRowPitch;
        row.used = &AddBox(kNameLeft, top, kFirstUsedBox + rule, MessageText(Msg::BreakRule1 + rule));
        for (int column = 0; column < std::ssize(kColumns); ++column) {
            const int field = static_cast<int>(kColumns[column].field);
            // The id depends on the field alone and repeats in every row, so it can't tell which
            // rule a spin belongs to.
            row.spins.at(field) = &Add<THrsMinsControl>(kFirstSpin + field, ColumnLeft(column), top, rule);
        }
        row.paid = &AddBox(kPaidLeft + (kPaidWidth - CheckButtonWidth({})) / 2, top, kFirstPaidBox + rule);
    }
    Load();
}

void TBreaksLimitsWindow::Load() {
    for (int rule = 0; rule < kMaxBreaks; ++rule) {
        const tBreakRule& values = Limits().breakRules[rule];
        // Rules past the count still show their values, but their spins and paid box are disabled.
        const bool used = rule < Limits().BreakCount();
        rows_[rule].used->SetChecked(used);
        for (const tFieldColumn& column : kColumns) {
            Spin(rule, column.field).SetValue(values.*column.minutes);
            Spin(rule, column.field).SetEnabled(used);
        }
        PaidBox(rule).SetChecked(values.paid != 0);
        PaidBox(rule).SetEnabled(used);
    }
}

// Finds the sender by its address, since the spins of different rows share their ids.
void TBreaksLimitsWindow::ControlCommand(int /*value*/, kit::Object* control) {
    for (int rule = 0; rule < kMaxBreaks; ++rule) {
        const Row& row = rows_[rule];
        tBreakRule& values = Limits().breakRules[rule];
        // Keeps the used rules together at the front. Ticking the box at index 2 makes the count 3
        // and so turns on rules 0 and 1 as well; clearing the one at index 1 makes it 1 and turns
        // off every rule after it too.
        if (control == row.used) SetBreakCount(row.used->IsChecked() ? rule + 1 : rule);
        if (control == row.paid) values.paid = row.paid->IsChecked();
        // The bounds are worked out anew at each step, because they are taken from the limits as
        // edited so far.
        for (const auto& [field, minutes, title] : kColumns)
            if (control == &Spin(rule, field))
                Step(Spin(rule, field), values.*minutes, BreakRuleMinimum(Limits(), rule, field),
                     BreakRuleMaximum(Limits(), rule, field));
    }
}

void TBreaksLimitsWindow::SetBreakCount(int count) {
    tLimitsData& limits = Limits();
    // Visits only the rules that are being turned on; when the count falls, the loop doesn't run
    // and the values stay for later use.
    for (int rule = limits.BreakCount(); rule < count; ++rule) {
        // The order of kColumns matters: each field is raised before a later one asks for a
        // minimum that may depend on it.
        for (const tFieldColumn& column : kColumns) {
            std::int16_t& minutes = limits.breakRules.at(rule).*column.minutes;
            minutes = std::max(
                minutes, static_cast<std::int16_t>(BreakRuleMinimum(limits, rule, column.field).minutes));
        }
    }
    limits.breakCount = static_cast<std::int16_t>(count);
    // Needed even for one click, as several rows may have to change their tick and their enabled
    // state.
    Load();
}

void TBreaksLimitsWindow::Paint(const Rect& area) {
    TLimitsPane::Paint(area);
    // The values stand left of the middle of their spins, whose arrows are hidden.
    const auto drawOver = [this](int first, int last, int top, MessageId text) {
        // Ending 12 pixels before the next column shifts the centre 6 pixels to the left. With
        // first 2 and last 3, one title spans both columns.
        DrawTitle(ColumnLeft(first), ColumnLeft(last + 1) - 12, top, text);
    };
    DrawTitle(kNameLeft, ColumnLeft(0), kLowerTitleTop, Msg::BreakColumn);
    drawOver(1, 1, kUpperTitleTop, Msg::MinShiftColumnUpper);
    drawOver(2, 3, kUpperTitleTop, Msg::BreakStartColumns);
    for (int column = 0; column < std::ssize(kColumns); ++column)
        drawOver(column, column, kLowerTitleTop, kColumns[column].title);
    DrawTitle(kPaidLeft, kPaidLeft + kPaidWidth, kUpperTitleTop, Msg::PaidColumnUpper);
    DrawTitle(kPaidLeft, kPaidLeft + kPaidWidth, kLowerTitleTop, Msg::PaidColumnLower);
}

}  // namespace hv
