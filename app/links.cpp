/*
 * Fills one table with the factories and functions by which the shell reaches the windows, list
 * dialogs, reports and the Coach. Building it opens nothing, as the entries run only when they are
 * called. RunProgram puts the table in place for the length of a run, and TProgram takes the Coach
 * and the reset of the report fonts from it.
 */
#include "app/links.h"

#include "coach/coach_host.h"
#include "core/services/config.h"
#include "people/find/find_people.h"
#include "people/import/import.h"
#include "people/lists/list_dialogs.h"
#include "people/window/people_window.h"
#include "reports/printing/report_fonts.h"
#include "reports/report_registry.h"
#include "reports/window/report_output.h"
#include "reports/window/report_window.h"
#include "scheduling/add_shift/add_shift.h"
#include "scheduling/find_schedule/find_sched.h"
#include "scheduling/scheduler/sched_super.h"
#include "settings/settings_window.h"
#include "shell/hv_window.h"

namespace hv {
namespace {

// Each window class gives a plain function without arguments, which can be stored under its window
// kind. The result is handed over as the base class, and the caller owns it.
template <typename Window>
std::unique_ptr<THVWindow> Make() {
    return std::make_unique<Window>();
}

}  // namespace

tLinks ProgramLinks() {
    tLinks links;

    // People: their windows, and the dialogs of the Lists menu.
    links.dialogs = {{CMD_LIST_NEW, RunNewListDialog},
                     {CMD_LIST_OPEN, RunOpenListDialog},
                     {CMD_LIST_MODIFY, RunModifyListDialog},
                     {CMD_LIST_RENAME, RunRenameListDialog},
                     {CMD_LIST_DELETE, RunDeleteListDialog}};
    links.windows[WK_PEOPLE] = Make<TPeopleWindow>;
    links.windows[WK_FINDPEO] = Make<TFindPeople>;
    links.windows[WK_IMPORT] = Make<TImport>;

    // Scheduling.
    links.windows[WK_SCHED] = Make<TSchedSuper>;
    links.windows[WK_SCHPEO] = Make<TAddShift>;
    links.windows[WK_FINDSCH] = Make<TFindSched>;
    // The cast is to a reference, so a window of another class throws std::bad_cast. Callers must
    // pass the window that was made for WK_FINDSCH.
    links.changeFindCriteria = [](THVWindow& window, const TFilter& criteria) {
        dynamic_cast<TFindSched&>(window).ChangeCriteria(criteria);
    };

    // Settings.
    links.windows[WK_SETTINGS] = Make<TSettingsWindow>;

    // Reports: their windows, names and fonts.
    links.windows[WK_PRINTREP] = Make<TReportWindow>;
    // The one factory here that answers null, so its caller must not count on a window.
    links.windows[WK_SHIFTCHART] = []() -> std::unique_ptr<THVWindow> {
        // This is a copy, so setting the report below leaves the stored selection as it was.
        tSelectionData chart = Config().state.reportSelection;
        chart.report = Config().state.lastTimeBarReport;
        PrintShiftChart(chart);
        return nullptr;  // The charts are only printed, so no window stays.
    };
    links.reportName = [](ReportId report) { return std::string(GetReportDescriptor(report).title); };
    links.fontScale = GetFontScale;
    links.setFontScale = SetFontScale;
    links.resetReportFonts = ResetReportFonts;

    // The Coach.
    links.makeCoach = [] { return std::make_unique<TCoachHost>(); };

    return links;
}

}  // namespace hv
