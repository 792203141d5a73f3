/*
 * Gives document windows their shared behaviour: look and opening place by kind, the handling of
 * events and commands, and a remembered placement for each kind. A command passes the leave query,
 * then goes to the application-wide commands and, if those do not take it, to TView; the Coach is
 * told afterwards. Placements are kept in the configuration in the frame's coordinates and shifted
 * by the toolbar's height on the way to and from the border.
 */
#include "shell/hv_window.h"

#include <array>

#include "core/services/messages.h"
#include "core/services/progress.h"
#include "platform/kit/storage.h"
#include "shell/app_commands.h"
#include "shell/document_windows.h"
#include "shell/hv_frame.h"
#include "shell/placement.h"
#include "texts/shell.h"
#include "ui/metrics.h"
#include "ui/view_hooks.h"

namespace hv {
namespace {

struct KindTraits {
    const char* icon;
    int helpContext;
    bool cascades = false;
};

// Rows are looked up by the kind's value, so they must follow the order of WindowKind. A row too
// few would still compile and leave the last kind with a null icon name.
constexpr std::array<KindTraits, kWindowKindCount> kTraits{{
    {"SETTINGS", 0},
    {"PEOPLE", 0},
    {"SCHED", 801},
    {"PRINTREP", 701},
    {"SCHPEO", 810},
    {"FINDSCH", 301},
    {"PREVIEW", 701, true},
    {"SCHLIST", 330, true},
    {"FINDPEO", 201},
    {"PEOLIST", 501, true},
    {"HELP", 0},
    {"IMPORT", 402},
    {"HV_APP", 701},
}};

// Apart from the two exceptions, the messages from SettingsTitle on must run in the order of the
// kinds: the kind of value 2 takes the second message after it.
MessageId MinimisedTitle(WindowKind kind) {
    if (kind == WK_IMPORT) return Msg::ImportTitle;
    return kind == WK_SHIFTCHART ? Msg::ShiftChartTitle : Msg::SettingsTitle + kind;
}

// Refers to the configuration itself, so assigning to the result changes what is remembered.
// Windows of one kind share one entry.
tPlacement& RememberedPlacement(WindowKind kind) {
    return Config().state.windows.at(kind);
}

}  // namespace

THVWindow::THVWindow(WindowKind kind, int value, int instance) : id_{kind, value, instance} {
    SetFlag(UF_MODAL);
    Pen().SetPalette(PAL_PANEL);
    SetIcon(kit::StoredBitmap(kTraits.at(kind).icon).value_or(Bitmap{}));
    UpdateTitle();
    border_.SetMinimisedTitle(MessageText(MinimisedTitle(kind)));

    // Copied before FitIntoFrame overwrites the entry. A derived constructor that sets a size
    // calls OpeningPlace again, and without the copy the window would then cascade from its own
    // first place.
    const Rect remembered = RectOf(RememberedPlacement(kind));
    if (kTraits.at(kind).cascades) cascadeFrom_ = remembered;
    FitIntoFrame(OpeningPlace(remembered.Extent()));
}

EventType THVWindow::Event(const tKitEvent& event) {
    switch (event.type) {
        case EV_COMMAND: return HandleCommand(static_cast<CommandId>(event.code), event.payload);
        case WM_CLOSE:
            // The close is ignored while a progress dialog is open or when leaving is refused.
            // DestroyDocument deletes later, so the window still exists on return.
            if (!IsProgressDialogOpen() && AskLeave()) Frame().DestroyDocument(*this);
            return event.type;
        case KEV_CURRENT: Frame().SetActiveDocument(this); break;
        case WM_MDIACTIVATE: event.object == this ? OnDocumentActivated() : OnDocumentDeactivated(); break;
        case KEV_SIZE:
        case WM_MOVE: RememberPlacement(); break;
        default: break;
    }
    return TView::Event(event);
}

THVMenu& THVWindow::Menu() const {
    return Frame().Menu();
}

bool THVWindow::IsActiveDocument() const {
    return Frame().ActiveDocument() == this;
}

void THVWindow::DoCommand(CommandId command, const Payload& data) {
    if (!RunApplicationCommand(command, data, this)) TView::DoCommand(command, data);
}

void THVWindow::UpdateMenus() {
    Menu().Reset();
}

int THVWindow::HelpContext() const {
    return kTraits.at(Kind()).helpContext;
}

void THVWindow::UpdateTitle() {
    SetTitle(WindowTitle(id_));
}

void THVWindow::FixSize(Size inner) {
    const Size decoration = border_.Decoration();
    FixOuterSize({inner.width + decoration.width, inner.height + decoration.height});
}

void THVWindow::FixOuterSize(Size outer) {
    border_.FixSize(outer);
    FitIntoFrame(OpeningPlace(outer));
}

void THVWindow::SetInnerSize(Size inner) {
    const Size decoration = border_.Decoration();
    FitIntoFrame(OpeningPlace({inner.width + decoration.width, inner.height + decoration.height}));
}

EventType THVWindow::HandleCommand(CommandId command, const Payload& data) {
    const bool byUser = command != CMD_REFRESH_EDIT && !data.As<PullDownRefresh>();
    // The Edit pull-down shows, and Undo takes back, the last step of an edit that is still under way. The
    // other pull-downs end it, so that their commands find it written.
    const bool keepsEdit = command == CMD_EDIT_MENU || command == CMD_UNDO;
    // A refusal ends here: the command does not run and the Coach hears nothing of it.
    if (byUser && !AskLeave(keepsEdit ? kit::kKeepingEdit : kit::kStaying)) return EV_LEAVE_REFUSED;
    DoCommand(command, data);
    if (byUser) Coach().NotifyCommand(command, data);
    return EV_COMMAND;
}

// Remembered placements count from the top of the toolbar, and the border's from its bottom.

Rect THVWindow::OpeningPlace(Size outer) const {
    if (cascadeFrom_) return Cascade(*cascadeFrom_, outer, Frame().DocumentRoom());
    return Rect::At(RectOf(RememberedPlacement(Kind())).TopLeft(), outer);
}

void THVWindow::FitIntoFrame(Rect placement) {
    placement = FitInto(placement, Frame().DocumentRoom());
    // Stored directly because RememberPlacement does nothing until the window is created. The next
    // window of a cascading kind starts from this place.
    RememberedPlacement(Kind()) = PlacementOf(placement);
    border_.Place(placement.Moved(0, -metrics::kToolBarHeight));
}

void THVWindow::RememberPlacement() {
    if (!IsCreated() || border_.IsMinimised() || border_.IsMaximised()) return;
    Rect placement = border_.Placement().Moved(0, metrics::kToolBarHeight);
    // With a remembered corner of (100, 80) and the window aside at (300, 80), a resize stores the
    // new size at (100, 80). Once the corner moves, say to (310, 90), that place is stored and the
    // window no longer counts as aside.
    if (asideAt_ && placement.TopLeft() == *asideAt_) {
        placement = Rect::At(RectOf(RememberedPlacement(Kind())).TopLeft(), placement.Extent());
    } else {
        asideAt_.reset();
    }
    RememberedPlacement(Kind()) = PlacementOf(placement);
}

void THVWindow::StandAside(const Rect& placement) {
    // Set before the border moves, so that RememberPlacement can recognise the resulting move as
    // not the user's.
    asideAt_ = placement.TopLeft();
    border_.Place(placement.Moved(0, -metrics::kToolBarHeight));
}

}  // namespace hv
