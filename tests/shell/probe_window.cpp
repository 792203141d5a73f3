#include "tests/shell/probe_window.h"

#include "shell/document_windows.h"
#include "ui/controls/button.h"

namespace hv::test {

ProbeWindow::ProbeWindow(WindowKind kind, int value, int instance)
    : THVWindow(kind, value, instance), field(Add<TString>(Rect::At(60, 10, 120, 20), 1, 30)) {
    Add<TButton>(Rect::At(190, 10, 60, 20), "Go", 1);
    if (kind == WK_FINDPEO) FixSize({300, 100});
}

void ProbeWindow::DoCommand(CommandId command, const Payload& data) {
    // The two kinds left out of the list still go on to the base class.
    if (command != CMD_REFRESH_EDIT && !data.As<PullDownRefresh>()) commands.push_back(command);
    THVWindow::DoCommand(command, data);
}

void ProbeWindow::ControlCommand(int, kit::Object*) {
    if (onGo) onGo();
}

void ProbeWindow::UpdateMenus() {
    THVWindow::UpdateMenus();
    // Comes after the base class, so that its menu update cannot undo this.
    if (Kind() == WK_FINDPEO) Menu().DisableEditing();
}

void ProbeWindow::Notify(const ChangeNote& note) {
    if (onNotify) onNotify(note);
}

void ProbeWindow::Paint(const Rect& area) {
    THVWindow::Paint(area);
    Pen().DrawText(10, 13, "Name");
}

bool ProbeWindow::MayLeave(const kit::LeaveQuery& /*query*/) {
    return field.Text() != "bad";
}

ProbeDriver::ProbeDriver(NotStarted) : Driver(kNotStarted) {
    options.links = {};
    for (const WindowKind kind :
         {WK_SETTINGS, WK_PEOPLE, WK_SCHED, WK_PRINTREP, WK_SCHPEO, WK_FINDSCH, WK_FINDPEO})
        options.links.windows[kind] = [kind] { return std::make_unique<ProbeWindow>(kind); };
    options.links.reportName = [](ReportId report) {
        return "Report" + std::to_string(static_cast<int>(report));
    };
}

// The delegated constructor fills `options.links` before `Start()` runs. An empty `seed` only
// skips the seeding.
ProbeDriver::ProbeDriver(const std::function<void()>& seed) : ProbeDriver(kNotStarted) {
    if (seed) Seed(seed);
    Start();
}

void ProbeDriver::Open(WindowKind kind, int value, int instance) {
    Run([=] { RequestActivateWindow(std::make_unique<ProbeWindow>(kind, value, instance)); });
}

}  // namespace hv::test
