#pragma once

#include <QImage>
#include <QPainter>

#include "platform/kit/canvas.h"

namespace hv::kit {

/// The Qt side of a canvas. The painter stays open on the image, as opening one costs more than most drawing.
struct Canvas::Surface {
    QImage image;
    QPainter painter;
    Size size;
    std::optional<Rect> clip;
    Rect painterClip;  ///< What the painter was last told.
    Rect changed;
    std::vector<DrawnText> texts;

    /// Notes that an area is about to be drawn on and readies the painter. False when nothing of it can show.
    bool Prepare(const Rect& area, Ink ink);
    Rect Visible(const Rect& area) const;
    void ForgetTextsIn(const Rect& area);
};

}  // namespace hv::kit
