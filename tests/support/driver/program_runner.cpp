#include "tests/support/driver/program_runner.h"

#include <QAbstractEventDispatcher>
#include <utility>

#include "platform/kit/qt/native.h"

namespace hv::test {
namespace {

/// Qt says that it is about to wait even while events of the window system are on their way, and each of
/// those may cause another. The program has come to rest when it was woken this often.
constexpr int kRoundsToRest = 5;

/// No error frame of the program catches this.
struct Unwind {};

}  // namespace

ProgramRunner::ProgramRunner(tRunOptions options)
    : options_(std::move(options)), fiber_([this] {
          try {
              exitCode_ = RunProgram(options_);
          } catch (const Unwind&) {
              exitCode_ = EXIT_FAILURE;
          }
      }) {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &connections_, [this] { OnAboutToBlock(); });
    fiber_.Resume();
}

ProgramRunner::~ProgramRunner() {
    while (IsRunning()) Do([] { throw Unwind{}; });
    try {
        kit::qt::RethrowKeptError();
    } catch (const Unwind&) {
        // The program ended by itself when its last box was closed for it.
    }
}

void ProgramRunner::Do(std::function<void()> action) {
    action_ = std::move(action);
    fiber_.Resume();
}

void ProgramRunner::OnAboutToBlock() {
    if (!fiber_.IsInside()) return;
    if (++quietRounds_ > kRoundsToRest) {
        fiber_.Pause();
        quietRounds_ = 0;
        kit::qt::Guarded(std::exchange(action_, nullptr));
        quietRounds_ = 0;
    }
    QAbstractEventDispatcher::instance()->wakeUp();
}

}  // namespace hv::test
