/*
 * Shows the start picture and notes until when it should stay; closing can sleep out what is left
 * of that time.
 */
#include "ui/boxes/splash.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/kit/splash_window.h"
#include "platform/kit/storage.h"
#include "texts/controls.h"

namespace hv {
namespace {

std::optional<kit::SplashWindow> splash;
std::chrono::steady_clock::time_point endTime;

}  // namespace

void ShowSplash() {
    const std::optional<kit::Bitmap> picture = kit::StoredBitmap("SPLASH");
    if (!picture) return;
    splash.emplace(*picture);
    const std::chrono::milliseconds time(std::atoi(MessageText(Msg::SplashTime).c_str()));
    endTime = std::chrono::steady_clock::now() + time;
}

void CloseSplash(SplashWait wait) {
    // With 2000 ms set and 1500 gone, this sleeps for 500; a time already past returns at once.
    if (splash && wait == SplashWait::Yes) std::this_thread::sleep_until(endTime);
    splash.reset();
}

}  // namespace hv
