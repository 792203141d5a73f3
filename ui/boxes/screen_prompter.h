#pragma once

#include <memory>

#include "core/services/prompts.h"

namespace hv {

class TDialog;

/// Puts the program's boxes on the screen, for as long as it lives. It may be made before the kit. While
/// there is no window, a message comes in a system box and is answered `MBR_CANCEL`, and the other boxes do
/// not show.
class ScreenPrompter : public Prompter {
public:
    ScreenPrompter();
    ~ScreenPrompter() override;
    ScreenPrompter(const ScreenPrompter&) = delete;
    ScreenPrompter& operator=(const ScreenPrompter&) = delete;

    int RunMessageDialog(const MessageBox& box) override;
    void ShowSystemMessage(std::string_view caption, std::string_view text) override;
    bool AskSystemQuestion(std::string_view caption, std::string_view text) override;
    void ShowWaitText(std::string_view text) override;
    void HideWaitMessage() override;
    std::unique_ptr<ProgressBox> MakeProgressBox(MessageId title, std::string_view body,
                                                 bool cancellable) override;
    void ShowBusyCursor(bool busy) override;

private:
    Prompter* previous_;
    std::unique_ptr<TDialog> waitBox_;
};

}  // namespace hv
