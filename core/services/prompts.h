#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/services/message_id.h"
#include "core/services/scoped_value.h"

// Every notice and question that the program puts to the user.
namespace hv {

enum MessageResult : std::int16_t {
    MBR_SILENT_FAULT = -1,  ///< No box: a check failed that was told to keep quiet.
    MBR_PROCEED = 0,
    MBR_CANCEL = 210,    ///< Drop this item.
    MBR_STOP_ALL = 220,  ///< Drop the whole operation.
    MBR_ALTERNATE = 230,
};

/// As a title: the box has none.
inline constexpr MessageId kNoTitle{-1};

/// Where an edit field or check box of a body takes its first value from and puts its last.
using ControlValue = std::variant<std::string*, bool*>;
using ControlValues = std::vector<ControlValue>;

struct MessageButton {
    MessageId caption;
    int result = MBR_PROCEED;
};

struct MessageBox {
    static constexpr int kNoButton = -1;

    MessageId title = kNoTitle;
    std::string body;  ///< In the box layout language.
    std::vector<MessageButton> buttons;
    int defaultButton = kNoButton;  ///< The one that Enter presses.
    int cancelButton = kNoButton;   ///< The one that Escape presses.
    ControlValues values;           ///< One for each control of the body, in their order.
};

/// A progress box on the screen, from its making to its destruction. `TProgressDialog` drives it.
class ProgressBox {
public:
    virtual ~ProgressBox() = default;

    /// Shows the box with an empty bar.
    virtual void Start() = 0;

    /// Draws the bar up to `fraction` and the status line, and lets the user press Cancel.
    virtual void Update(double fraction, std::string_view status) = 0;
    virtual bool Cancelled() const = 0;
};

/// What puts boxes on the screen: the user-interface layer, or a test's script.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// Runs the box and returns the result of the button that ended it.
    virtual int RunMessageDialog(const MessageBox& box) = 0;

    /// A plain box that needs no window, texts or layout.
    virtual void ShowSystemMessage(std::string_view caption, std::string_view text) = 0;

    /// The window system's own question, with an information sign, a plain text, OK and Cancel: true for OK.
    virtual bool AskSystemQuestion(std::string_view caption, std::string_view text) = 0;

    virtual void ShowWaitText(std::string_view text) = 0;
    virtual void HideWaitMessage() = 0;

    virtual std::unique_ptr<ProgressBox> MakeProgressBox(MessageId title, std::string_view body,
                                                         bool cancellable) = 0;

    virtual void ShowBusyCursor(bool busy) = 0;
};

/// Returns the one before it. With none, messages go to the standard error and questions are cancelled.
Prompter* SetPrompter(Prompter* prompter);
Prompter* CurrentPrompter();

/// Ends the progress box, if any, and runs the box.
int ShowMessageBox(const MessageBox& box);

void ShowMessage(MessageId title, MessageId text);
void ShowMessageText(MessageId title, std::string_view text);

/// While it lives, notices (boxes of one button or none) are kept and not shown, and questions are asked as
/// ever: for a step whose own failure has one true box, which takes the place of what its parts would say.
class HeldNotices {
public:
    HeldNotices();
    /// Drops what is still held.
    ~HeldNotices();
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;

    /// Ends the hold, and shows what was held, in its order.
    void Release();

    /// Ends the hold, and shows only the last of what was held: the box of the failure that ended the step,
    /// in place of the notices of its parts before it.
    void ReleaseLast();

private:
    std::vector<MessageBox> held_;
    std::vector<MessageBox>* outer_;
    bool holding_ = true;
};

/// For the start-up and for fatal errors: a plain box under the program's name.
void ShowSystemMessage(std::string_view text);

enum class DefaultAnswer : std::uint8_t { Proceed, Cancel };
enum class Alternative : std::uint8_t { None, Offered };

// The questions. When memory is short they say so and answer `MBR_CANCEL`.

/// OK and Cancel.
MessageResult AskProceedCancel(MessageId title, std::string_view text,
                               DefaultAnswer answer = DefaultAnswer::Proceed, ControlValues values = {});

/// OK and Cancel in the window system's own box, with an information sign.
MessageResult AskSystemQuestion(MessageId title, std::string_view text);

/// Proceed and Cancel, and Stop All as the switches say.
MessageResult AskProceedCancelStop(MessageId title, std::string_view text, ControlValues values = {});

/// Cancel, and Stop All while that is offered.
MessageResult AskCancelStop(MessageId title, std::string_view text, ControlValues values = {});

/// Proceed and Cancel, and the alternative (go back and correct the entry) as the default.
MessageResult AskProceedCancelAlt(MessageId title, std::string_view text, Alternative alternative);

/// As `AskCancelStop`, and the alternative as the default.
MessageResult AskCancelStopAlt(MessageId title, std::string_view text, Alternative alternative);

/// While the result lives, questions have a Stop All button: for a command that works through several items.
[[nodiscard]] ScopedValue<bool> OfferStopAll(bool offer = true);

/// While the result lives, `AskProceedCancelStop` has Stop All in place of Cancel.
[[nodiscard]] ScopedValue<bool> OfferStopAllForCancel(bool offer = true);

/// Every box sets this flag. A window clears it to learn whether a box came up while it asked a view to
/// leave.
bool GetMessageShownFlag();
void SetMessageShownFlag(bool shown);

/// A box without buttons that stays until it is hidden.
void ShowWaitMessage(MessageId text);
void ShowWaitText(std::string_view text);
void HideWaitMessage();

/// The busy cursor stays until the next idle turn of the main loop ends it.
void BeginBusyCursor();
void EndBusyCursor();
bool IsBusyCursor();

}  // namespace hv
