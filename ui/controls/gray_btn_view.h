#pragma once

#include "ui/view.h"

namespace hv {

/// A light gray panel for buttons.
class TGrayBtnView : public TView {
public:
    explicit TGrayBtnView(const Rect& bounds = {}) : TView(bounds) { Pen().SetPalette(PAL_PANEL); }
};

}  // namespace hv
