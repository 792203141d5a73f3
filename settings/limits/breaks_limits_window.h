#pragma once

#include "settings/limits/limits_pane.h"

namespace hv {

/// A row for each of the four break rules. The rules in use are always the first ones.
class TBreaksLimitsWindow : public TLimitsPane {
public:
    static constexpr int kHeight = 182;

    TBreaksLimitsWindow(const Rect& bounds, TLimitsEditCmd& command);

    /// Controls of a rule.
    THrsMinsControl& Spin(int rule, BreakField field) const {
        return *rows_.at(rule).spins.at(static_cast<std::size_t>(field));
    }
    TCheckButton& PaidBox(int rule) const { return *rows_.at(rule).paid; }

    void ControlCommand(int value, kit::Object* control) override;

protected:
    void Paint(const Rect& area) override;

private:
    struct Row {
        TCheckButton* used = nullptr;
        std::array<THrsMinsControl*, 4> spins{};  ///< By `BreakField`.
        TCheckButton* paid = nullptr;
    };

    void Load() final;
    bool IsChanged() const override { return Command().CompareBreaks() != 0; }
    void SetBreakCount(int count);

    std::array<Row, kMaxBreaks> rows_;
};

}  // namespace hv
