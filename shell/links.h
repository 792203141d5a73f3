#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/services/command_id.h"
#include "core/services/selection_data.h"
#include "core/services/window_kind.h"

namespace hv {

class CoachHooks;
class THVWindow;

/// What the shell calls in the layers above it. app/links.cpp fills it in; what is left empty does nothing.
struct tLinks {
    /// Makes the document window of a kind. Windows that their owners make have no entry.
    std::map<WindowKind, std::function<std::unique_ptr<THVWindow>()>> windows;
    /// Runs the dialog of a command of the Lists menu.
    std::map<CommandId, std::function<void()>> dialogs;

    /// Hands new criteria to the open Find Schedule window.
    std::function<void(THVWindow& findSchedule, const TFilter& criteria)> changeFindCriteria;

    std::function<std::string(ReportId)> reportName;
    std::function<double()> fontScale;
    std::function<void(double)> setFontScale;
    /// Has the report fonts chosen again before the next print. It also frees them at the end of the run.
    std::function<void()> resetReportFonts;

    /// Makes the Coach, which lives for the whole run.
    std::function<std::unique_ptr<CoachHooks>()> makeCoach;
};

/// The links of the running program.
tLinks& Links();

}  // namespace hv
