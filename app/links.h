#pragma once

#include "shell/links.h"

namespace hv {

/// Connects the shell with the working windows, the reports and the Coach.
tLinks ProgramLinks();

}  // namespace hv
