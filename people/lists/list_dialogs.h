#pragma once

#include "core/services/ids.h"

// The dialogs about people lists. Each call returns when its dialog has closed.
namespace hv {

/// Lets the user check people for a filter. Returns the stored list that holds them, whose id is the person's
/// if there is only one; `kNoList` when they cancel. The list has been announced by then.
ListId ChoosePeople();

/// The commands of the Lists menu.
void RunNewListDialog();
void RunOpenListDialog();
void RunModifyListDialog();
void RunRenameListDialog();
void RunDeleteListDialog();

}  // namespace hv
