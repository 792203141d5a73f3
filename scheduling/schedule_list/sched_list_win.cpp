/*
 * Lists the shifts that match a filter within a span of days, both given when the window opens.
 * shifts_ holds the rows, and command_ holds the filter and the selection and points at shifts_,
 * so the table reaches everything through the command. Load fills the list again, Reload also
 * drops the selection, and FollowShifts works in single changes. A note that alters the parts of
 * the filter closes the window instead.
 */
#include "scheduling/schedule_list/sched_list_win.h"

#include <cstdint>

#include "core/db/note_data.h"
#include "core/db/store.h"
#include "scheduling/schedule_list/sched_list_table.h"
#include "scheduling/shift_actions.h"
#include "shell/hv_menu.h"
#include "ui/controls/radio.h"

namespace hv {
namespace {

enum SortControl : std::uint16_t { kSortByDate = 2350, kSortByName = 2351 };

// The band above the grid.
constexpr int kBandHeight = 38;
constexpr Rect kTitleBox = Rect::At(4, 4, 432, 30);
constexpr int kSortLeft = kTitleBox.right + 3;
constexpr int kSortLabelWidth = 54;
constexpr int kDateRadioWidth = 52;
constexpr int kNameRadioWidth = 86;
constexpr int kTextInset = 3;

std::string Shortened(const PENWORK& pen, std::string text, int width) {
    constexpr std::string_view kDots = "...";
    if (pen.TextWidth(text) <= width) return text;
    // The dots' own width is taken off first, so text and dots fit together. With a width of 400
    // and dots 9 wide, the text gets 391.
    return pen.FitText(width - pen.TextWidth(kDots), text).append(kDots);
}

// A list of people or a single person takes precedence over group and title. With none of them set
// the result is empty, and TitleText then leaves out the colon.
std::string WhoText(const TFilter& filter) {
    if (filter.IsPeopleList()) return PersonOrListName(filter.person);
    if (filter.IsSinglePerson()) return std::string(Store().NameOf(filter.person).lastName.View());
    const std::string group = Store().CodeName(LBL_GROUP, filter.group);
    const std::string title = Store().CodeName(LBL_TITLE, filter.title);
    return group + (group.empty() || title.empty() ? "" : ", ") + title;
}

std::string DayText(int day) {
    return TDateTime(day, 0).Format(DTF_LONG_DATE_NO_YEAR);
}

}  // namespace

TSchedListWin::TSchedListWin(const TFilter& criteria, tDayRange days) : THVWindow(WK_SCHLIST), days_(days) {
    command_.Filter().Set(criteria);
    // The span ends at the start of the day after the last one, so that the last day is covered in
    // full: days 10 to 12 become {10, 0} to {13, 0}.
    command_.SetSpan({days.first, 0}, {days.last + 1, 0});
    command_.SetWindowList(&shifts_);
    command_.SetOwner(&Menu());
    SetEditCmd(&command_);

    const int top = (kBandHeight - metrics::kRadioHeight) / 2;
    const int left = kSortLeft + kSortLabelWidth;
    Add<TRadio2>(left, top, kDateRadioWidth, "Date", kSortByDate).Check();
    Add<TRadio2>(left + kDateRadioWidth, top, kNameRadioWidth, "Last Name", kSortByName);
    table_ = &Add<TSchedListTable>(command_);
    table_->MoveTo(0, kBandHeight);
    // Comes after the table is added, because Load asks the table's cells for their top shift.
    Load();

    // The height is cut to whole rows, so no partly shown row is left at the bottom.
    SetInnerSize(
        {table_->Width(), kBandHeight + table_->HeightOfRows(table_->RowsInHeight(Height() - kBandHeight))});
    table_->Cells().SetFocus();
}

void TSchedListWin::OnSize() {
    table_->SetShownRows(table_->RowsInHeight(Height() - kBandHeight));
    Invalidate();
}

std::string TSchedListWin::TitleText() const {
    const TFilter& filter = command_.Filter();
    std::string title = WhoText(filter);
    if (!title.empty()) title += ": ";
    title += DayText(days_.first);
    if (days_.last != days_.first) title += " to " + DayText(days_.last);
    if (filter.schedule != kNoCode) title += " in " + Store().CodeName(LBL_SCHED, filter.schedule);
    if (filter.scheduleType != kNoCode)
        title += " (" + Store().CodeName(LBL_LIMCODE, filter.scheduleType) + ")";
    return title;
}

void TSchedListWin::Paint(const Rect& area) {
    THVWindow::Paint(area);
    const Rect title = kTitleBox.Shrunk(kTextInset);
    Pen().DrawSunkenBox(kTitleBox);
    Pen().DrawTextIn(title, Shortened(Pen(), TitleText(), title.Width()));

    // Ends as far from the table's right edge as the title box starts from the left edge of the
    // window.
    const Rect sortBox{kSortLeft, kTitleBox.top, table_->Bounds().right - kTitleBox.left, kTitleBox.bottom};
    Pen().DrawSunkenBox(sortBox);
    Pen().DrawTextIn(sortBox.Shrunk(kTextInset), "Sort by");
}

// The shifts.

void TSchedListWin::Load() {
    // Read before the list is filled again, as afterwards the same row may hold another shift.
    const ShiftId top = table_->Cells().TopShift();
    command_.LoadShifts(shifts_);
    table_->Cells().ShiftsReloaded(top);
}

void TSchedListWin::Reload() {
    // Done before loading, so that no shift stays selected that the new list lacks.
    command_.DeselectAll(SelectMode::Silent);
    Load();
}

// Takes each changed shift out and puts it back only if it still belongs, so that its place
// follows its new data. In a list of days 10 to 12, a shift moved to day 15 is removed and stays
// out.
void TSchedListWin::FollowShifts(const TShiftList& changed) {
    for (const TShiftElement& shift : changed) {
        // Has to be read before Deselect clears it. A shift that was listed gets this selection
        // back below, while one that is new to the list becomes selected as a whole.
        const PartMask selected = command_.Selection().TestShiftParts(shift.id, kAllParts);
        command_.Deselect(shift.id, kAllParts, SelectMode::Silent);
        const bool wasListed = shifts_.Remove(shift.id);
        if (shift.action == ShiftAction::Delete || !command_.Filter().MatchesShift(shift) ||
            !days_.Contains(shift.OwningDay()))
            continue;
        shifts_.Insert(shift);
        command_.Select(shift, wasListed ? selected : kAllParts, SelectMode::Silent);
    }
}

void TSchedListWin::Notify(const ChangeNote& note) {
    // A copy, because OnBroadcast can change the filter in place. If the parts differ afterwards,
    // the window no longer shows what it was opened for and asks to be closed.
    const TFilter before = command_.Filter().Parts();
    const bool selectsOthers = command_.Filter().OnBroadcast(note);
    if (command_.Filter().Parts() != before) return RequestCloseWindow(Kind(), Id().value, Id().instance);
    // The switch below still runs after a reload, so the title is repainted when a code or a list
    // was saved.
    if (selectsOthers || ReplacesStoredShifts(note)) Reload();

    switch (note.Code()) {
        case NOTE_SHIFTS_CHANGED: return FollowShifts(note.As<TShiftList>());
        // Load and not Reload, so the selection is kept.
        case NOTE_PERSON_SAVED: Load(); [[fallthrough]];  // The order goes by names.
        case NOTE_LIST_SAVED:
        case NOTE_LISTS_RELOAD:
        case NOTE_CODE_SAVED: return Invalidate(kTitleBox);
        default: return;
    }
}

// Controls and commands.

void TSchedListWin::ControlCommand(int value, kit::Object* /*control*/) {
    if (value == TSchedListCells::kShowControl) return ShowInScheduler();
    // Every value other than kSortByName sorts by date. The reload that follows also clears the
    // selection.
    shifts_.SetOrder(value == kSortByName ? ShiftOrder::ByName : ShiftOrder::ByDate);
    Reload();
}

void TSchedListWin::DoCommand(CommandId command, const Payload& data) {
    switch (command) {
        case CMD_PRINT_REPORT:
            return OpenWeekReport(command_.Filter(), days_.first, Config().state.lastScheduleReport);
        case CMD_SELECT_ALL: return command_.SelectAll(kAllParts, SelectMode::Announce);
        case CMD_SCHEDULE_PEOPLE: return OpenAddShift();
        case CMD_SCHEDULER_MENU: return UpdateShiftItems(Menu(), command_);
        default:
            // RunShiftItem returns false for a command that it does not take, and that command
            // goes on to the base class.
            if (!RunShiftItem(command_, command, data)) THVWindow::DoCommand(command, data);
    }
}

void TSchedListWin::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableItems({CMD_PAGE_SETUP, CMD_FIND_AGAIN, CMD_ONLY_SELECTED});
    DisableViewItems(Menu());
}

void TSchedListWin::ShowInScheduler() {
    // The first selected shift decides the day; with nothing selected, nothing opens.
    const tShiftData* shift = command_.Selection().Front();
    if (!shift || !OpenSchedulerOn(command_.Filter(), shift->OwningDay())) return;
    // The finder moves only once the Scheduler has opened, and before the note goes out, in the
    // same order as in TFindSched::RunSearch.
    Store().shiftFinder.ContinueFrom(command_.Filter(), *shift);
    BroadcastChange(NOTE_SCHED_GOTO_DATE);
}

}  // namespace hv
