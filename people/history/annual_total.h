#pragma once

#include "ui/view.h"

namespace hv {

class THistoryEditCmd;

/// Shows how many days of the command's current code the person has in one year.
class TAnnualTotal : public TView {
public:
    /// The name of the code stands in the first `nameWidth` pixels. The command must outlive the view.
    TAnnualTotal(const Rect& bounds, int nameWidth, const THistoryEditCmd& command, int year);

    void SetYear(int year);
    double Compute() const;

    void Notify(const ChangeNote& note) override;

protected:
    void Paint(const Rect& area) override;

private:
    const THistoryEditCmd& command_;
    int nameWidth_;
    int year_;
};

}  // namespace hv
