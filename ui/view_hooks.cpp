/*
 * Keeps one pointer for each hook interface that is never null, so callers need no test.
 */
#include "ui/view_hooks.h"

#include "ui/view_manager.h"

namespace hv {
namespace {

CoachHooks noCoach;
ShellHooks noShell;
CoachHooks* coach = &noCoach;
ShellHooks* shell = &noShell;

}  // namespace

void SetCoachHooks(CoachHooks* hooks) {
    coach = hooks ? hooks : &noCoach;
}

void SetShellHooks(ShellHooks* hooks) {
    shell = hooks ? hooks : &noShell;
}

CoachHooks& Coach() {
    return *coach;
}

ShellHooks& Shell() {
    return *shell;
}

bool CoachWindowHasFocus() {
    const kit::Window* window = Coach().CoachWindow();
    // Without the first test, a missing Coach window would equal a missing keyboard window.
    return window && window == WindowManager().KeyboardWindow();
}

}  // namespace hv
