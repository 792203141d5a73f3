/*
 * Brings up the QApplication that the kit runs on, gives it a fixed look and turns three of its
 * signals into kit events. The constructor makes the settings that must come before the
 * QApplication, creates it inside `State`, then sets style, palette and font and connects the
 * signals. The handlers only queue events, so the reaction runs when the queue is served, not
 * inside Qt's signal. The destructor's body runs while the QApplication still exists, because
 * `state_` is destroyed after it.
 */
#include "platform/kit/application.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <clocale>

#include "platform/kit/event_queue.h"
#include "platform/kit/object.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"

namespace hv::kit {
namespace {

/// Qt's plain three-dimensional style, with the sizes that the program's layouts count on.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Windows") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent) return kScrollBarWidth;
        if (metric == PM_MdiSubWindowFrameWidth) return kFrameWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    /// A minimised document window shows its short title. A combo box has the background of a field, not that
    /// of its button.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* titleBar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (titleBar && widget && widget->isMinimized()) {
            // The option is const and belongs to the caller, so the text is changed in a copy.
            QStyleOptionTitleBar shortened = *titleBar;
            shortened.text = widget->windowIconText();
            return QProxyStyle::drawComplexControl(control, &shortened, painter, widget);
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A focused combo box keeps the highlight that the base style has just drawn, which the
        // fill below would cover.
        if (control != CC_ComboBox || option->state.testFlag(State_HasFocus)) return;
        const QRect field = subControlRect(control, option, SC_ComboBoxEditField, widget);
        painter->fillRect(field.adjusted(-1, -1, 1, 1), option->palette.base());
    }
};

QPalette ProgramPalette() {
    using qt::ToQt;
    const QColor black = ToQt(Colour::Black);
    const QColor white = ToQt(Colour::White);
    const QColor gray = ToQt(Colour::LightGray);
    const QColor shade = ToQt(Colour::DarkGray);
    // The order is window text, button, light, dark, mid, text, bright text, base, window.
    QPalette palette(black, gray, white, shade, shade, black, white, white, gray);
    palette.setColor(QPalette::Midlight, gray);
    palette.setColor(QPalette::Shadow, black);
    palette.setColor(QPalette::Highlight, ToQt(Colour::Blue));
    palette.setColor(QPalette::HighlightedText, white);
    // Calls without a group set all groups; these change the disabled one alone.
    palette.setColor(QPalette::Disabled, QPalette::Base, gray);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, shade);
    return palette;
}

}  // namespace

// QApplication keeps referring to the count and the arguments for its whole life, so they are
// members declared before it: made first, destroyed last.
struct Application::State {
    char name[8] = "people";
    char* arguments[2] = {name, nullptr};
    int count = 1;
    QApplication application{count, arguments};
};

Application::Application() {
    QApplication::setDesktopSettingsAware(false);
    // Scale factors become whole numbers: 1.5 gives 1, 1.75 gives 2. Qt takes this only before the
    // QApplication exists.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    state_ = std::make_unique<State>();
    // Qt has just adopted the user's locale, but the program's numbers always have a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new Style);
    QApplication::setPalette(ProgramPalette());
    QApplication::setFont(qt::ToQt(kNormalFont));

    QApplication& application = state_->application;
    qt::InstallEventFilter(application);
    QObject::connect(&application, &QApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        // The code is 1 for the active state and 0 for every other.
        Events().Put({.type = WM_ACTIVATEAPP, .code = state == Qt::ApplicationActive});
    });
    QObject::connect(&application, &QApplication::fontDatabaseChanged,
                     [] { Events().PutOnce({.type = WM_FONTCHANGE}); });
    QObject::connect(&application, &QApplication::commitDataRequest,
                     [] { Events().PutOnce({.type = WM_QUERYENDSESSION}); });
}

Application::~Application() {
    qt::DeleteDoomedObjects();
    // No event loop will run again to carry out pending `deleteLater` calls, so they are forced
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Events().Clear();
    qt::ForgetFonts();
    qt::ForgetMouseImages();
}

bool Application::Exists() {
    return QCoreApplication::instance() != nullptr;
}

}  // namespace hv::kit
