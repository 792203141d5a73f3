#pragma once

#include <cstdint>

namespace hv {

/// Shows the picture "SPLASH" of the default storage in the middle of the screen. It needs the kit's
/// application, but no window manager.
void ShowSplash();

enum class SplashWait : std::uint8_t { No, Yes };

/// Takes the picture away, if it shows; with `Yes`, after it has stayed out its time.
void CloseSplash(SplashWait wait);

}  // namespace hv
