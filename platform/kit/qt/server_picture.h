#pragma once

class QWidget;

namespace hv::kit::qt {

/// Hands the window's look as it is now to the X server, as the background that the server itself paints
/// wherever the window comes into view. A box then shows at once when it is mapped, and stays whole when
/// it is uncovered, even while the program is busy and paints nothing. Sends only the rows that changed;
/// does nothing on other window systems.
void KeepPictureOnServer(QWidget& window);

}  // namespace hv::kit::qt
