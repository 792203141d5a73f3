#pragma once

#include <memory>

#include "platform/kit/colour.h"

class QWidget;

namespace hv::kit {

/// A picture in the middle of the screen, with no frame, for as long as it lives. It shows although the
/// program's loop is not running yet.
class SplashWindow {
public:
    explicit SplashWindow(const Bitmap& picture);
    ~SplashWindow();

private:
    std::unique_ptr<QWidget> widget_;
};

}  // namespace hv::kit
