#pragma once

#include <array>

#include "core/db/filter.h"
#include "ui/controls/button.h"
#include "ui/metrics.h"
#include "ui/view.h"

namespace hv {

class TComboBox;
class TDateScroll;
class TLabelMenu;
class TPeopleMenu;

/// The strip at the top of a window that shows the shifts of a day. Its first line has the schedule menu,
/// the date and whatever buttons a subclass adds; its second the other four menus of a filter. It keeps its
/// menus' entries current, and hands every control command to its parent. The menus' commands are those of
/// `TFilter::Control`.
class TFilterBar : public TView {
public:
    static constexpr int kHeight = metrics::kSchedulerOptionsHeight;

    /// The control values of the buttons that go a day back and forward.
    static constexpr int kPreviousDay = 2123;
    static constexpr int kNextDay = 2124;

    DayNumber Day() const;
    void SetDay(DayNumber day);

    /// Sets the menus. Group and title are gray while the filter names one person.
    void ShowFilter(const TFilter& filter);

    void ControlCommand(int value, kit::Object* control) override;
    void Notify(const ChangeNote& note) override;

protected:
    /// A subclass's constructor adds its buttons in their Tab order and ends with `AddPeopleMenus`.
    TFilterBar();
    TButton& AddButton(int width, int command, const ButtonPicture& picture, MessageId tip);
    void AddPeopleMenus();

    /// The rectangle of a button of the first line, before it is placed.
    static Rect ButtonRect(int width) { return Rect::At(0, kMargin, width, metrics::kControlHeight); }

    /// For the subclass's `OnSize`, after the base's: places the controls from the schedule menu to the right
    /// edge. The room that is left over goes before each group. Neighbours in a group touch.
    void PlaceFirstLine(std::initializer_list<std::initializer_list<kit::Object*>> groups);
    kit::Object& DateDisplay();

    void OnSize() override;
    void Paint(const Rect& area) override;

private:
    static constexpr int kMargin = 3;

    std::array<TComboBox*, 4> SecondLine() const;
    Rect ScheduleCaptionRect() const;

    TLabelMenu& schedule_;
    TDateScroll& date_;
    TLabelMenu* group_ = nullptr;
    TLabelMenu* scheduleType_ = nullptr;
    TLabelMenu* title_ = nullptr;
    TPeopleMenu* people_ = nullptr;
};

}  // namespace hv
