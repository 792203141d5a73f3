/*
 * Connects a `TSchedCmd` to a menu, a list of shown shifts and the note queue, the way its window
 * would, and turns stored shifts into text that tests can compare. When a note says that shifts
 * changed, the listener reloads `shown` and selects again, by id, what is still there. Tests may
 * therefore keep using the ids of shifts they stored, but should look up the current record before
 * relying on its times.
 */
#include "tests/commands/shift_fixture.h"

#include <algorithm>

#include "core/db/tables/pers_hrs_table.h"

namespace hv::test {
namespace {

// Adding 100 and dropping the first digit pads the minutes: 5 becomes "105" and then "05".
std::string Clock(TDateTime time) {
    const std::string minutes = std::to_string(100 + time.Minute() % kMinutesPerHour).substr(1);
    return time.IsEmpty() ? "-" : std::to_string(time.Minute() / kMinutesPerHour) + ":" + minutes;
}

}  // namespace

std::string Describe(const tShiftData& shift) {
    std::string text = Store().NameOf(shift.personId).lastName.Str() + " " +
                       std::to_string(shift.OwningDay() - kMonday) + " " + Clock(shift.start) + "-" +
                       Clock(shift.end);
    // Unset breaks are written as "-". The loop below strips them from the end only, so a gap
    // between two set breaks stays visible.
    for (const TDateTime time : shift.breaks) text += " " + Clock(time);
    while (text.ends_with(" -")) text.resize(text.size() - 2);
    return text;
}

Lines Rota() {
    std::vector<tShiftData> shifts = StoredShifts();
    // The sort is stable, so shifts of one person keep the order in which `StoredShifts` returns
    // them.
    std::ranges::stable_sort(shifts, {}, &tShiftData::personId);
    Lines lines;
    for (const tShiftData& shift : shifts) lines.push_back(Describe(shift));
    return lines;
}

ScriptedPrompter::Answer TypeTimes(std::string start, std::string end) {
    // The times are captured by value, since the answer runs long after this call. A box without
    // two text fields makes `at` or `std::get` throw.
    return [start, end](const MessageBox& box) {
        *std::get<std::string*>(box.values.at(0)) = start;
        *std::get<std::string*>(box.values.at(1)) = end;
        return MBR_PROCEED;
    };
}

ShiftFixture::ShiftFixture() {
    command.SetOwner(&menu);
    command.SetWindowList(&shown);
    command.SetSpan(At(kMonday, 0), At(kMonday + 2 * kDaysPerWeek, 0));
    notes.listeners.emplace_back([this](const ChangeNote& note) {
        if (note.Code() == NOTE_SHIFTS_CHANGED) Reload();
    });
}

// Fills the break slots from the front; `breaks` must not hold more times than there are slots, as
// the copy does not check. Callers need the returned record, which comes from `AddShift`.
tShiftData ShiftFixture::Shift(PersonId person, TDateTime start, TDateTime end,
                               const std::vector<TDateTime>& breaks) {
    tShiftData shift = MakeShift(person, start, end);
    std::ranges::copy(breaks, shift.breaks.begin());
    shift = AddShift(shift);
    Reload();
    return shift;
}

void ShiftFixture::ShowDay(int day) {
    command.SetSpan(At(day, 0), At(day + 1, 0));
    Reload();
}

void ShiftFixture::Reload() {
    command.LoadShifts(shown);
    // A copy, because `DeselectAll` empties the command's own selection before the loop reads this
    // one.
    const TShiftList selected = command.Selection();
    command.DeselectAll(SelectMode::Silent);
    for (const TShiftElement& before : selected)
        if (const tShiftData* shift = shown.FindShift(before.id))
            command.Select(*shift, before.parts, SelectMode::Silent);
}

// Looks the shifts up by id, so a caller may pass a record that has been changed since.
void ShiftFixture::SelectOnly(const std::vector<tShiftData>& shifts, PartMask parts) {
    command.DeselectAll(SelectMode::Silent);
    for (const tShiftData& shift : shifts)
        command.Select(command.FindShift(shift.id), parts, SelectMode::Silent);
}

EditResult ShiftFixture::DragBy(int start, int end) {
    // Equal offsets move the selection, otherwise a nonzero start drags the start edge: (60, 60)
    // is a move and (0, 120) drags the end.
    command.BeginDrag(start == end ? DragKind::Move : start != 0 ? DragKind::StartEdge : DragKind::EndEdge);
    command.Drag({start, end}, 0);
    // `EndDrag` reports whether a change was queued; `Settle` then gives its outcome.
    return command.EndDrag() == kDone ? loop.Settle() : kNothingDone;
}

}  // namespace hv::test
