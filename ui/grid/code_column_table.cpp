#include "ui/grid/code_column_table.h"

#include "core/db/store.h"
#include "ui/controls/show_menus.h"

namespace hv {

static_assert(TShowTableMenu::kTitle == static_cast<int>(ShowWhat::Title) &&
              TShowTableMenu::kGroup == static_cast<int>(ShowWhat::Group) &&
              TShowTableMenu::kScheduleType == static_cast<int>(ShowWhat::ScheduleType) &&
              TShowTableMenu::kSchedule == static_cast<int>(ShowWhat::Schedule));

TCodeColumnTable::TCodeColumnTable(GridStrips strips, ShowWhat& setting)
    : TTableHeader(strips), setting_(setting), showing_(setting) {}

void TCodeColumnTable::AddShowMenu(int column, Choices choices) {
    using With = TShowTableMenu::WithSchedule;
    menu_ = &Add<TShowTableMenu>(0, 0, TitleRect(column, column).Width(),
                                 choices == Choices::WithSchedule ? With::Yes : With::No);
    menu_->SetGray();
    menu_->SetValue(static_cast<int>(showing_));
    showing_ = static_cast<ShowWhat>(menu_->Value());
    PlaceOverColumn(*menu_, column);
}

void TCodeColumnTable::SetShowWhat(ShowWhat what) {
    if (!menu_->SetValue(static_cast<int>(what))) return;
    setting_ = showing_ = what;
    Grid().RepaintCells();
}

void TCodeColumnTable::ControlCommand(int value, kit::Object* /*control*/) {
    if (value == TShowTableMenu::kCommand) SetShowWhat(static_cast<ShowWhat>(menu_->Value()));
}

std::string TCodeColumnTable::CodeText(PersonId person, CodeId scheduleType, CodeId schedule) const {
    const THVStore& store = Store();
    switch (showing_) {
        case ShowWhat::Title: return store.CodeName(LBL_TITLE, store.NameOf(person).title);
        case ShowWhat::Group: return store.CodeName(LBL_GROUP, store.NameOf(person).group);
        case ShowWhat::ScheduleType: return store.CodeName(LBL_LIMCODE, scheduleType);
        case ShowWhat::Schedule: return store.CodeName(LBL_SCHED, schedule);
    }
    return {};
}

}  // namespace hv
