#pragma once

#include "core/db/sched_filter.h"
#include "core/services/selection_data.h"
#include "tests/support/database_fixture.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::test {

/// A café in the week of `kMonday`. Ivy Stone has something of every kind, Ben Adams works nights,
/// Zoë O{Neil}\ has a name that is hard to print, and of Cal Idle nothing is known but his name.
class SampleStaff : public DatabaseFixture, public UiEnvironment {
protected:
    SampleStaff();

    tSelectionData Selection(ReportId report) const { return {filter, from, to, report}; }

    TFilter filter;
    TDateTime from = At(kMonday, 0);
    TDateTime to = At(kMonday + 6, 0);

    CodeId kitchen, floor, cook, server, cafe, catering, fullTime, partTime, late, ill, leave, training;
    PersonId ivy, ben, zoe, cal;

private:
    void AddCodes();
    void AddPeople();
    void AddShifts();
    void AddHistories();
};

}  // namespace hv::test
