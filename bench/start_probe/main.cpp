// Usage: start_probe bare | start PROGRAM_DIRECTORY | idle PROGRAM_DIRECTORY
// "bare" shows an empty Qt window and "start" the program; both end once that is painted and waits for the
// user. "idle" lets the program wait for a while, and prints the per cent of a core that this took.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "app/program.h"
#include "platform/kit/application.h"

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
    const ExitWhenPainted exit;
    return hv::RunProgram(options);
}
