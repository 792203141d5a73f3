/*
 * Keeps at most one lesson alive and passes it what the hooks report. Each hook wraps its report
 * in a tCoachEvent for Tell, which destroys the lesson once HandleEvent answers false. RunCommand
 * is the way in: it makes the lesson and checks its precondition, and Start keeps it if its window
 * opened. The Coach pull-down is disabled when a lesson is kept and enabled when it is dropped, so
 * those two steps must stay paired.
 */
#include "coach/coach_host.h"

#include "coach/lessons/copy_sched.h"
#include "coach/lessons/create_rptg_scheds.h"
#include "coach/lessons/find_sched_one_person.h"
#include "coach/lessons/how_make_people_list.h"
#include "coach/lessons/how_use_disp_filters.h"
#include "core/services/memory_guard.h"
#include "shell/hv_frame.h"
#include "texts/coach.h"

namespace hv {
namespace {

constexpr int kLessonMemoryKb = 10;

std::unique_ptr<TCoach> MakeLesson(CommandId command) {
    switch (command) {
        case CMD_COACH_COPY_SCHED: return std::make_unique<TCoachCopySched>();
        case CMD_COACH_FIND_ONE_PERSON: return std::make_unique<TCoachFindSchedOnePerson>();
        case CMD_COACH_DISPLAY_FILTERS: return std::make_unique<TCoachHowUseDispFilters>();
        case CMD_COACH_MAKE_LIST: return std::make_unique<TCoachHowMakePeopleList>();
        case CMD_COACH_REPEATING: return std::make_unique<TCoachCreateRptgScheds>();
        default: InternalError();
    }
}

}  // namespace

TCoachHost::TCoachHost() = default;
TCoachHost::~TCoachHost() = default;

void TCoachHost::SeeEvent(const tKitEvent& event) {
    if (!lesson_) return;
    switch (event.type) {
        case EV_DATA_CHANGED: return NotifyChange(*event.payload.As<ChangeNote>());
        case EV_COMMAND:
        case EV_CONTROL: return Tell({{CAT_COMMAND, event.code}});
        default: break;
    }
    // A key pressed with Ctrl or Alt reaches the lesson as Key::None, so it cannot be taken for
    // the plain key. The event type is still reported.
    const bool plain = !event.modifiers.ctrl && !event.modifiers.alt;
    Tell({.trigger = event.type, .key = plain ? event.key : Key::None});
}

void TCoachHost::NotifyChange(const ChangeNote& note) {
    Tell({note.Code(), &note});
}

void TCoachHost::NotifyControl(int value, kit::Object* /*control*/) {
    Tell({{CAT_COMMAND, value}});
}

void TCoachHost::NotifyCommand(CommandId command, const Payload& /*data*/) {
    Tell({command});
}

void TCoachHost::Tell(const tCoachEvent& event) {
    if (lesson_ && !lesson_->HandleEvent(event)) Stop();
}

void TCoachHost::RunCommand(CommandId command) {
    // Stopping is dealt with first, so it needs neither free memory nor a running lesson.
    if (command == CMD_COACH_STOP) return Stop();
    if (!CheckFreeMemory(kLessonMemoryKb)) return;
    if (lesson_) return ShowMessage(Msg::CoachBusyTitle, Msg::CoachBusy);
    if (auto lesson = MakeLesson(command); lesson->CheckPrecondition()) Start(std::move(lesson));
}

void TCoachHost::Start(std::unique_ptr<TCoach> lesson) {
    // lesson_ is not yet set here, so Tell ignores whatever the window reports while it opens. If
    // there is no window, the local pointer destroys the lesson on return and the menu stays
    // enabled.
    lesson->Start([this](CoachWindowEvent event) { Tell({event}); });
    if (!lesson->Window())
        return CurrentPrompter()->ShowSystemMessage(MessageText(Msg::CoachCannotOpenTitle),
                                                    MessageText(Msg::CoachCannotOpen));
    lesson_ = std::move(lesson);
    Frame().Menu().DisablePullDown(MENU_COACH);
}

void TCoachHost::Stop() {
    if (!lesson_) return;
    lesson_.reset();
    Frame().Menu().EnablePullDown(MENU_COACH);
}

kit::Window* TCoachHost::CoachWindow() {
    return lesson_ ? lesson_->Window() : nullptr;
}

}  // namespace hv
