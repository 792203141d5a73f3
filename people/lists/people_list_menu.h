#pragma once

#include <cstdint>

#include "core/services/ids.h"
#include "people/chooser/named_rows.h"

namespace hv {

enum class WhichLists : std::uint8_t { UserLists, All };

/// The names of the stored people lists.
class TListCells : public TNamedRows {
public:
    TListCells(TGridDialog& dialog, WhichLists which);

    void Notify(const ChangeNote& note) override;

private:
    void BuildRows();

    WhichLists which_;
};

/// The base of the dialogs of the Lists menu that pick one list.
class TPeopleListMenu : public TGridDialog {
protected:
    TPeopleListMenu(std::string_view title, WhichLists which, std::string_view okText,
                    std::string_view cancelText);

    TListCells& Cells() const { return cells_; }
    /// `kNoList` while none is selected.
    ListId SelectedList() const { return static_cast<ListId>(cells_.ChosenId().value_or(kNoList)); }

private:
    TTableHeader& table_;
    TListCells& cells_;
};

/// Opens the window of one of the user's lists.
class TOpenList : public TPeopleListMenu {
public:
    TOpenList() : TPeopleListMenu("Open List", WhichLists::UserLists, "OK", "Cancel") {}

protected:
    void Ok() override;
};

/// Deletes lists of any kind, one after another.
class TDeleteList : public TPeopleListMenu {
public:
    TDeleteList() : TPeopleListMenu("Delete List", WhichLists::All, "Delete", "Close") {}

protected:
    void Ok() override;
};

}  // namespace hv
