/*
 * Shows a code's name and its total of days in one year. The total is not stored but summed from
 * the command's records at each painting, so whatever changes the records, the code or the year
 * only has to invalidate the view.
 */
#include "people/history/annual_total.h"

#include "commands/history_edit_cmd.h"
#include "core/db/store.h"
#include "people/history/history_cells.h"

namespace hv {
namespace {

constexpr int kTextInset = 3;

}  // namespace

TAnnualTotal::TAnnualTotal(const Rect& bounds, int nameWidth, const THistoryEditCmd& command, int year)
    : TView(bounds), command_(command), nameWidth_(nameWidth), year_(year) {
    Pen().SetFont(kNormalFont);
    SetFlag(UF_SKIP_FOCUS);
}

void TAnnualTotal::SetYear(int year) {
    year_ = year;
    Invalidate();
}

// Counts a record when its code is the command's current one and its day falls in the year. The
// sum is a double because records can be half days.
double TAnnualTotal::Compute() const {
    double total = 0;
    for (const THistoryData& record : command_.Records())
        if (record.code == command_.CurrentCode() && TDateTime(record.day, 0).Year() == year_)
            total += record.Days();
    return total;
}

void TAnnualTotal::Notify(const ChangeNote& note) {
    // A saved code matters because its name, shown on the left, may have changed.
    if (command_.IsRecordNote(note) || note.Code() == NOTE_CODE_SAVED) Invalidate();
}

void TAnnualTotal::Paint(const Rect& /*area*/) {
    const Rect box = Pen().DrawArea();
    Pen().DrawRect(box, Fill::Yes);
    Pen().DrawLine(nameWidth_, 1, nameWidth_, box.bottom - 1, Colour::DarkGray);
    Pen().DrawTextIn({kTextInset, 0, nameWidth_ - 1, box.bottom},
                     CodeNameOrUnknown(command_.CodeKind(), command_.CurrentCode()));
    Pen().DrawTextIn({nameWidth_, 0, box.right - kTextInset, box.bottom}, DayCountText(Compute()),
                     Alignment::Right);
}

}  // namespace hv
