/*
 * Runs the import window, where file columns are matched to profile fields before the people are
 * imported. The window starts off the screen; the first idle call asks for a file, fills the two
 * grids and brings the window into view, or closes it if no file was opened. Commands then come
 * through ControlCommand. Both grids are given the one assignment kept here, so a change to it
 * must be followed by a refresh of both.
 */
#include "people/import/import.h"

#include <cstdint>
#include <utility>

#include "core/services/directories.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "people/import/field_names_table.h"
#include "people/import/import_people.h"
#include "people/import/import_table.h"
#include "people/import/imported_person.h"
#include "people/import/open_import_file.h"
#include "platform/os/encoding.h"
#include "texts/import.h"
#include "ui/boxes/file_dialogs.h"
#include "ui/controls/button.h"

namespace hv {
namespace {

enum Control : std::uint16_t { kAssign = 5001, kUnassign, kCancel, kImport, kFirst, kLast, kPrevious, kNext };

constexpr int kMargin = 8;
constexpr int kGridTop = 40;
constexpr int kAssignTop = kGridTop + 24;
constexpr int kButtonPitch = metrics::kButtonHeight + kMargin;
constexpr int kArrowSize = 21;
// One less than the size, so that neighbouring arrows share an edge.
constexpr int kArrowPitch = kArrowSize - 1;
constexpr int kCounterWidth = 150;
constexpr Point kOutOfSight{-1000, 5};
constexpr Point kCorner{5, 5};
constexpr std::string_view kFileCaption = "File Name:";

}  // namespace

TImport::TImport() : THVWindow(WK_IMPORT) {
    SetFlag(UF_WANTS_IDLE);
    auto& fileGrid = Add<TImportTable>(assignment_);
    fileGrid.MoveTo(kMargin, kGridTop);
    columns_ = &fileGrid.Cells();

    const Rect assign = Rect::At(fileGrid.Bounds().right + 1 + kMargin, kAssignTop,
                                 Pen().PaddedTextWidth("  Unassign>  "), metrics::kButtonHeight);
    auto& fieldGrid = Add<TFieldNamesTable>(assignment_);
    fieldGrid.MoveTo(assign.right + 1 + kMargin, kGridTop);
    fields_ = &fieldGrid.Cells();

    // Cancel lines up with the bottom of the file grid, and Import sits one pitch above it.
    const Rect cancel = assign.Moved(0, fileGrid.Bounds().bottom - assign.bottom);
    Add<TButton>(assign, "<Assign", kAssign);
    Add<TButton>(assign.Moved(0, kButtonPitch), "Unassign>", kUnassign);
    Add<TButton>(cancel.Moved(0, -kButtonPitch), "Import", kImport);
    Add<TButton>(cancel, "Cancel", kCancel);

    FixSize({fieldGrid.Bounds().right + 1 + kMargin, cancel.bottom + 1 + kMargin});
    // The buttons are placed from the field grid's bounds, so that grid must be in position first.
    AddRecordButtons();
    MoveBorderTo(kOutOfSight);
}

void TImport::AddRecordButtons() {
    const auto add = [this](int left, Control command, const ButtonPicture& picture, MessageId balloon) {
        auto& button = Add<TButton>(Rect::At(left, kMargin, kArrowSize, kArrowSize), command, picture);
        button.SetBalloonText(balloon);
        if (command == kPrevious || command == kNext) button.SetRepeat(Repeat::Steady);
        return &button;
    };
    const int previous = CounterBox().left - kArrowSize;
    const int next = CounterBox().right + 1;
    backButtons_ = {add(previous - kArrowPitch, kFirst, {"LEFT_END", "GRAY_LEFT_END"}, Msg::FirstRecordTip),
                    add(previous, kPrevious, {"LEFT", "GRAY_LEFT"}, Msg::PreviousRecordTip)};
    forwardButtons_ = {add(next, kNext, {"RIGHT", "GRAY_RIGHT"}, Msg::NextRecordTip),
                       add(next + kArrowPitch, kLast, {"RIGHT_END", "GRAY_RIGHT_END"}, Msg::LastRecordTip)};
}

Rect TImport::CounterBox() const {
    // Leaves room for two arrows that end flush with the field grid. If the grid's right edge is
    // 500, the counter covers 310 to 459 and the arrows start at 460 and 480.
    const int right = fields_->Parent()->Bounds().right - kArrowSize - kArrowPitch;
    return Rect::At(right + 1 - kCounterWidth, kMargin, kCounterWidth, kArrowSize);
}

void TImport::MoveBorderTo(Point corner) {
    Border().Place(Rect::At(corner, Border().Placement().Extent()));
}

void TImport::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableEditing();
    Menu().DisablePullDown(MENU_LISTS);
}

void TImport::Paint(const Rect& area) {
    THVWindow::Paint(area);
    DrawRaisedEdge();
    if (!file_) return;

    const Rect caption = Rect::At(kMargin, kMargin, Pen().PaddedTextWidth(kFileCaption), kArrowSize);
    Pen().DrawTextIn(caption, kFileCaption);
    const int room = backButtons_.front()->Bounds().left - kMargin - caption.right;
    // The label's two inner margins come off the room, so that even a shortened name stops one
    // margin before the first arrow.
    const std::string name = Pen().FitText(room - 2 * kMargin, fileName_);
    Pen().DrawSunkenLabel(Rect::At(caption.right, kMargin, Pen().TextWidth(name) + 2 * kMargin, kArrowSize),
                          name, Alignment::Centre);
    Pen().DrawSunkenLabel(CounterBox(),
                          MessageText(Msg::RecordCounter, file_->CurrentLine(), file_->LineCount()),
                          Alignment::Centre);
}

void TImport::Idle() {
    // The mark is set before the dialog opens, so an idle call during or after it does not ask
    // again.
    if (std::exchange(askedForFile_, true)) return;
    if (!OpenFile()) return Close();

    // A saved assignment holds for one number of columns, so it is fetched after the file is
    // opened. Record 1 is chosen before the window comes into view, as the current line is 0 until
    // then.
    assignment_ = TAssignment::Saved(file_->ColumnCount());
    columns_->ShowFile(*file_);
    fields_->FollowAssignment();
    ShowRecord(1);
    MoveBorderTo(kCorner);
    columns_->SetFocus();
    Invalidate();
}

bool TImport::OpenFile() {
    const auto path =
        AskOpenFileName(FolderOrHome(Config().prefs.importPath), MessageText(Msg::ImportFileTitle),
                        MessageText(Msg::ImportFileFilter), MessageText(Msg::ImportExtension));
    if (!path) return false;
    // The folder is remembered even if OpenImportFile then returns null.
    Config().prefs.importPath = path->parent_path();
    fileName_ = os::PathText(path->filename());
    file_ = OpenImportFile(*path);
    return file_ != nullptr;
}

EventType TImport::Event(const tKitEvent& event) {
    if (event.type != EV_IMPORT_ASSIGN) return THVWindow::Event(event);
    // With every field assigned there is nothing left to assign, so the event frees the current
    // column instead.
    ControlCommand(assignment_.IsComplete() ? kUnassign : kAssign, nullptr);
    return event.type;
}

void TImport::ControlCommand(int value, kit::Object* /*control*/) {
    // Commands need a file to work on, and are ignored once closing has begun.
    if (closing_ || !file_) return;
    switch (value) {
        case kAssign: return Assign();
        case kUnassign: return Unassign();
        case kCancel: return Close();
        case kImport: return Import();
        case kFirst: return ShowRecord(1);
        case kLast: return ShowRecord(file_->LineCount());
        case kPrevious: return ShowRecord(file_->CurrentLine() - 1);
        case kNext: return ShowRecord(file_->CurrentLine() + 1);
        default: return;
    }
}

void TImport::ShowRecord(int record) {
    // A record outside the file leaves the current line as it was, so a step back from record 1
    // stays there. The buttons follow the line actually reached; a file with one record disables
    // all four.
    file_->GoToLine(record);
    for (TButton* button : backButtons_) button->SetEnabled(file_->CurrentLine() > 1);
    for (TButton* button : forwardButtons_) button->SetEnabled(file_->CurrentLine() < file_->LineCount());
    columns_->RepaintCells();
    Invalidate(CounterBox());
}

void TImport::Assign() {
    const ProfileField field = fields_->ChosenField();
    // The chosen field can already have a column when none is free, since the choice then stays
    // put.
    if (assignment_.IsAssigned(field) || !CheckColumn(*file_, columns_->CurrentColumn(), field)) return;
    assignment_.Assign(field, columns_->CurrentColumn());
    ShowAssignment();
}

void TImport::Unassign() {
    assignment_.Unassign(columns_->CurrentColumn());
    ShowAssignment();
}

void TImport::ShowAssignment() {
    columns_->ChooseNextColumn();
    fields_->FollowAssignment();
}

void TImport::Import() {
    BeginBusyCursor();
    ImportPeople(*file_, assignment_);
    Close();
}

void TImport::Close() {
    closing_ = true;
    RequestCloseWindow(WK_IMPORT);
}

}  // namespace hv
