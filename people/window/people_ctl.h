#pragma once

#include <cstdint>

#include "core/db/filter.h"
#include "core/services/config.h"
#include "ui/view.h"

namespace hv {

struct ButtonPicture;
class TButton;
class TLabelMenu;
class TNameScroll;

/// The bar at the top of the People window: the work group, the buttons that step through its people, and New
/// Person and Add Shift. It hands the commands of its controls to the window.
class TPeopleCtl : public TView {
public:
    static constexpr int kHeight = 28;

    /// The other two buttons send `CMD_NEW_PERSON` and `CMD_ADD_SHIFT`.
    enum Control : std::uint16_t {
        kGroup = TFilter::kGroupControl,
        kFirst = 2145,
        kLast = 2150,
        kPrevious = 2154,
        kNext = 2155,
    };

    explicit TPeopleCtl(int width);

    CodeId Group() const;
    void ShowState(const tPeopleState& state);
    void ShowName(PersonId person);
    void EnableSteps(bool backwards, bool forwards);

    /// Whether the user is holding the previous or the next button down.
    bool IsStepping() const;

    /// Follows a change of the work groups.
    void RefreshGroups(const ChangeNote& note);

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Paint(const Rect& area) override;

private:
    Rect CaptionBox() const;
    TButton& AddButton(int left, int width, int command, const ButtonPicture& picture, MessageId tip);

    TLabelMenu* group_;
    TButton* first_;
    TButton* previous_;
    TNameScroll* name_;
    TButton* next_;
    TButton* last_;
    TButton* addShift_;
};

}  // namespace hv
