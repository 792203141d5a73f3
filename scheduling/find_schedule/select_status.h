#pragma once

#include "ui/view.h"

namespace hv {

class TFindSchedCmd;

/// Shows the first and the last chosen day, and the number and the hours of the matching shifts on the chosen
/// days. It counts them whenever it is painted.
class TSelectStatus : public TView {
public:
    static constexpr int kHeight = 62;

    explicit TSelectStatus(const TFindSchedCmd& command);

    void Notify(const ChangeNote& note) override;

protected:
    void Paint(const Rect& area) override;

private:
    const TFindSchedCmd& command_;
};

}  // namespace hv
