#pragma once

namespace hv {

/// Asks whether to end the program. After an OK it answers true without asking.
bool ConfirmExit();

/// Whether the main loop is to end. After an exit request it asks the user and settles the people lists; when
/// the user refuses, the last main window comes back.
bool QuitConfirmed();

}  // namespace hv
