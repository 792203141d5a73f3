/*
 * Keeps one report selection consistent across the calendar, the report list, the criteria and the
 * buttons. Each change, whether from a note, a criteria control or a changed filter, ends in
 * `Select`, which drops what the report has no use for, stores the result in the window and the
 * configuration, and refreshes the controls. Preview, print and export then read `selection_` as
 * it stands. The calendar and the list write to that same object before they announce a change, so
 * the configuration holds the only copy of the previous state.
 */
#include "reports/window/report_window.h"

#include <utility>

#include "commands/filter_registry.h"
#include "core/services/config.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "reports/report_records.h"
#include "reports/report_registry.h"
#include "reports/window/report_output.h"
#include "reports/window/report_table.h"
#include "scheduling/calendar/rep_cal_cells.h"
#include "scheduling/select.h"
#include "scheduling/shift_actions.h"
#include "texts/report_window.h"
#include "ui/calendar/calendar.h"
#include "ui/controls/button.h"
#include "ui/controls/radio.h"

namespace hv {
namespace {

constexpr int kCalendarRows = 19;
constexpr int kMargin = 8;
constexpr int kDatesHeight = 52;
constexpr int kExportCaptionWidth = 72;
constexpr Rect kButton = Rect::At(0, 0, DialogScaleX(72), metrics::kButtonHeight);

// A selection with either end empty opens the calendar at the current week. Otherwise it opens at
// the week in which the selection starts.
DayNumber CentreDay(const tSelectionData& selection) {
    return (selection.from.IsEmpty() || selection.to.IsEmpty() ? TDateTime::Now() : selection.from)
        .WeekStart();
}

/// Whether the days that have records may be others now, although the filter selects what it did.
bool ChangesMarkedDays(const ChangeNote& note) {
    return note.Code() == NOTE_PERSON_REMOVED || ReplacesStoredShifts(note);
}

}  // namespace

// The calendar cells take references to `selection_` and `filter_`, and `CentreDay` reads the
// selection, so both members must stay declared ahead of `days_`.
TReportWindow::TReportWindow()
    : THVWindow(WK_PRINTREP),
      selection_(Config().state.reportSelection),
      days_(
          Add<TCalendar>().AddCells<TRepCalCells>(selection_, filter_, CentreDay(selection_), kCalendarRows)),
      reports_(Add<TReportTable>(selection_)),
      criteria_(Add<TSelect>()),
      toClipboard_(Add<TRadio2>(0, 0, DialogScaleX(80), "Clipboard", kClipboardControl)),
      toFile_(Add<TRadio2>(0, 0, DialogScaleX(46), "File", kFileControl)),
      export_(Add<TButton>(kButton, "Export", kExportControl)),
      preview_(Add<TButton>(kButton, "Preview", kPreviewControl)),
      print_(Add<TButton>(kButton, "Print", kPrintControl)) {
    SetFlag(UF_WANTS_ENTER);
    Pen().SetFont(kNormalFont);
    (Config().prefs.exportToClipboard ? toClipboard_ : toFile_).Check();
    export_.SetFocusFlags(FOCUS_ALL);
    preview_.SetFocusFlags(FOCUS_ALL);
    print_.SetDefaultStyle(true);
    LayOut();

    // The stored selection is compared with itself here, so without `Anew` the days could be left
    // unmarked.
    Select(selection_, Marks::Anew);
    days_.ShowSelection();
    RegisterSchedFilter(filter_);
}

TReportWindow::~TReportWindow() {
    UnregisterSchedFilter(filter_.handle);
}

void TReportWindow::LayOut() {
    auto& calendar = static_cast<TCalendar&>(*days_.Parent());
    calendar.SetFrame(Relief::Sunken, FRAME_ALL);
    calendar.Layout();
    calendar.MoveTo(kMargin, kMargin);
    reports_.MoveTo(calendar.Bounds().right + 1 + kMargin, kMargin);

    // Edges are inclusive, hence the + 1 and - 1 below. The dates box stands on the calendar's
    // bottom edge: with a bottom of 399 and a height of 52 it covers 348 to 399. The criteria get
    // what is left between it and the list.
    const Rect column{reports_.Bounds().left, kMargin, reports_.Bounds().right, calendar.Bounds().bottom};
    datesBox_ = {column.left, column.bottom + 1 - kDatesHeight, column.right, column.bottom};
    criteria_.SetBounds(
        {column.left, reports_.Bounds().bottom + 1 + kMargin, column.right, datesBox_.top - 1 - kMargin});

    // The export button shares a box with its targets.
    constexpr int kInset = 5;
    const int top = column.bottom + 1 + kMargin;
    export_.MoveTo(column.left, top + kInset);
    preview_.MoveTo(column.Centre().x - kButton.Width() / 2, top + kInset);
    print_.MoveTo(column.right + 1 - kButton.Width(), top + kInset);
    exportBox_ = {kMargin, top, export_.Bounds().right + kInset, export_.Bounds().bottom + kInset};
    toClipboard_.MoveTo(kMargin + kExportCaptionWidth,
                        top + (exportBox_.Height() - toClipboard_.Height()) / 2);
    toFile_.MoveTo(toClipboard_.Bounds().right + 1, toClipboard_.Bounds().top);
    FixSize({column.right + 1 + kMargin, exportBox_.bottom + 1 + kMargin});
}

void TReportWindow::Paint(const Rect& area) {
    THVWindow::Paint(area);
    DrawRaisedEdge();
    Pen().DrawEtchedBox(exportBox_);
    Pen().DrawTextIn({exportBox_.left + 10, exportBox_.top, exportBox_.right, exportBox_.bottom},
                     "Export to:");
    PaintDates();
}

void TReportWindow::PaintDates() {
    constexpr int kInset = 5;
    constexpr int kBetween = 22;
    const Rect heading = Rect::At(datesBox_.TopLeft(), {datesBox_.Width(), metrics::kControlHeight});
    Pen().DrawEtchedBox(datesBox_);
    Pen().DrawRaisedLabel(heading, MessageText(Msg::ReportDatesHeading), false);

    // Two fields, the gap and both insets fill the box. For a width of 240 each field gets (240 -
    // 22) / 2 - 5 = 104, and 5 + 104 + 22 + 104 + 5 is 240 again.
    const int width = (datesBox_.Width() - kBetween) / 2 - kInset;
    const int top = (heading.bottom + datesBox_.bottom - metrics::kControlHeight) / 2;
    const Rect from = Rect::At(datesBox_.left + kInset, top, width, metrics::kControlHeight);
    const Rect to = from.Moved(width + kBetween, 0);
    Pen().DrawSunkenLabel(from, DateTextOrEmpty(selection_.from, DTF_LONG_DATE), Alignment::Centre);
    Pen().DrawTextIn({from.right, from.top, to.left, from.bottom}, "To", Alignment::Centre);
    Pen().DrawSunkenLabel(to, DateTextOrEmpty(selection_.to, DTF_LONG_DATE), Alignment::Centre);
}

// The selection.

void TReportWindow::Select(tSelectionData selection, Marks marks) {
    const tReportDescriptor& report = GetReportDescriptor(selection.report);
    if (!report.UsesSchedule()) selection.filter.scheduleType = kNoCode;
    if (!report.NeedsStartDate()) selection.from = selection.to = TDateTime::Empty();
    filter_.Set(selection.filter);
    selection.filter = filter_.Parts();

    selection_ = selection;
    // The comparison is with the configuration's copy, because `selection_` may have been changed
    // in place before this call and would show no difference.
    const tSelectionData before = std::exchange(Config().state.reportSelection, selection);
    // Marks depend on the filter and on the kind of data, so a change of dates alone, or to a
    // report of the same kind, does not mark the days again.
    if (marks == Marks::Anew || before.filter != selection.filter ||
        KindOfReport(before.report) != report.DataKind())
        days_.MarkDays();

    constexpr unsigned kPeopleParts = TFilter::kGroup | TFilter::kTitle | TFilter::kPerson;
    criteria_.SetValues(filter_, report.UsesSchedule() ? TSelect::kEveryPart : kPeopleParts);
    reports_.Cells().ShowSelection();
    export_.SetEnabled(report.exportable);
    preview_.SetEnabled(report.IsPrintable());
    Invalidate(datesBox_);
}

// When memory is short the old selection is selected again, which puts the criteria controls back
// to the values still in force.
void TReportWindow::ChangeCriteria(const TFilter& criteria) {
    if (!CheckFreeMemory(kEditMemoryKb)) return Select(selection_);
    Select({criteria, selection_.from, selection_.to, selection_.report});
}

void TReportWindow::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_SELECTION_CHANGED) return Select(note.As<tSelectionData>());
    if (!filter_.OnBroadcast(note) && !ChangesMarkedDays(note)) return;
    // `Select` sets the filter from the selection, so without this line it would put back the
    // parts that the note has just changed.
    selection_.filter = filter_.Parts();
    Select(selection_, Marks::Anew);
}

// Controls and commands.

void TReportWindow::ControlCommand(int value, kit::Object* control) {
    if (value == kPreviewControl) return Preview();
    if (value == kPrintControl) return Print();
    if (value == kExportControl) return Export();
    if (const auto criteria = choice_.OnControl(filter_, value, control)) ChangeCriteria(*criteria);
}

void TReportWindow::Idle() {
    // Until the window is idle again, further presses of Preview ask for no second window.
    previewPending_ = false;
    if (const auto criteria = choice_.OnIdle(filter_)) ChangeCriteria(*criteria);
}

void TReportWindow::Preview() {
    if (!previewPending_) previewPending_ = PreviewReport(selection_);
    print_.SetFocus();
}

// Print stays enabled for a report that is not printable. Such a report is stored in the
// configuration first, and then the shift chart window is requested.
void TReportWindow::Print() {
    if (GetReportDescriptor(selection_.report).IsPrintable()) return PrintReport(selection_);
    Config().state.lastTimeBarReport = selection_.report;
    RequestOpenWindow(WK_SHIFTCHART);
}

void TReportWindow::Export() {
    ExportReport(selection_, toClipboard_.IsChecked() ? ExportTarget::Clipboard : ExportTarget::File);
    print_.SetFocus();
}

void TReportWindow::OnDocumentActivated() {
    print_.SetFocus();
}

// Print has the default look except while another button has the focus, in keeping with the button
// that `OnEnterKey` presses.
void TReportWindow::OnButtonFocus(kit::Object& /*button*/, bool gained) {
    print_.SetDefaultStyle(!gained);
}

void TReportWindow::OnEnterKey() {
    (preview_.HasFocus() ? preview_ : export_.HasFocus() ? export_ : print_).Press();
}

void TReportWindow::UpdateMenus() {
    // The base class goes first, so that the items disabled below stay disabled.
    THVWindow::UpdateMenus();
    Menu().DisableItem(CMD_PRINT_REPORT);
    Menu().DisableEditing();
}

}  // namespace hv
