#pragma once

#include "ui/view.h"

namespace hv {

/// The base of the cards below a row of tabs: a light gray view with a raised edge that is open at the top.
class TTabCard : public TView {
public:
    explicit TTabCard(const Rect& bounds = {});

protected:
    void Paint(const Rect& area) override;
};

}  // namespace hv
