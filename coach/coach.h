#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coach/coach_event.h"

namespace hv {

/// Does what an event calls for, and returns the next state.
using CoachAction = std::function<int(const tCoachEvent&)>;

/// A row of a lesson's table: in any of these states, any of these events runs the action.
struct tCoachTransition {
    std::vector<int> states;
    std::vector<CoachTrigger> triggers;
    CoachAction action;
};

/// A lesson: a state machine that watches what the user does and advises them in the Coach window. It changes
/// no data. A lesson begins in state 0.
///
/// An event arrives once from each hook that it passes, perhaps before the windows have handled it. So an
/// action either bears repeating or is `WaitForIdleThenStep`.
class TCoach {
public:
    virtual ~TCoach();

    /// Whether the lesson can be taken; if not, the user has been told. The base wants people and shifts.
    virtual bool CheckPrecondition() const;
    /// Opens the Coach window, unless memory is short, and gives the first advice.
    void Start(TCoachDialog::Listener listener);
    /// Null unless the lesson has started.
    TCoachDialog* Window() const { return window_; }

    /// Runs the first row that matches, and answers whether the lesson goes on. The Coach window's button and
    /// close box end it, as does the closing of all windows. Events that an action causes are ignored.
    bool HandleEvent(tCoachEvent event);

protected:
    /// The step of the last advice, for which the button reads "Done".
    static constexpr int kFinished = kNoRegion;

    TCoach(MessageId caption, MessageId firstPage) : caption_(caption), firstPage_(firstPage) {}

    void SetStateTable(std::vector<tCoachTransition> table) { table_ = std::move(table); }

    /// Looks at how things stand after an event, shows the advice for that, and returns the state.
    virtual int Step(const tCoachEvent& event) = 0;

    // Actions for the table.

    /// Lets the program finish with the event, hearing of nothing meanwhile, and then gives it to `Step`.
    CoachAction WaitForIdleThenStep();
    static CoachAction GoTo(int state);
    template <typename Lesson>
    CoachAction Call(int (Lesson::*action)(const tCoachEvent&)) {
        return std::bind_front(action, static_cast<Lesson*>(this));
    }

    /// Highlights the page's hot region of that number, and puts the text into its box.
    void ShowText(int step, std::string text);
    void ShowText(int step, MessageId text);
    /// Gives the Coach window another page.
    void UpdateCoachWindow(std::string body);
    int CurrentStep() const { return window_->HighlightedRegion(); }

    /// The first half of the base's precondition.
    static bool CheckPeopleExist();

private:
    /// What `kWindowsChanged` compares.
    struct Windows {
        kit::ObjectRef active;
        std::size_t documents = 0;
    };

    /// Whether the windows have changed since this was last asked.
    bool NoticeWindows();
    void HandleIdle();
    void RunTransition(tCoachEvent event);

    MessageId caption_;
    MessageId firstPage_;
    std::vector<tCoachTransition> table_;
    TCoachDialog* window_ = nullptr;
    int state_ = 0;
    bool accepting_ = false;
    std::optional<tCoachEvent> waiting_;
    Windows windows_;
};

/// The hint for going to a window; but while a dialog is in the way, the advice to close that first.
std::string CoachTextForActiveWindow(MessageId hint);

}  // namespace hv
