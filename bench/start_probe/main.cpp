// Usage: start_probe bare | start PROGRAM_DIRECTORY | idle PROGRAM_DIRECTORY | scheduler PROGRAM_DIRECTORY
// "bare" shows an empty Qt window and "start" the program; both end once that is painted and waits for the
// user. "idle" lets the program wait for a while, and prints the per cent of a core that this took.
// "scheduler" ends once the Scheduler has been painted, and prints the peak resident memory in megabytes and
// how many shifts the Scheduler holds.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

#include "app/program.h"
#include "core/lists/shift_list.h"
#include "platform/kit/application.h"
#include "platform/kit/qt/native.h"
#include "scheduling/scheduler/sched_super.h"

namespace {

constexpr int kSettleMilliseconds = 1000;
constexpr int kIdleMilliseconds = 3000;

class ExitWhenPainted : public QObject {
public:
    ExitWhenPainted() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->windowType() == Qt::Window) {
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                    [] { std::_Exit(EXIT_SUCCESS); });
            QAbstractEventDispatcher::instance()->wakeUp();
        }
        return false;
    }
};

/// The peak resident set of this process, in megabytes.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    return 0;
}

class ReportWhenSchedulerPainted : public QObject {
public:
    ReportWhenSchedulerPainted() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || scheduler_) return false;
        for (const QWidget* widget = static_cast<QWidget*>(watched); widget && !scheduler_;
             widget = widget->parentWidget())
            scheduler_ = dynamic_cast<hv::TSchedSuper*>(hv::kit::qt::ObjectOf(widget));
        if (!scheduler_) return false;
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
            std::printf("%f %d\n", PeakMegabytes(), scheduler_->Command().WindowList()->Count());
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        });
        QAbstractEventDispatcher::instance()->wakeUp();
        return false;
    }

private:
    const hv::TSchedSuper* scheduler_ = nullptr;
};

void MeasureIdleTime() {
    QTimer::singleShot(kIdleMilliseconds, Qt::PreciseTimer, [start = std::clock()] {
        const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        std::printf("%f\n", 100 * milliseconds / kIdleMilliseconds);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        const QApplication application(argc, argv);
        const ExitWhenPainted exit;
        QWidget window;
        window.show();
        return QApplication::exec();
    }
    const hv::kit::Application application;
    const hv::tRunOptions options{.programDirectory = argv[2], .waitForSplash = false};
    if (std::string_view(argv[1]) == "idle") {
        QTimer::singleShot(kSettleMilliseconds, MeasureIdleTime);
        return hv::RunProgram(options);
    }
    if (std::string_view(argv[1]) == "scheduler") {
        const ReportWhenSchedulerPainted report;
        return hv::RunProgram(options);
    }
    const ExitWhenPainted exit;
    return hv::RunProgram(options);
}
