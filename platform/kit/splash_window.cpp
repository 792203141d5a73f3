/*
 * Builds a frameless picture label centred on the screen and returns from the constructor only
 * after waiting for it to be on the screen.
 */
#include "platform/kit/splash_window.h"

#include <QLabel>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/server_picture.h"
#include "platform/kit/screen.h"

namespace hv::kit {

SplashWindow::SplashWindow(const Bitmap& picture) {
    auto label = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setPixmap(QPixmap::fromImage(qt::ToQt(picture)));
    // Halves are cut to whole pixels: a picture 301 wide starts 150 left of the centre.
    const Point corner = ScreenArea().Centre() - Point{picture.width / 2, picture.height / 2};
    label->setGeometry(corner.x, corner.y, picture.width, picture.height);
    qt::KeepPictureOnServer(*label);  // The program is busy starting while the splash is up.
    label->show();
    qt::WaitUntilOnScreen(*label);
    widget_ = std::move(label);
}

// Defined here because the header only declares QWidget, which must be complete to be deleted.
SplashWindow::~SplashWindow() = default;

}  // namespace hv::kit
