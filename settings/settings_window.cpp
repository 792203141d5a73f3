#include "settings/settings_window.h"

#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "settings/breaks/auto_card.h"
#include "settings/general/general_card.h"
#include "settings/grid/grid_card.h"
#include "settings/limits/limits_card.h"
#include "shell/document_windows.h"
#include "texts/controls.h"
#include "texts/settings.h"
#include "ui/controls/tab_card_control.h"
#include "ui/metrics.h"

namespace hv {
namespace {

constexpr int kFirstCardHelp = 3;
constexpr int kCardMemoryKb = 50;

constexpr int ControlOf(SettingsTab tab) {
    return TTabCardControl::kFirstValue + static_cast<int>(tab);
}

std::vector<tTabItem> TabItems() {
    return {{MessageText(Msg::GeneralTab), ControlOf(SettingsTab::General)},
            {MessageText(Msg::ScheduleTypeCaption), ControlOf(SettingsTab::Limits)},
            {MessageText(Msg::GridTab), ControlOf(SettingsTab::Grid)},
            {MessageText(Msg::AutoBreaksTab), ControlOf(SettingsTab::AutoBreaks)}};
}

std::unique_ptr<TSettingsCard> MakeCard(SettingsTab tab, const Rect& bounds) {
    switch (tab) {
        case SettingsTab::General: return std::make_unique<TGeneralCard>(bounds);
        case SettingsTab::Limits: return std::make_unique<TLimitsCard>(bounds);
        case SettingsTab::Grid: return std::make_unique<TGridCard>(bounds);
        case SettingsTab::AutoBreaks: return std::make_unique<TAutoCard>(bounds);
    }
    InternalError();
}

/// A restored backup may have switched breaks off since the tab was remembered.
SettingsTab FirstTab() {
    const SettingsTab tab = Config().state.settingsWindow.tab;
    return tab == SettingsTab::AutoBreaks && !Config().settings.autoBreaksOn ? SettingsTab::General : tab;
}

}  // namespace

TSettingsWindow::TSettingsWindow() : THVWindow(WK_SETTINGS) {
    FixOuterSize({metrics::kSettingsWindowWidth, metrics::kSettingsWindowHeight});
    const int width = metrics::kSettingsWindowWidth - Border().Decoration().width;
    tabs_ = &Add<TTabCardControl>(TabItems(), ControlOf(FirstTab()), width, metrics::kTabHeight);
    CreateCard(FirstTab());
    FollowBreaksSwitch();
}

void TSettingsWindow::CreateCard(SettingsTab tab) {
    if (card_) Destroy(*std::exchange(card_, nullptr));
    const int bottom = metrics::kSettingsWindowHeight - Border().Decoration().height - 1;
    card_ = &Add(MakeCard(tab, tabs_->CardArea(bottom)));
    Config().state.settingsWindow.tab = tab_ = tab;
}

void TSettingsWindow::FollowBreaksSwitch() {
    tabs_->Tab(ControlOf(SettingsTab::AutoBreaks)).SetEnabled(Config().settings.autoBreaksOn);
}

bool TSettingsWindow::MayLeave(const kit::LeaveQuery& query) {
    return card_->AskLeave(query);
}

void TSettingsWindow::ControlCommand(int value, kit::Object* /*control*/) {
    if (value < ControlOf(SettingsTab::General) || value > ControlOf(SettingsTab::AutoBreaks)) return;
    if (!CheckFreeMemory(kCardMemoryKb)) return tabs_->Select(ControlOf(tab_));
    // Queued, so that the card first hears the notes of the edit that leaving it has just committed.
    BroadcastChange(NOTE_SETTINGS_TAB, static_cast<SettingsTab>(value - TTabCardControl::kFirstValue),
                    NoteMode::Queued);
}

void TSettingsWindow::Notify(const ChangeNote& note) {
    if (note.Code() == NOTE_SETTINGS_TAB) CreateCard(note.As<SettingsTab>());
    if (note.Code() == NOTE_AUTOBREAK_CHANGED) FollowBreaksSwitch();
}

void TSettingsWindow::DoCommand(CommandId command, const Payload& data) {
    if (command != CMD_PRINT_REPORT) return THVWindow::DoCommand(command, data);
    tSelectionData selection = Config().state.reportSelection;
    selection.filter = {.scheduleType = selection.filter.scheduleType};
    selection.report = ReportId::PeopleDetail;
    OpenReportWith(selection);
}

void TSettingsWindow::UpdateMenus() {
    THVWindow::UpdateMenus();
    Menu().DisableEditing();
}

int TSettingsWindow::HelpContext() const {
    return kFirstCardHelp + static_cast<int>(tab_);
}

}  // namespace hv
