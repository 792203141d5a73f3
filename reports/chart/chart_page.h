#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/db/shift_data.h"
#include "platform/kit/colour.h"
#include "platform/kit/geometry.h"

namespace hv {

namespace print {
class Printer;
}

class TSlotCounts;
struct TFilter;

/// Draws one landscape page of a day's ShiftChart. It is laid out in units of 1/300 inch, which shrink on
/// paper that is too small.
class TChartPage {
public:
    static constexpr int kRows = 44;
    static constexpr int kSlotMinutes = 30;
    static constexpr int kSlots = kMinutesPerDay / kSlotMinutes;

    TChartPage(print::Printer& device, int day);

    /// What every page has: header, columns, hour scale and footer. It comes first, as bars cover its lines.
    void DrawForm(const TFilter& filter, int pageNumber);

    /// A person with one or more shifts that touch the day.
    void DrawRow(int row, std::span<const tShiftData> shifts);

    /// The numbers of people at work and on a break in each of the day's slots.
    void DrawTotals(const TSlotCounts& counts);

private:
    struct Style {
        int size = 0;
        bool bold = false;
        kit::Alignment alignment = kit::Alignment::Left;
        double room = 0;  ///< The width to which the text is cut, if any.
    };

    void DrawHeader(const TFilter& filter);
    void DrawCriterion(double x, double y, std::string_view label, std::string_view value, double room);
    void DrawFooter(int pageNumber);
    void DrawHourScale();
    void DrawShiftBar(double top, const tShiftData& shift);
    void DrawArrow(double x, double tip, double top);

    /// Times before or after the day lie on the chart's edges.
    double XOf(TDateTime time) const;
    int Pixels(double units) const;
    kit::Point At(double x, double y) const { return {Pixels(x), Pixels(y)}; }
    void Text(double x, double baseline, std::string_view text, const Style& style);
    void Line(double x1, double y1, double x2, double y2, double width = 1);
    void Box(double left, double top, double right, double bottom, kit::Rgb colour);

    print::Printer& device_;
    TDateTime midnight_;
    double scale_;
};

}  // namespace hv
