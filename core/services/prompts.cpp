/*
 * Builds the program's notices and questions and passes them to the current prompter. Most
 * questions start in `Question`, gain buttons in `WithStopAll` and `WithAlternative`, and go
 * through `Ask`, which checks the memory, to `ShowMessageBox`. There a box is either kept for a
 * living `HeldNotices` or run in place of the progress box. The switches, the flag and the hold
 * are shared by all callers through the variables below.
 */
#include "core/services/prompts.h"

#include <cstdio>
#include <utility>

#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/progress.h"
#include "platform/os/encoding.h"
#include "texts/services.h"

namespace hv {
namespace {

constexpr int kBoxMemoryKb = 10;

constexpr MessageButton kOk{Msg::ButtonOk, MBR_PROCEED};
constexpr MessageButton kProceed{Msg::ButtonProceed, MBR_PROCEED};
constexpr MessageButton kCancel{Msg::ButtonCancel, MBR_CANCEL};
constexpr MessageButton kStopAll{Msg::ButtonStopAll, MBR_STOP_ALL};
constexpr MessageButton kAlternate{Msg::ButtonAlternate, MBR_ALTERNATE};

Prompter* currentPrompter = nullptr;
bool stopAllOffered = false;
bool stopAllForCancel = false;
bool messageShown = false;
bool busyCursor = false;
// The list of the innermost hold, or null when notices are shown at once.
std::vector<MessageBox>* heldNotices = nullptr;

void PrintMessage(std::string_view text) {
    std::fprintf(stderr, "%s\n", os::ToUtf8(text).c_str());
}

/// A question whose first button is the default.
MessageBox Question(MessageId title, std::string_view text, std::vector<MessageButton> buttons,
                    int cancelButton, ControlValues values = {}) {
    return {title, std::string(text), std::move(buttons), 0, cancelButton, std::move(values)};
}

MessageBox WithStopAll(MessageBox box) {
    // Added at the end, so that the default and cancel indexes already in the box stay right.
    if (stopAllOffered) box.buttons.push_back(kStopAll);
    return box;
}

MessageBox WithAlternative(MessageBox box, Alternative alternative) {
    if (alternative == Alternative::None) return box;
    // The size before the button is added is its index: after Proceed and Cancel it is 2.
    box.defaultButton = static_cast<int>(box.buttons.size());
    box.buttons.push_back(kAlternate);
    return box;
}

/// A box takes the place of the progress box.
void MakeRoomForBox() {
    EndProgressDialog();
    messageShown = true;
}

MessageResult Ask(const MessageBox& box) {
    // When memory is short, `CheckFreeMemory` has already told the user, so the answer is a plain
    // cancel.
    return CheckFreeMemory(kBoxMemoryKb) ? static_cast<MessageResult>(ShowMessageBox(box)) : MBR_CANCEL;
}

void SetBusyCursor(bool busy) {
    // Kept here as well, so that `IsBusyCursor` answers without a prompter.
    busyCursor = busy;
    if (currentPrompter) currentPrompter->ShowBusyCursor(busy);
}

}  // namespace

Prompter* SetPrompter(Prompter* prompter) {
    return std::exchange(currentPrompter, prompter);
}

Prompter* CurrentPrompter() {
    return currentPrompter;
}

// Holds nest: each remembers the one around it and puts it back at its end, so they must end in
// reverse order.
HeldNotices::HeldNotices() : outer_(std::exchange(heldNotices, &held_)) {}

HeldNotices::~HeldNotices() {
    if (holding_) heldNotices = outer_;
}

void HeldNotices::Release() {
    if (!std::exchange(holding_, false)) return;
    // This has to come before the loop: otherwise `ShowMessageBox` would add to `held_` while it
    // is being walked. Inside an outer hold, the boxes move to that one's list instead of the
    // screen.
    heldNotices = outer_;
    for (const MessageBox& box : held_) ShowMessageBox(box);
    held_.clear();
}

void HeldNotices::ReleaseLast() {
    // Of A, B and C only C is left for `Release`. The test is needed because an empty list has no
    // last element to stop at.
    if (!held_.empty()) held_.erase(held_.begin(), held_.end() - 1);
    Release();
}

int ShowMessageBox(const MessageBox& box) {
    // A question that has Cancel alone, as from `AskCancelStop` without Stop All, counts as a
    // notice too: it is held and answers `MBR_CANCEL`. A held box neither ends the progress box
    // nor sets the shown flag.
    if (heldNotices && box.buttons.size() <= 1) {
        heldNotices->push_back(box);
        return box.buttons.empty() ? MBR_PROCEED : box.buttons.front().result;
    }
    MakeRoomForBox();
    if (currentPrompter) return currentPrompter->RunMessageDialog(box);
    PrintMessage(box.body);
    return MBR_CANCEL;
}

void ShowMessage(MessageId title, MessageId text) {
    if (CheckFreeMemory(kBoxMemoryKb)) ShowMessageText(title, MessageText(text));
}

void ShowMessageText(MessageId title, std::string_view text) {
    // The only button serves as default and cancel, so Enter and Escape both close the box.
    ShowMessageBox(Question(title, text, {kOk}, 0));
}

// There is no memory check here, because `ShowOutOfMemory` may itself end in this function and a
// failed check would call it again.
void ShowSystemMessage(std::string_view text) {
    if (!currentPrompter) return PrintMessage(text);
    currentPrompter->ShowSystemMessage("Halvora Deluxe(R)", text);
}

MessageResult AskProceedCancel(MessageId title, std::string_view text, DefaultAnswer answer,
                               ControlValues values) {
    MessageBox box = Question(title, text, {kOk, kCancel}, 1, std::move(values));
    // Enter then presses the second button, and an absent-minded key press changes nothing.
    if (answer == DefaultAnswer::Cancel) box.defaultButton = box.cancelButton;
    return Ask(box);
}

MessageResult AskSystemQuestion(MessageId title, std::string_view text) {
    // This question does not pass through `ShowMessageBox`, so it repeats the memory check, the
    // clearing of the progress box and the answer without a prompter. A hold does not affect it.
    if (!CheckFreeMemory(kBoxMemoryKb)) return MBR_CANCEL;
    MakeRoomForBox();
    if (!currentPrompter) {
        PrintMessage(text);
        return MBR_CANCEL;
    }
    return currentPrompter->AskSystemQuestion(MessageText(title), text) ? MBR_PROCEED : MBR_CANCEL;
}

MessageResult AskProceedCancelStop(MessageId title, std::string_view text, ControlValues values) {
    // This switch goes before the other one, which would add a second Stop All. Escape now gives
    // `MBR_STOP_ALL`, but a shortage of memory still gives `MBR_CANCEL`.
    if (stopAllForCancel) return Ask(Question(title, text, {kProceed, kStopAll}, 1, std::move(values)));
    return Ask(WithStopAll(Question(title, text, {kProceed, kCancel}, 1, std::move(values))));
}

MessageResult AskCancelStop(MessageId title, std::string_view text, ControlValues values) {
    return Ask(WithStopAll(Question(title, text, {kCancel}, 0, std::move(values))));
}

MessageResult AskProceedCancelAlt(MessageId title, std::string_view text, Alternative alternative) {
    return Ask(WithAlternative(Question(title, text, {kProceed, kCancel}, 1), alternative));
}

MessageResult AskCancelStopAlt(MessageId title, std::string_view text, Alternative alternative) {
    // The alternative is added last, at index 2 with Stop All and 1 without, and becomes the
    // default either way.
    return Ask(WithAlternative(WithStopAll(Question(title, text, {kCancel}, 0)), alternative));
}

ScopedValue<bool> OfferStopAll(bool offer) {
    return {stopAllOffered, offer};
}

ScopedValue<bool> OfferStopAllForCancel(bool offer) {
    return {stopAllForCancel, offer};
}

bool GetMessageShownFlag() {
    return messageShown;
}

void SetMessageShownFlag(bool shown) {
    messageShown = shown;
}

void ShowWaitMessage(MessageId text) {
    ShowWaitText(MessageText(text));
}

void ShowWaitText(std::string_view text) {
    if (!CheckFreeMemory(kBoxMemoryKb)) return;
    // The flag is set even without a prompter, and an open progress box stays, unlike with
    // `MakeRoomForBox`.
    messageShown = true;
    if (currentPrompter) currentPrompter->ShowWaitText(text);
}

void HideWaitMessage() {
    if (currentPrompter) currentPrompter->HideWaitMessage();
}

void BeginBusyCursor() {
    SetBusyCursor(true);
}

void EndBusyCursor() {
    SetBusyCursor(false);
}

bool IsBusyCursor() {
    return busyCursor;
}

}  // namespace hv
