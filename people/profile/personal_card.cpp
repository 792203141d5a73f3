/*
 * Edits a person's name, details and typical week on one card. The two header panes write into the
 * edited records of the name and details commands, and the grid works on the hours command that
 * the name command holds. When a field loses the focus or the user wants to leave, the typed text
 * is accepted, checked and stored, and whatever is refused falls back to the current record.
 * Change notes go to the commands before the card acts on them. A flag for entries made by the
 * user decides whether a new person without a last name may be left without a question.
 */
#include "people/profile/personal_card.h"

#include <algorithm>

#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/services/selection_data.h"
#include "core/services/text_utils.h"
#include "people/profile/left_hdr.h"
#include "people/profile/pers_hrs_table.h"
#include "people/profile/right_hdr.h"
#include "texts/people_window.h"
#include "texts/services.h"

namespace hv {
namespace {

constexpr int kMargin = 12;
constexpr int kPaneGap = 10;
// The parts that make up a name for the search for a namesake. A change of the codes alone does
// not start that search.
constexpr unsigned kNameFields = tNameData::kLastName | tNameData::kFirstName | tNameData::kInitial;

/// Lets the user tick weekdays. False if they cancel or tick none.
bool AskWeekdays(WeekdayFlags& days) {
    // The flags are indexed by column, so each index goes through ColumnToWeekDay before it can
    // name a day.
    const auto name = [](int column) {
        return TDateTime(ColumnToWeekDay(column), 0).Format(DTF_WEEKDAY_ALT);
    };
    const std::string text =
        MessageText(Msg::ChooseWeekdays, name(0), name(1), name(2), name(3), name(4), name(5), name(6));
    ControlValues boxes;
    // The boxes get the addresses of the caller's flags, which is how the ticks come back. An
    // array that is all false afterwards is treated like a cancel.
    for (bool& day : days) boxes.emplace_back(&day);
    return AskProceedCancel(Msg::AddTypicalShiftTitle, text, DefaultAnswer::Proceed, boxes) == MBR_PROCEED &&
           days != WeekdayFlags{};
}

/// A further row for a weekday: no shift yet, and the availability of the day's first row.
tPersHrsData FurtherRow(const TPersHrsList& week, int weekday) {
    tPersHrsData row;
    // Both times are noon of the weekday, which ties the row to its day with a length of zero.
    row.start = row.end = TDateTime::FromDayTime(weekday, 12, 0);
    const auto first = std::ranges::find(week, weekday, &tPersHrsData::OwningDay);
    if (first == week.end() || first->HasStatus(PHS_AVAIL_ALL)) return row;
    // If the first row is available from 8:00 to 14:00, the new row is marked off and takes over
    // those two times. If the day is unavailable, the new row is marked so and gets no times.
    row.status = PHS_TYPICAL_OFF | (first->HasStatus(PHS_UNAVAILABLE) ? PHS_UNAVAILABLE : PHS_AVAIL_TIMES);
    if (row.HasStatus(PHS_AVAIL_TIMES)) {
        row.availStart = first->availStart;
        row.availEnd = first->availEnd;
    }
    return row;
}

}  // namespace

TPersonalCard::TPersonalCard(const Rect& bounds, TEditMenu& menu)
    : TPeopleCard(bounds), name_(&menu), info_(&menu) {
    SetEditCmd(&Hours());
    auto week = std::make_unique<TPersHrsTable>(Hours());
    // The height that is left over makes three equal gaps: above the panes, between panes and
    // grid, and below the grid. With 60 pixels over, each gap is 20, and the grid starts 40 below
    // the height of a pane. The grid is created before the panes because its height is needed
    // here.
    const int gap = (Height() - TFieldPane::kHeight - week->Height()) / 3;
    const int paneWidth = (Width() - 2 * kMargin - kPaneGap) / 2;
    left_ = &Add<TLeftHdr>(Point{kMargin, gap}, paneWidth, name_.Edited(), info_.Edited());
    right_ = &Add<TRightHdr>(Point{kMargin + paneWidth + kPaneGap, gap}, paneWidth, name_.Edited(),
                             info_.Edited());
    week_ = &Add(std::move(week));
    week_->MoveTo((Width() - week_->Width()) / 2, TFieldPane::kHeight + 2 * gap);
}

void TPersonalCard::SetPerson(CodeId group, PersonId person) {
    // The id has to be set first, since IsNewPerson reads it from the command.
    name_.SetPersonId(person);
    name_.Load();
    if (IsNewPerson()) {
        // People are often entered in series, so a new one starts with the codes of the one before.
        right_->ReadCodes(name_.Edited());
        // The codes go into the current record as well as the edited one, so that the two agree
        // and codes carried over do not look like something the user changed.
        name_.SetCurrent(tNameData(name_.Edited()));
        name_.SetWorkGroup(group);
    }
    info_.SetPersonId(person);
    info_.Load();
    // The hours are loaded through the name command before the grid is bound, because binding
    // shows the rows that the command holds at that moment.
    name_.LoadHours();
    week_->BindCommand();
    ShowFields();
    changed_ = false;
}

void TPersonalCard::ShowFields() {
    left_->ShowTexts();
    right_->ShowTexts();
}

void TPersonalCard::ChooseReport(tSelectionData& selection) const {
    selection.report = ReportId::PeopleSummary;
}

EventType TPersonalCard::Event(const tKitEvent& event) {
    // Once something other than the grid becomes current, its rows are deselected, so no selection
    // stays behind while a field is being edited.
    if (event.type == KEV_MAKE_CURRENT && event.object != week_) Hours().DeselectAll(SelectMode::Announce);
    return TPeopleCard::Event(event);
}

// Storing what was entered

bool TPersonalCard::MayLeave(const kit::LeaveQuery& query) {
    if (!CommitChanges()) return false;
    if (!week_->Cells().AskLeave(query)) return false;
    // Edits in the grid do not pass through StoreChange, so an operation that can be undone counts
    // as an entry here. A copy changes no data and is left out.
    if (Hours().CanUndo() && LastEditCmdCode() != CMD_COPY) changed_ = true;

    // The question is put only for a new person with entries, and only if the focus really goes
    // outside the card. Moving from one field to another inside it passes here.
    if (!IsNewPerson() || !changed_ || query.staying || Contains(query.target)) return true;
    return OfferToDiscard();
}

void TPersonalCard::StringLostFocus(int /*id*/) {
    CommitChanges();
}

void TPersonalCard::ControlCommand(int /*value*/, kit::Object* /*control*/) {
    // The mouse wheel works a menu without a leave query, so there may be typing to store first.
    tNameData chosen;
    // The choice is read before MayLeave, which commits the typing and then shows the fields
    // again. That sets the menus back to the edited record, and the new choice would be lost.
    right_->ReadCodes(chosen);
    if (!MayLeave({.target = right_})) return ShowFields();

    tNameData& edited = name_.Edited();
    edited.scheduleType = chosen.scheduleType;
    edited.title = chosen.title;
    edited.group = chosen.group;
    StoreChange(name_);
    ShowFields();
}

bool TPersonalCard::CommitChanges() {
    // If a message or a store further down moves the focus, StringLostFocus calls this method
    // again. The inner call answers true at once and leaves the work to the outer one.
    if (committing_) return true;
    const ScopedValue committing(committing_, true);
    left_->AcceptTexts();
    right_->AcceptTexts();

    bool accepted = right_->ValidateDates();
    // The &= operator evaluates its right side even after a failure, so a bad date does not keep
    // the name and the details from being checked and stored.
    accepted &= CommitLastName();
    tNameData& edited = name_.Edited();
    // The three parts go back together, as restoring one of them could mix two names. The codes in
    // the same record are kept and stored below.
    if ((name_.Current().Compare(edited) & kNameFields) != 0 && !CheckSameName()) {
        edited.firstName = name_.Current().firstName;
        edited.initial = name_.Current().initial;
        edited.lastName = name_.Current().lastName;
    }
    accepted &= StoreChange(name_);
    accepted &= StoreChange(info_);
    ShowFields();
    return accepted;
}

bool TPersonalCard::CommitLastName() {
    tNameData& edited = name_.Edited();
    // Blanks are skipped before the comparisons, so a name typed as blanks alone counts as empty.
    edited.lastName = SkipBlanks(edited.lastName);
    if (edited.lastName == name_.Current().lastName) return true;
    // A stored person may take another last name that is not empty. Whether somebody else has it
    // is checked later, in CommitChanges.
    if (!IsNewPerson() && !edited.lastName.IsEmpty()) return true;
    if (IsNewPerson() && AddPerson()) return true;

    // This message is for a stored person whose last name was emptied. A new person who could not
    // be added just gets the previous last name back.
    if (!IsNewPerson()) ShowMessage(Msg::LastNameNeededTitle, Msg::LastNameNeeded);
    edited.lastName = name_.Current().lastName;
    return false;
}

bool TPersonalCard::AddPerson() {
    if (!CheckSameName()) return false;
    name_.SetNoteMode(NoteMode::Immediate);
    if (name_.AddPerson(info_) != EditResult::Done) return false;
    week_->BindCommand();
    return true;
}

bool TPersonalCard::CheckSameName() const {
    if (!Store().names.FindSameName(name_.Edited())) return true;
    ShowMessageText(Msg::SameNameTitle, MessageText(Msg::SameName, name_.Edited().FullName()));
    return false;
}

// Stores a command's edited record if it was changed. The flag is set before the attempt, so that
// a failed one still counts as an entry. After a failure the edited record is overwritten with the
// current one, and the caller has to show the fields again.
template <typename Command>
bool TPersonalCard::StoreChange(Command& command) {
    if (!command.IsChanged()) return true;
    changed_ = true;
    if (command.Change(DispatchMode::Now, NoteMode::Immediate) == EditResult::Done) return true;
    command.Edited() = command.Current();
    return false;
}

bool TPersonalCard::OfferToDiscard() {
    const int answer =
        ShowMessageBox({.title = Msg::LastNameNeededTitle,
                        .body = MessageText(Msg::LastNameNeeded),
                        .buttons = {{Msg::ButtonOk, MBR_PROCEED}, {Msg::DiscardButton, MBR_CANCEL}},
                        .defaultButton = 0,
                        .cancelButton = 1,
                        .values = {}});
    // Proceed means going on with this person, so the leave is refused and the focus goes to the
    // field that is missing.
    if (answer == MBR_PROCEED) {
        left_->LastName().SetFocus();
        return false;
    }
    // The window goes to a stored person at once, so that what the user was leaving for, such as another
    // card of the window, finds one.
    changed_ = false;
    name_.SetNoteMode(NoteMode::Immediate);
    name_.DoDelete();
    return true;
}

// Commands

void TPersonalCard::DoCommand(CommandId command, const Payload& data) {
    switch (command) {
        case CMD_UNDO: UndoCommand().Undo(DispatchMode::Queued); return;
        case CMD_SELECT_ALL: return Hours().SelectAll(SelectMode::Announce);
        case CMD_NEW_PERSON: return left_->FirstName().SetFocus();
        case CMD_ADD_SHIFT: return AddShifts();
        case CMD_REFRESH_EDIT: return UpdateEditItems();
        default: return TPeopleCard::DoCommand(command, data);
    }
}

TEditCmd& TPersonalCard::UndoCommand() {
    if (name_.CanUndo()) return name_;
    if (info_.CanUndo()) return info_;
    return Hours();
}

void TPersonalCard::UpdateEditItems() {
    Hours().UpdateMenus();
    UndoCommand().UpdateUndoItem();
}

void TPersonalCard::AddShifts() {
    WeekdayFlags days = week_->Cells().SelectedWeekdays();
    if (AskWeekdays(days)) AddWeekdayRows(days);
}

void TPersonalCard::AddWeekdayRows(const WeekdayFlags& days) {
    week_->Cells().SetFocus();
    Hours().DeselectAll(SelectMode::Announce);
    // The rows are collected first and added in one call, so ticking two weekdays makes two rows
    // in a single operation.
    Hours().NewRows().Clear();
    for (int column = 0; column < kDaysPerWeek; ++column)
        if (days[column]) Hours().NewRows().Insert(FurtherRow(Hours().Records(), ColumnToWeekDay(column)));
    Hours().Add(DispatchMode::Queued);
}

// Change notes

void TPersonalCard::Notify(const ChangeNote& note) {
    // The commands take the note first, because the cases below show or reload what they hold.
    name_.Notify(note);
    info_.Notify(note);
    Hours().Notify(note);
    right_->RefreshCodes(note);
    switch (note.Code()) {
        case NOTE_PERSON_SAVED:
        case NOTE_INFO_SAVED: return ShowFields();
        case NOTE_RELOAD_ALL: return IsNewPerson() ? ReplaceRemovedCodes() : ShowFields();
        case NOTE_HOURS_SAVED:
            // The note's list may hold rows of other people. Without a row of this person the flag
            // stays as it was.
            changed_ |=
                std::ranges::count(note.As<TPersHrsList>(), name_.Person(), &tPersHrsData::personId) > 0;
            return;
        case NOTE_CODE_REMOVED: return ReplaceRemovedCodes();
        case NOTE_LIMITS_CHANGED:
            if (note.As<tLimitsNote>().limits.limitsCode == name_.Current().scheduleType) ReloadHours();
            return;
        case NOTE_AUTOBREAK_CHANGED: return ReloadHours();
        default: break;
    }
}

void TPersonalCard::ReplaceRemovedCodes() {
    // Notify has refreshed the menus by now, so reading them gives codes from the lists as they
    // are after the change.
    right_->ReadCodes(name_.Edited());
    if (!name_.IsChanged()) return;
    // StoreChange sets the flag, and this puts its old value back at the end of the method.
    const ScopedValue notByTheUser(changed_, changed_);
    StoreChange(name_);
    ResetLastEditCmd();
}

void TPersonalCard::ReloadHours() {
    // For a new person the command keeps the rows it has, and the grid is just bound to them
    // again.
    if (!IsNewPerson()) name_.LoadHours();
    week_->BindCommand();
}

}  // namespace hv
