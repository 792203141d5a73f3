#pragma once

#include "core/services/ids.h"
#include "people/chooser/named_rows.h"

namespace hv {

/// Everybody, last name first.
class TPeopleCells : public TNamedRows {
public:
    explicit TPeopleCells(TGridDialog& dialog);
};

/// The dialog that picks one person.
class TPeopleView : public TGridDialog {
public:
    explicit TPeopleView(PersonId initial = kNoPerson);

    /// `kNoPerson` unless the dialog was ended with Choose.
    PersonId Chosen() const { return chosen_; }

protected:
    void Ok() override;

private:
    TTableHeader& table_;
    TPeopleCells& cells_;
    PersonId chosen_ = kNoPerson;
};

}  // namespace hv
