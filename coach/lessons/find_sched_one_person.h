#pragma once

#include <cstdint>

#include "coach/lessons/coach_fs.h"

namespace hv {

/// "Find Schedules for a Person": choosing one person and some days in Find Schedule, and then Find or List.
class TCoachFindSchedOnePerson : public TCoachFS {
public:
    TCoachFindSchedOnePerson();

private:
    /// How the user works in the Choose People dialog. Rows of texts are in this order.
    enum Input : std::uint8_t { kNoInput, kMouse, kKeyboard, kInputKinds };

    int Step(const tCoachEvent& event) override;
    int AskForPerson();
    int ExplainNobody(const TFilter& filter);
    int AdviseOnDays(const TFindSchedCmd& search);
    int SuggestDates(const TFindSchedCmd& search);
    int FindDone(const tCoachEvent& event);

    int ChooserOpened(const tCoachEvent& event);
    int ChooserEvent(const tCoachEvent& event);
    void ShowChooserHint(int checkedCount, Input input);

    PersonId person_ = kNoPerson;  ///< The person or list of the criteria, as last seen.
    bool personChosen_ = false;    ///< The user has changed that during the lesson.
    bool rangeNoted_ = false;      ///< They have chosen days for one person.
    int shiftCount_ = 0;
    int checkedCount_ = 0;
    Input input_ = kNoInput;
};

}  // namespace hv
