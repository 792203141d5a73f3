#include "shell/document_windows.h"

#include "core/db/span_totals.h"
#include "core/db/store.h"
#include "core/services/config.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/prompts.h"
#include "shell/hv_frame.h"
#include "shell/hv_window.h"
#include "shell/links.h"
#include "texts/shell.h"
#include "ui/main_loop.h"
#include "ui/metrics.h"
#include "ui/view_hooks.h"
#include "ui/view_manager.h"

namespace hv {
namespace {

constexpr int kWindowMemoryKb = 50;
constexpr int kBytesPerShownShift = 200;

/// A note's data are copied and constant, so a window that changes owner travels in this.
using NewWindow = std::shared_ptr<std::unique_ptr<THVWindow>>;

std::int64_t MemoryToOpenKb(WindowKind kind) {
    if (kind != WK_SCHED && kind != WK_SHIFTCHART) return kWindowMemoryKb;
    const tWindowState& state = Config().state;
    const int scaleWidth =
        state.windows[WK_SCHED].Width() - 2 * metrics::kFrameMargin - metrics::kScrollBarWidth - 1;
    const std::int64_t shifts = CalcSpanTotals(scaleWidth, state.sched, Config().CurrentGrid());
    return kWindowMemoryKb + shifts * kBytesPerShownShift / 1000;
}

std::unique_ptr<THVWindow> MakeWindow(WindowKind kind) {
    const auto maker = Links().windows.find(kind);
    if (maker == Links().windows.end()) return nullptr;
    if (kind == WK_SCHPEO && !FindDocumentWindow(WK_SCHED)) return nullptr;
    if (!CheckFreeMemory(MemoryToOpenKb(kind))) {
        if (!CurrentView()) RaiseError(AlreadyShown(ERR_OUT_OF_MEMORY));
        return nullptr;
    }
    BeginBusyCursor();
    return maker->second();
}

bool ActiveDocumentLetsGo() {
    THVWindow* active = Frame().ActiveDocument();
    return !active || active->AskLeave();
}

void HandleActivateRequest(const ChangeNote& note) {
    if (const auto* made = note.TryAs<NewWindow>()) return ActivateDocumentWindow(std::move(**made));
    auto* window = static_cast<THVWindow*>(note.As<kit::ObjectRef>().Get());
    if (window && window->Parent()) ActivateDocumentWindow(*window);
}

void CloseAllWindows() {
    for (const THVWindow* window : Frame().Documents())
        EventManager().PutFirst(ChangeEvent({NOTE_CLOSE_WINDOW, window->Id()}));
    Frame().SetClosingAll(true);
}

std::string PreviewTitle(const WindowId& id) {
    std::string title = MessageText(Msg::PreviewTitlePrefix);
    if (Links().reportName) title += " " + Links().reportName(static_cast<ReportId>(id.value));
    return id.instance == 1 ? title : title + " " + std::to_string(id.instance);
}

std::string PeopleListTitle(const WindowId& id) {
    const tPeopleListData* list = Store().FindPeopleList(static_cast<ListId>(id.instance));
    if (!list) InternalError();
    return std::string(list->name.View());
}

}  // namespace

THVWindow* FindDocumentWindow(WindowKind kind, int value, int instance) {
    const bool hasInstances = kind == WK_PREVIEW || kind == WK_SCHLIST || kind == WK_PEOLIST;
    THVWindow* highest = nullptr;
    for (THVWindow* window : Frame().Documents()) {
        const WindowId& id = window->Id();
        if (id.kind != kind || (kind == WK_PREVIEW && id.value != value)) continue;
        if (!hasInstances || id.instance == instance) return window;
        if (!highest || id.instance > highest->Id().instance) highest = window;
    }
    return instance == WindowId::kUnused ? highest : nullptr;
}

void OpenWindowOfKind(const WindowId& id) {
    if (id.kind == WK_COACH) {
        if (kit::Window* coach = Coach().CoachWindow()) WindowManager().Activate(*coach);
    } else if (THVWindow* open = FindDocumentWindow(id.kind, id.value, id.instance)) {
        ActivateDocumentWindow(*open);
    } else if (ActiveDocumentLetsGo()) {
        if (auto made = MakeWindow(id.kind)) Frame().AddDocument(std::move(made));
    }
}

void ActivateDocumentWindow(THVWindow& window) {
    if (window.IsActiveDocument() || ActiveDocumentLetsGo()) Frame().BringToFront(window);
}

void ActivateDocumentWindow(std::unique_ptr<THVWindow> window) {
    BeginBusyCursor();
    Frame().AddDocument(std::move(window));
}

void RequestActivateWindow(THVWindow& window) {
    BroadcastChange(NOTE_ACTIVATE_WINDOW, kit::ObjectRef(&window), NoteMode::Queued);
}

void RequestActivateWindow(std::unique_ptr<THVWindow> window) {
    BroadcastChange(NOTE_ACTIVATE_WINDOW, std::make_shared<NewWindow::element_type>(std::move(window)),
                    NoteMode::Queued);
}

void CloseDocumentWindow(const WindowId& id) {
    THVWindow* window = FindDocumentWindow(id.kind, id.value, id.instance);
    if (!window) return;
    window->AskLeave();
    Frame().DestroyDocument(*window);
}

bool HandleWindowRequest(const ChangeNote& note) {
    switch (note.Code()) {
        case NOTE_OPEN_WINDOW:
            Frame().SetClosingAll(false);
            OpenWindowOfKind(note.As<WindowId>());
            return true;
        case NOTE_ACTIVATE_WINDOW: HandleActivateRequest(note); return true;
        case NOTE_CLOSE_WINDOW: CloseDocumentWindow(note.As<WindowId>()); return true;
        case NOTE_CLOSE_ALL_WINDOWS: CloseAllWindows(); return true;
        default: return false;
    }
}

std::string WindowTitle(const WindowId& id) {
    switch (id.kind) {
        case WK_PREVIEW: return PreviewTitle(id);
        case WK_SCHLIST: return MessageText(Msg::ScheduleListTitle) + " " + std::to_string(id.instance);
        case WK_PEOLIST: return PeopleListTitle(id);
        case WK_IMPORT: return MessageText(Msg::ImportWindowTitle);
        case WK_SHIFTCHART: return MessageText(Msg::ShiftChartTitle);
        default: return MessageText(Msg::SettingsTitle + id.kind);
    }
}

void OpenReportWith(const tSelectionData& selection) {
    if (FindDocumentWindow(WK_PRINTREP)) {
        if (!CheckFreeMemory(kEditMemoryKb)) return;
        BeginBusyCursor();
        BroadcastChange(NOTE_SELECTION_CHANGED, selection, NoteMode::Queued);
    } else {
        Config().state.reportSelection = selection;
    }
    RequestOpenWindow(WK_PRINTREP);
}

void OpenFindScheduleWith(const TFilter& filter) {
    Config().state.findScheduleFilter = filter;
    RequestOpenWindow(WK_FINDSCH);
    THVWindow* open = FindDocumentWindow(WK_FINDSCH);
    if (open && Links().changeFindCriteria) Links().changeFindCriteria(*open, filter);
}

}  // namespace hv
