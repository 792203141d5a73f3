/*
 * Keeps a drop-down list in step with one code list of the store. The entries are built at
 * construction and again when a change note concerns them.
 */
#include "ui/controls/label_menu.h"

#include "core/db/note_data.h"
#include "core/db/store.h"
#include "core/services/messages.h"
#include "texts/controls.h"

namespace hv {

TLabelMenu::TLabelMenu(int left, int top, LabelKind kind, int command, WithAll withAll, CodeId code,
                       int width)
    : TComboBox(left, top, width, command), kind_(kind), withAll_(withAll) {
    Rebuild();
    const int firstCode = withAll == WithAll::Yes ? 1 : 0;
    // With "All" in front the codes start at index 1, so an unknown code gives the first code and
    // not "All". If "All" is the sole entry, 1 < 1 fails and it stays current.
    if (!SetValue(code) && firstCode < Count()) SetCurrentIndex(firstCode);
}

void TLabelMenu::Refresh(const ChangeNote& note) {
    const bool aboutCode = note.Code() == NOTE_CODE_REMOVED || note.Code() == NOTE_CODE_SAVED;
    // The note is read as a `tCodeNote` only after its number has shown that it is about a code.
    if (note.Code() == NOTE_RELOAD_ALL || (aboutCode && note.As<tCodeNote>().kind == kind_)) Rebuild();
}

void TLabelMenu::Rebuild() {
    std::vector<TComboItem> items;
    if (withAll_ == WithAll::Yes) items.push_back({MessageText(Msg::AllCodesEntry), kNoCode});
    for (const tLabelData& label : Store().LabelList(kind_))
        items.push_back({std::string(label.name.View()), label.code});
    if (items.empty()) InternalError();
    SetItems(items);
}

}  // namespace hv
