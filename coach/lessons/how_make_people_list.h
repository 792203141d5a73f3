#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "coach/coach.h"

namespace hv {

/// "How to Create a List": comments on the checks, the name and the controls of the New List dialog.
class TCoachHowMakePeopleList : public TCoach {
public:
    TCoachHowMakePeopleList();

    bool CheckPrecondition() const override { return CheckPeopleExist(); }

private:
    /// What the last hint was about.
    enum class Stage : std::uint8_t { Other, CheckAll, Checking, DefaultNameAfterCheckAll, NameRemark };

    /// What the lesson knows of the open dialog.
    struct Progress {
        Stage stage = Stage::Other;
        std::optional<std::string> name;  ///< None until the list has had one.
        int checkedCount = 0;
    };

    int Step(const tCoachEvent& event) override;
    int ListMade(const tCoachEvent& event);
    int DialogEvent(const tCoachEvent& event);

    void ChecksChanged(int count);
    void NameChanged(const std::string& name);
    void RemarkOnGoodName(const std::string& before);
    void ShowHint(Stage stage, MessageId hint);

    Progress progress_;
    bool cancelled_ = false;
};

}  // namespace hv
