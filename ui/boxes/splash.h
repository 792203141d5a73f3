#pragma once

namespace hv {

/// Shows the picture "SPLASH" of the default storage in the middle of the screen. It needs the kit's
/// application, but no window manager.
void ShowSplash();

/// Takes the picture away, if it shows. While events are waiting, it first stays out its time.
void CloseSplash();

}  // namespace hv
