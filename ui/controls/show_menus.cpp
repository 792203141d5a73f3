/*
 * Sets up two drop-down lists with fixed entries, whose values are the `Choice` numbers of their
 * class.
 */
#include "ui/controls/show_menus.h"

#include "texts/controls.h"

namespace hv {

TShowTableMenu::TShowTableMenu(int left, int top, int width, WithSchedule withSchedule)
    : TComboBox(left, top, width, kCommand) {
    std::vector<TComboItem> items = {{MessageText(Msg::JobTitleCaption), kTitle},
                                     {MessageText(Msg::WorkGroupCaption), kGroup},
                                     {MessageText(Msg::ScheduleTypeCaption), kScheduleType}};
    // The schedule goes to the front, which moves the other entries down by one.
    if (withSchedule == WithSchedule::Yes)
        items.insert(items.begin(), {MessageText(Msg::ScheduleCaption), kSchedule});
    SetItems(items);
    // Chosen by value, since `kTitle` is at index 0 or 1 depending on `withSchedule`.
    SetValue(kTitle);
}

TShowColumnMenu::TShowColumnMenu(int left, int top, int width)
    : TComboBox(left, top, width, kCommand,
                {{MessageText(Msg::ScheduleTypeCaption), kScheduleType},
                 {MessageText(Msg::NotesCaption), kNotes}}) {}

}  // namespace hv
