#pragma once

#include "core/services/ids.h"

namespace hv {

/// Lets the user pick one of all people. `kNoPerson` when they cancel.
PersonId ChoosePerson();

}  // namespace hv
