/*
 * Keeps a copy of a window's picture in a pixmap on the X server and makes it the window's
 * background. `KeepPictureOnServer` finds or creates the `ServerPicture` child of the widget,
 * grabs the widget as an image and passes it to `Take`. That sends the whole image when the size
 * is new, otherwise just the span of rows that differs from the last image sent. Windows whose
 * pixel layout differs from Qt's RGB32 get a child marked unusable and no picture.
 */
#include "platform/kit/qt/server_picture.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace hv::kit::qt {
namespace {

constexpr std::uint8_t kTrueColourDepth = 24;
constexpr std::uint8_t kAlphaDepth = 32;

// Null when there is no application object or it does not run on X11. `Free` compares against this
// to learn whether its connection still exists.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

/// Whether the visual keeps red, green and blue where a 32-bit pixel of Qt's RGB32 images has them.
bool HasOurColourOrder(const xcb_setup_t* setup, xcb_visualid_t visual) {
    // A visual id says nothing of its screen or depth, so the whole tree is searched. An id that
    // is not found counts as unsuitable.
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem > 0; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem > 0;
             xcb_depth_next(&depth))
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem > 0; xcb_visualtype_next(&type))
                if (type.data->visual_id == visual)
                    return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           type.data->red_mask == 0xff0000 && type.data->green_mask == 0x00ff00 &&
                           type.data->blue_mask == 0x0000ff;
    return false;
}

/// Whether an image of 32-bit pixels in this machine's order is what the server takes for a window of
/// `depth` and `visual`.
bool ServerTakesOurPixels(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto order =
        std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    // Pixels are sent as they lie in memory, without swapping bytes, so the server's byte order
    // must equal the machine's.
    if (setup->image_byte_order != order || (depth != kTrueColourDepth && depth != kAlphaDepth) ||
        !HasOurColourOrder(setup, visual))
        return false;
    // Depth 24 does not settle the storage: a server may pack such pixels into 24 bits. With 32
    // bits per pixel and 32-bit padding, a row takes exactly width * 4 bytes, as in an RGB32
    // image.
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem > 0; xcb_format_next(&format))
        if (format.data->depth == depth)
            return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    return false;
}

/// The server's copy of one window's picture. It lives as a child of the window's widget.
class ServerPicture : public QObject {
public:
    ServerPicture(QWidget& window, xcb_connection_t* connection, xcb_window_t id, std::uint8_t depth,
                  bool usable)
        : QObject(&window), connection_(connection), window_(id), depth_(depth), usable_(usable) {
        setObjectName(kName);
    }
    ~ServerPicture() override { Free(); }
    ServerPicture(const ServerPicture&) = delete;
    ServerPicture& operator=(const ServerPicture&) = delete;

    // The class declares no meta-object of its own, so `findChild` would accept any QObject child;
    // the name singles this one out.
    static constexpr const char* kName = "hv-server-picture";

    bool Belongs(xcb_window_t id) const { return id == window_; }
    bool Usable() const { return usable_; }

    void Take(const QImage& image) {
        // Before the first call `shown_` is a null image of size 0 x 0, so the first picture also
        // takes this branch.
        if (image.size() != shown_.size()) {
            Free();
            pixmap_ = xcb_generate_id(connection_);
            gc_ = xcb_generate_id(connection_);
            xcb_create_pixmap(connection_, depth_, pixmap_, window_, image.width(), image.height());
            xcb_create_gc(connection_, gc_, pixmap_, 0, nullptr);
            Put(image, 0, image.height());
            // The pixels go in first, as a new pixmap's contents are undefined and the server
            // could otherwise paint them.
            xcb_change_window_attributes(connection_, window_, XCB_CW_BACK_PIXMAP, &pixmap_);
        } else {
            // Equal rows are trimmed from both ends. If rows 20 and 60 of 100 differ, `first`
            // stops at 20 and `last` at 61, so 41 rows are sent, unchanged ones between them
            // included. If none differ, both end at 100 and `Put` sends nothing.
            int first = 0;
            int last = image.height();
            while (first < last && SameRow(image, first)) ++first;
            while (last > first && SameRow(image, last - 1)) --last;
            Put(image, first, last);
        }
        shown_ = image;
        // xcb buffers requests; without this they could stay in the program while it is busy.
        xcb_flush(connection_);
    }

private:
    bool SameRow(const QImage& image, int row) const {
        return std::memcmp(image.constScanLine(row), shown_.constScanLine(row), image.bytesPerLine()) == 0;
    }

    /// Sends rows [first, last) in requests that the server accepts.
    void Put(const QImage& image, int first, int last) {
        constexpr std::size_t kHeaderBytes = 64;
        // The limit counts units of 4 bytes. With 65535 units, 262076 bytes remain for pixels; an
        // image 1000 wide has rows of 4000 bytes, so 65 rows go into each request. At least one
        // row is taken, which keeps the loop in `Put` advancing.
        const std::size_t longest =
            std::size_t{xcb_get_maximum_request_length(connection_)} * 4 - kHeaderBytes;
        const int rows =
            std::max(1, static_cast<int>(longest / static_cast<std::size_t>(image.bytesPerLine())));
        for (int top = first; top < last; top += rows) {
            const int height = std::min(rows, last - top);
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_, image.width(), height, 0, top,
                          0, depth_, static_cast<std::uint32_t>(height * image.bytesPerLine()),
                          image.constScanLine(top));
        }
    }

    void Free() {
        // Qt's connection does not outlive the application.
        if (pixmap_ == XCB_NONE || Connection() != connection_) return;
        xcb_free_gc(connection_, gc_);
        // The window keeps its background; the server frees it with the window.
        xcb_free_pixmap(connection_, pixmap_);
        pixmap_ = gc_ = XCB_NONE;
        shown_ = {};
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    std::uint8_t depth_;
    // Settled once per native window, so an unsuitable one costs no further questions to the
    // server.
    bool usable_;
    xcb_pixmap_t pixmap_ = XCB_NONE;
    xcb_gcontext_t gc_ = XCB_NONE;
    QImage shown_;
};

}  // namespace

void KeepPictureOnServer(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    auto* picture = window.findChild<ServerPicture*>(ServerPicture::kName, Qt::FindDirectChildrenOnly);
    // Qt can give a widget a new native window, to which the old pixmap is not attached. The
    // exchange also nulls `picture`, so the next block builds a fresh one.
    if (picture && !picture->Belongs(id)) delete std::exchange(picture, nullptr);
    if (!picture) {
        // Each reply is a round trip to the server, is null on failure and must be released with
        // `free`. After a failure no child is made, so the next call tries again.
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
        if (geometry && attributes)
            picture =
                new ServerPicture(window, connection, id, geometry->depth,
                                  ServerTakesOurPixels(connection, geometry->depth, attributes->visual));
        std::free(geometry);
        std::free(attributes);
        if (!picture) return;
    }
    if (!picture->Usable()) return;
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture->Take(image);
}

}  // namespace hv::kit::qt
