/*
 * Chooses how a box appears by how much of the kit is running. With a window open, messages, wait
 * texts and progress boxes get windows of their own; without one, a message goes to a system box
 * and the other two are dropped. System questions and the busy pointer need just the application
 * object.
 */
#include "ui/boxes/screen_prompter.h"

#include "core/services/messages.h"
#include "platform/kit/application.h"
#include "platform/kit/system_dialogs.h"
#include "platform/kit/window_manager.h"
#include "ui/boxes/msw_progress.h"
#include "ui/boxes/wait_box.h"

namespace hv {
namespace {

bool HasWindow() {
    const kit::WindowManager* manager = kit::WindowManager::Instance();
    return manager && manager->First();
}

}  // namespace

// The former prompter is kept for the destructor to put back, so nested objects must end in
// reverse order of their making.
ScreenPrompter::ScreenPrompter() : previous_(SetPrompter(this)) {}

ScreenPrompter::~ScreenPrompter() {
    SetPrompter(previous_);
}

int ScreenPrompter::RunMessageDialog(const MessageBox& box) {
    if (HasWindow()) return TMSWDialog(box).Run();

    std::string caption = "Halvora\xAE";
    if (MessageTextsLoaded() && box.title.number > 0) caption += " " + MessageText(box.title);
    ShowSystemMessage(caption, kit::Application::Exists() ? TFormatString(box.body).PlainText() : box.body);
    return MBR_CANCEL;
}

void ScreenPrompter::ShowSystemMessage(std::string_view caption, std::string_view text) {
    kit::ShowSystemBox(caption, text);
}

bool ScreenPrompter::AskSystemQuestion(std::string_view caption, std::string_view text) {
    return kit::Application::Exists() && kit::AskSystemQuestion(caption, text);
}

void ScreenPrompter::ShowWaitText(std::string_view text) {
    // The old box goes before the test, so that its text does not stay up when there is no window
    // for a new one.
    waitBox_.reset();
    if (HasWindow()) waitBox_ = std::make_unique<TDialog>(text);
}

void ScreenPrompter::HideWaitMessage() {
    waitBox_.reset();
}

// Callers must expect null when there is no window.
std::unique_ptr<ProgressBox> ScreenPrompter::MakeProgressBox(MessageId title, std::string_view body,
                                                             bool cancellable) {
    return HasWindow() ? std::make_unique<TMSWProgress>(title, body, cancellable) : nullptr;
}

void ScreenPrompter::ShowBusyCursor(bool busy) {
    if (kit::Application::Exists()) kit::ShowBusyPointer(busy);
}

}  // namespace hv
