/*
 * Places the options, calendar, buttons and table of one person's history around a single command,
 * which holds the records, the current code and the selection. Controls act on the command, and
 * the resulting change notes return through Notify, which updates the command before the views.
 * Paths that can change what is allowed end in Refresh, which sets the buttons again.
 */
#include "people/history/history_card.h"

#include <algorithm>
#include <cstdint>

#include "core/services/config.h"
#include "core/services/messages.h"
#include "people/history/history_calendar.h"
#include "people/history/history_table.h"
#include "people/history/options_view.h"
#include "texts/people_commands.h"
#include "texts/people_window.h"
#include "ui/controls/button.h"
#include "ui/controls/label_menu.h"

namespace hv {
namespace {

enum Control : std::uint16_t { kAdd = 2180, kChange = 2185, kDelete = 2190 };

constexpr int kSmallestGap = DialogScaleY(8);
constexpr int kButtonPitch = metrics::kButtonHeight + DialogScaleY(20);

}  // namespace

THistoryCard::THistoryCard(const Rect& bounds, TEditMenu& menu, HistoryKind kind, MessageId codeCaption)
    : TPeopleCard(bounds), command_(&menu) {
    command_.SetKind(kind);
    SetEditCmd(&command_);

    // The calendar and the table are built before they are added, because the gaps depend on their
    // sizes.
    auto calendar =
        std::make_unique<THistoryCalendar>(command_, Height() - 3 * kSmallestGap - TOptionsView::kHeight);
    // The calendar takes whole rows only, so the height left over is shared by the gaps above,
    // between and below. With a card of 400, options of 60 and a calendar of 310, each gap is 10.
    const int gapY = (Height() - calendar->Height() - TOptionsView::kHeight) / 3;
    const tDayRange days{calendar->Cells().FirstDay(), calendar->Cells().LastDay()};
    // As high as the options, the gap and the calendar together, so the table ends level with the
    // calendar.
    auto table =
        std::make_unique<THistoryTable>(command_, TOptionsView::kHeight + gapY + calendar->Height(), days);
    const int buttonWidth =
        Pen().MaxTextWidth({Msg::AddHistoryButton, Msg::ChangeHistoryButton, Msg::DeleteButton}) +
        DialogScaleX(14);
    // Four gaps: at both edges and on either side of the buttons.
    const int gapX = (Width() - calendar->Width() - buttonWidth - table->Width()) / 4;

    options_ = &Add<TOptionsView>(calendar->Width(), codeCaption, command_.CodeKind());
    options_->MoveTo(gapX, gapY);
    calendar_ = &Add(std::move(calendar));
    calendar_->MoveTo(gapX, TOptionsView::kHeight + 2 * gapY);
    AddButtons(calendar_->Width() + 2 * gapX, buttonWidth);
    table_ = &Add(std::move(table));
    table_->MoveTo(calendar_->Width() + buttonWidth + 3 * gapX, gapY);
    // The code menu exists only now, so the command gets its first code last.
    command_.SetCurrentCode(options_->CodeMenu().Code());
}

void THistoryCard::AddButtons(int left, int width) {
    const Rect middle =
        Rect::At(left, (Height() - metrics::kButtonHeight) / 2, width, metrics::kButtonHeight);
    add_ = &Add<TButton>(middle.Moved(0, -kButtonPitch), MessageText(Msg::AddHistoryButton), kAdd);
    change_ = &Add<TButton>(middle, MessageText(Msg::ChangeHistoryButton), kChange);
    delete_ = &Add<TButton>(middle.Moved(0, kButtonPitch), MessageText(Msg::DeleteButton), kDelete);
}

// The order matters: the marks need the loaded records, and SelectionDone then passes the days
// selected in the calendar to the command, so they carry over to the new person. The group is not
// used, which is why Notify can pass kNoCode when it reloads.
void THistoryCard::SetPerson(CodeId /*group*/, PersonId person) {
    command_.SetPersonId(person);
    command_.Load();
    calendar_->Cells().MarkDays();
    calendar_->Cells().SelectionDone();
    table_->BindCommand();
    Refresh();
}

void THistoryCard::ChooseReport(tSelectionData& selection) const {
    const tWindowState& state = Config().state;
    selection.report =
        command_.Kind() == HistoryKind::Attendance ? state.lastAttendanceReport : state.lastTimeAwayReport;
    // Without selected days the period in `selection` is left as it came.
    if (const auto& days = command_.SelectedDays()) {
        selection.from = {days->first, 0};
        selection.to = {days->last, 0};
    }
}

void THistoryCard::DoCommand(CommandId command, const Payload& data) {
    switch (command) {
        case CMD_SELECT_ALL: return command_.SelectAll(SelectMode::Announce);
        case CMD_REFRESH_EDIT: return command_.UpdateMenus();
        default: return TPeopleCard::DoCommand(command, data);
    }
}

void THistoryCard::ControlCommand(int value, kit::Object* /*control*/) {
    switch (value) {
        case TOptionsView::kCode: TakeCode(); break;
        case TOptionsView::kHalfDay: command_.SetHalfDay(true); break;
        case TOptionsView::kWholeDay: command_.SetHalfDay(false); break;
        case kAdd: command_.Add(DispatchMode::Now, NoteMode::Immediate); break;
        case kChange: command_.Change(DispatchMode::Now, NoteMode::Immediate); break;
        case kDelete: command_.Delete(DispatchMode::Now, NoteMode::Immediate); break;
        default: break;
    }
    Refresh();
}

void THistoryCard::Notify(const ChangeNote& note) {
    // The command comes first, because the code below reads its state.
    command_.Notify(note);
    options_->CodeMenu().Refresh(note);
    // Refreshing the menu can leave it on another code, which the command, the calendar and the
    // total must then take over.
    if (options_->CodeMenu().Code() != command_.CurrentCode()) TakeCode();
    if (command_.IsRecordNote(note)) {
        // After a change of the records the choice returns to whole days, in the command and in
        // the options alike.
        command_.SetHalfDay(false);
        options_->ChooseWholeDay();
    }
    // The records of a code are deleted with it.
    if (note.Code() == NOTE_CODE_REMOVED && note.As<tCodeNote>().kind == command_.CodeKind())
        SetPerson(kNoCode, command_.Person());
    Refresh();
}

// The command must have the new code before the calendar and the total are redone, since both read
// it from there.
void THistoryCard::TakeCode() {
    command_.SetCurrentCode(options_->CodeMenu().Code());
    calendar_->Cells().MarkDays();
    table_->ShowTotal();
}

void THistoryCard::Refresh() {
    // All three states are worked out before a button is touched.
    const std::pair<TButton*, bool> states[] = {
        {add_, CanAdd()}, {change_, CanChange()}, {delete_, !command_.Selected().IsEmpty()}};
    for (const auto& [button, enabled] : states) {
        // The focus must not slip to Delete when the button that has it turns gray.
        if (!enabled && button->HasFocus()) calendar_->Cells().SetFocus();
        button->SetEnabled(enabled);
    }
}

// Needs selected days and no blocking record among them; the derived card decides what blocks. On
// the attendance card with code A and Monday to Wednesday selected, an A on Tuesday turns Add
// gray, while a B does not.
bool THistoryCard::CanAdd() const {
    const auto& days = command_.SelectedDays();
    return days && std::ranges::none_of(command_.Records(), [&](const THistoryData& record) {
               return days->Contains(record.day) && BlocksAdding(record);
           });
}

bool THistoryCard::CanChange() const {
    const CodeId code = command_.CurrentCode();
    const auto wouldDuplicate = [&](const THistoryData& record) {
        // A record that already has the current code is no obstacle. Any other is one if its
        // person already has the current code on that day: with A and B on one day, A selected and
        // B current, Change stays gray.
        return record.code != code && command_.Records().FindEntry(record.personId, record.day, code);
    };
    return !command_.Selected().IsEmpty() && std::ranges::none_of(command_.Selected(), wouldDuplicate);
}

}  // namespace hv
