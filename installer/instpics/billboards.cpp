/*
 * Paints six still pictures by laying simple shapes over each other, so a later call covers an
 * earlier one. Each Draw function starts with Backdrop, which repaints the whole canvas, then adds
 * a title and its own figures through the shared helpers. One table of shifts feeds the welcome,
 * scheduler, breaks and reports pictures. Positions are plain pixel numbers fitted to one another,
 * so a box, its contents and its neighbours have to be moved together.
 */
#include "installer/instpics/billboards.h"

#include <cmath>
#include <numbers>
#include <string>

namespace hv::instpics {
namespace {

using enum Ink;

constexpr int kMiddle = Canvas::kWidth / 2;
constexpr int kMottoTop = 240;

struct Shift {
    std::string_view name;
    int start;  ///< In hours from the start of the chart.
    int end;
    Ink ink;
};

// The scheduler's scale ends at hour 12, so no shift may end later. It labels an hour as hour + 8:
// Bruno's 1 to 8 reads as 9 to 16. The row pitch in four pictures is fitted to six entries.
constexpr Shift kShifts[] = {{"Amara", 0, 6, Aqua},  {"Bruno", 1, 8, Lime}, {"Chen", 2, 7, Yellow},
                             {"Dalia", 4, 11, Aqua}, {"Emil", 5, 12, Lime}, {"Farah", 7, 12, Yellow}};

void Title(Canvas& canvas, int top, std::string_view text, int scale) {
    // The black copy goes first, so the white one covers it and leaves a shadow of two pixels to
    // the right and below.
    canvas.CentredText({kMiddle + 2, top + 2}, text, Black, scale);
    canvas.CentredText({kMiddle, top}, text, White, scale);
}

void Backdrop(Canvas& canvas, Ink top, Ink bottom, std::string_view motto) {
    canvas.Fill({0, 0, Canvas::kWidth, Canvas::kHeight}, top);
    // The fade starts in plain `top` ink, so it joins the 50 plain rows above it without an edge.
    canvas.Fade({0, 50, Canvas::kWidth, kMottoTop - 50}, top, bottom);
    canvas.Fill({0, kMottoTop, Canvas::kWidth, Canvas::kHeight - kMottoTop}, Black);
    canvas.Fill({0, kMottoTop, Canvas::kWidth, 2}, Yellow);
    canvas.CentredText({kMiddle, kMottoTop + 8}, motto, Yellow, 2);
}

void Sheet(Canvas& canvas, Box box, Ink ink = White) {
    canvas.Shadow(box);
    canvas.Panel(box, ink);
}

void Window(Canvas& canvas, Box box, std::string_view caption) {
    Sheet(canvas, box);
    canvas.Panel({box.x, box.y, box.width, 17}, Silver);
    // Rows 3 to 13 of a strip whose border lies on rows 0 and 16, which leaves two silver rows
    // above and below.
    canvas.Fill({box.x + 3, box.y + 3, box.width - 6, 11}, Navy);
    canvas.Text({box.x + 8, box.y + 5}, caption, White);
}

void Bar(Canvas& canvas, Box box, Ink ink) {
    canvas.Panel(box, ink);
    // A light row inside the upper border and a dark one inside the lower make the bar look
    // raised.
    canvas.Fill({box.x + 1, box.y + 1, box.width - 2, 1}, White);
    canvas.Fill({box.x + 1, box.y + box.height - 2, box.width - 2, 1}, Gray);
}

/// A hand or a tick: the stretch `from` .. `to` of the ray that points at an hour of the dial.
void Ray(Canvas& canvas, Spot centre, double hour, int from, int to, int pen, Ink ink) {
    // An hour is 30 degrees, clockwise from the top. Sine therefore gives x, and the cosine is
    // subtracted because rows count downwards: hour 3 points straight right, hour 6 straight down.
    const double angle = hour * std::numbers::pi / 6;
    const auto along = [&](int length) {
        return Spot{centre.x + static_cast<int>(std::lround(length * std::sin(angle))),
                    centre.y - static_cast<int>(std::lround(length * std::cos(angle)))};
    };
    canvas.Stroke({along(from), along(to)}, pen, ink);
}

void Clock(Canvas& canvas, Spot centre, int radius) {
    // Five discs from the outside in; each covers all but the rim of the one before. With radius
    // 64 the yellow ring reaches from 63 down to the black edge at 58, and the white dial from 57.
    canvas.Disc({centre.x + 3, centre.y + 3}, radius, Black);
    canvas.Disc(centre, radius, Black);
    canvas.Disc(centre, radius - 1, Yellow);
    canvas.Disc(centre, radius - 6, Black);
    canvas.Disc(centre, radius - 7, White);
    for (int hour = 0; hour < 12; ++hour) Ray(canvas, centre, hour, radius - 16, radius - 12, 1, Navy);
    // The hands show about ten past ten: the long one stands on 2, the short one a little beyond
    // 10.
    Ray(canvas, centre, 10.2, 0, radius / 2, 3, Black);
    Ray(canvas, centre, 2, 0, radius * 2 / 3, 2, Black);
    // The negative start carries the hand 8 pixels past the centre on the other side. A pen radius
    // of 0 draws a line one pixel wide.
    Ray(canvas, centre, 7, -8, radius * 2 / 3, 0, Red);
    canvas.Disc(centre, 3, Red);
}

/// A portrait of 56 by 64 pixels.
void Portrait(Canvas& canvas, Spot at, Ink hair, Ink shirt) {
    const int x = at.x + 28;
    canvas.Panel({at.x, at.y, 56, 64}, Aqua);
    canvas.Stroke({{x - 12, at.y + 53}, {x + 12, at.y + 53}}, 9, shirt);
    // Squares off the lower half of the rounded shoulders. It ends on row 62, just above the
    // portrait's border on row 63.
    canvas.Fill({x - 21, at.y + 53, 43, 10}, shirt);
    canvas.Disc({x, at.y + 23}, 17, hair);
    canvas.Disc({x, at.y + 30}, 14, Black);
    canvas.Disc({x, at.y + 30}, 13, Yellow);
    // Drawn after the face, so that the hair falls over the forehead.
    canvas.Stroke({{x - 10, at.y + 18}, {x + 9, at.y + 16}}, 4, hair);
    canvas.Disc({x - 5, at.y + 29}, 1, Black);
    canvas.Disc({x + 5, at.y + 29}, 1, Black);
    canvas.Stroke({{x - 5, at.y + 35}, {x - 2, at.y + 38}, {x + 2, at.y + 38}, {x + 5, at.y + 35}}, 0, Black);
}

// `daysAtWork` holds one character for each day from Monday on, with 'x' for a day at work. It is
// indexed without a check, so it needs at least seven.
void PersonCard(Canvas& canvas, Spot at, std::string_view name, std::string_view job, Ink hair, Ink shirt,
                std::string_view daysAtWork) {
    Window(canvas, {at.x, at.y, 137, 146}, "Profile");
    Portrait(canvas, {at.x + 8, at.y + 25}, hair, shirt);
    canvas.Text({at.x + 70, at.y + 27}, name, Navy, 2);
    canvas.Text({at.x + 70, at.y + 48}, job, Black);
    for (int line = 0; line < 3; ++line)
        canvas.Fill({at.x + 70, at.y + 64 + 9 * line, 56 - 11 * line, 3}, Silver);
    canvas.Text({at.x + 8, at.y + 98}, "Typical week", Black);
    for (int day = 0; day < 7; ++day) {
        // Cells are 18 wide but 17 apart, so neighbours share one border column.
        const Box cell{at.x + 8 + 17 * day, at.y + 112, 18, 25};
        canvas.Panel(cell, daysAtWork[day] == 'x' ? Lime : Silver);
        canvas.CentredText({cell.x + 9, cell.y + 9}, std::string_view("MTWTFSS").substr(day, 1), Black);
    }
}

void Cup(Canvas& canvas, Spot centre) {
    const auto [x, y] = centre;
    for (const int steam : {x - 20, x, x + 20})
        canvas.Stroke({{steam, y - 42}, {steam - 5, y - 53}, {steam + 4, y - 67}, {steam, y - 79}}, 2,
                      Silver);
    // The whole cup is drawn in black one pixel larger, then in white. Finishing the black pass
    // first merges handle, bowl and body into one shape with a single outline; outlining each part
    // in turn would leave lines between them.
    for (const auto& [grow, ink] : {std::pair{1, Black}, std::pair{0, White}}) {
        canvas.Stroke(
            {{x + 36, y - 16}, {x + 53, y - 16}, {x + 58, y - 4}, {x + 50, y + 11}, {x + 32, y + 17}},
            4 + grow, ink);
        canvas.Stroke({{x - 16, y + 13}, {x + 16, y + 13}}, 24 + grow, ink);
        canvas.Fill(Box{x - 40, y - 32, 81, 45}.Inset(-grow), ink);
    }
    canvas.Stroke({{x - 32, y - 26}, {x + 32, y - 26}}, 3, Maroon);
    canvas.Fill({x - 40, y - 10, 81, 9}, Red);
    canvas.Stroke({{x - 52, y + 41}, {x + 52, y + 41}}, 5, Black);
    canvas.Stroke({{x - 52, y + 41}, {x + 52, y + 41}}, 4, Silver);
}

// `firstColumn` is the column of day 1, with Monday as 0. The sheet has room for five weeks, so
// `firstColumn` + `days` may be at most 35, which April reaches with 5 + 30.
void Month(Canvas& canvas, Spot at, std::string_view name, int firstColumn, int days, int firstLit,
           int lastLit) {
    Sheet(canvas, {at.x, at.y, 176, 156});
    canvas.Panel({at.x, at.y, 176, 30}, Navy);
    canvas.CentredText({at.x + 88, at.y + 9}, name, White, 2);
    for (const int ring : {at.x + 24, at.x + 152})
        canvas.Stroke({{ring, at.y - 5}, {ring, at.y + 7}}, 3, Silver);
    for (int day = 1; day <= days; ++day) {
        // Counts cells from the first Monday: in March day 6 is place 2 + 6 - 1 = 7, so row 1,
        // column 0.
        const int place = firstColumn + day - 1;
        const Box cell{at.x + 5 + place % 7 * 24, at.y + 35 + place / 7 * 24, 22, 21};
        // Columns 5 and 6 are the weekend and stay unlit even inside the lit range.
        if (day >= firstLit && day <= lastLit && place % 7 < 5)
            canvas.Panel(cell, Yellow);
        else
            canvas.Fill(cell, Silver);
        canvas.CentredText({cell.x + 11, cell.y + 7}, std::to_string(day), Black);
    }
}

void Page(Canvas& canvas, Spot at, std::string_view heading) {
    Sheet(canvas, {at.x, at.y, 128, 152});
    canvas.CentredText({at.x + 64, at.y + 10}, heading, Navy, 2);
    canvas.Fill({at.x + 10, at.y + 30, 108, 2}, Navy);
}

void Diskette(Canvas& canvas, Spot at) {
    Sheet(canvas, {at.x, at.y, 104, 106}, Blue);
    canvas.Panel({at.x + 24, at.y, 58, 36}, Silver);
    canvas.Panel({at.x + 60, at.y + 6, 13, 24}, Navy);
    canvas.Panel({at.x + 12, at.y + 46, 80, 60}, White);
    canvas.Fill({at.x + 13, at.y + 47, 78, 8}, Red);
    canvas.CentredText({at.x + 52, at.y + 60}, "Backup", Black, 2);
    canvas.Stroke({{at.x + 41, at.y + 90}, {at.x + 49, at.y + 98}, {at.x + 64, at.y + 83}}, 2, Green);
}

}  // namespace

void DrawWelcome(Canvas& canvas) {
    Backdrop(canvas, Navy, Teal, "The right people at the right time");
    Title(canvas, 22, "Halvora Deluxe", 6);
    Clock(canvas, {104, 154}, 64);
    int y = 92;
    for (const Shift& shift : kShifts) {
        // An hour is 20 pixels wide: Bruno's 1 to 8 starts at 220 and is 140 wide.
        const Box bar{200 + 20 * shift.start, y, 20 * (shift.end - shift.start), 15};
        // Shrinking the box by 2 leaves 4 pixels of shadow showing instead of 6.
        canvas.Shadow(bar.Inset(2));
        Bar(canvas, bar, shift.ink);
        canvas.Text({bar.x + 6, y + 4}, shift.name, Black);
        y += 22;
    }
}

void DrawScheduler(Canvas& canvas) {
    constexpr int kLeft = 88;
    constexpr int kHour = 28;
    Backdrop(canvas, Navy, Blue, "Drag a bar to move or stretch a shift");
    Title(canvas, 16, "The whole day at a glance", 3);
    Window(canvas, {30, 54, 412, 172}, "Scheduler");
    canvas.Panel({30, 70, 412, 16}, Silver);
    // Runs to 12 inclusive, as twelve hours need thirteen lines. They are drawn before the bars,
    // which cover them.
    for (int hour = 0; hour <= 12; ++hour) {
        canvas.CentredText({kLeft + hour * kHour, 75}, std::to_string(hour + 8), Black);
        canvas.Fill({kLeft + hour * kHour, 86, 1, 139}, Silver);
    }
    int y = 93;
    for (const Shift& shift : kShifts) {
        canvas.Text({40, y + 4}, shift.name, Black);
        // The extra pixel puts the bar's right border on the grid line of its end hour: Chen's bar
        // covers 144 to 284, and hour 7 lies at 88 + 7 * 28 = 284.
        Bar(canvas, {kLeft + shift.start * kHour, y, (shift.end - shift.start) * kHour + 1, 15}, shift.ink);
        y += 22;
    }
    // The arrow belongs to Chen's bar, the third row, which covers rows 137 to 151 and ends at
    // 284. Changing the order or hours of the shifts means moving it.
    canvas.Stroke({{290, 144}, {320, 144}}, 1, Red);
    canvas.Stroke({{313, 138}, {321, 144}, {313, 150}}, 1, Red);
}

void DrawPeople(Canvas& canvas) {
    Backdrop(canvas, Teal, Navy, "Hours, time away and notes on one card");
    Title(canvas, 16, "Know your people", 3);
    // Cards are 137 wide and 149 apart, so 6 pixels stay free beside each shadow.
    PersonCard(canvas, {18, 76}, "Amara", "Front desk", Black, Red, "xxxxx..");
    PersonCard(canvas, {167, 58}, "Bruno", "Kitchen", Maroon, Navy, ".xx.xxx");
    PersonCard(canvas, {316, 76}, "Dalia", "Sales", Red, Teal, "x.xx.x.");
}

void DrawBreaks(Canvas& canvas) {
    Backdrop(canvas, Maroon, Olive, "Everyone rests, and the floor stays covered");
    Title(canvas, 16, "Breaks that place themselves", 3);
    Cup(canvas, {82, 162});
    Window(canvas, {166, 58, 282, 164}, "Breaks");
    int row = 0;
    for (const Shift& shift : kShifts) {
        const int y = 83 + 23 * row;
        // Steps `row` on, so it must stay below the use of `row` for `y`.
        const int stagger = 9 * row++;
        canvas.Text({175, y + 4}, shift.name, Black);
        Bar(canvas, {212, y, 226, 15}, shift.ink);
        // Breaks move on by their own width from row to row, 9 for these and 18 for the blue ones,
        // so no two of the same column overlap: red starts at 236, 245, 254, blue at 282, 300,
        // 318.
        canvas.Panel({236 + stagger, y, 9, 15}, Red);
        canvas.Panel({282 + 2 * stagger, y, 18, 15}, Blue);
        canvas.Panel({366 + stagger, y, 9, 15}, Red);
    }
}

void DrawCalendar(Canvas& canvas) {
    Backdrop(canvas, Green, Teal, "Copy a good week as far ahead as you like");
    Title(canvas, 16, "Plan once, repeat all year", 3);
    Month(canvas, {24, 64}, "March", 2, 31, 6, 10);
    // April starts in column 5 because March's 2 + 31 days leave 33 % 7 = 5.
    Month(canvas, {272, 64}, "April", 5, 30, 1, 30);
    // The arrow is drawn whole in black, then thinner in yellow, for an outline without inner
    // lines.
    for (const auto& [pen, ink] : {std::pair{5, Black}, std::pair{4, Yellow}}) {
        canvas.Stroke({{217, 140}, {255, 140}}, pen, ink);
        canvas.Stroke({{241, 125}, {256, 140}, {241, 155}}, pen, ink);
    }
}

void DrawReports(Canvas& canvas) {
    // The motto spells out the number of entries in ReportId, so a new report changes it too.
    Backdrop(canvas, Purple, Navy, "Seventeen reports, and a backup in one file");
    Title(canvas, 16, "Print it, post it, keep it safe", 3);
    Page(canvas, {26, 58}, "Schedule");
    Page(canvas, {176, 72}, "Hours");
    int row = 0;
    for (const Shift& shift : kShifts) {
        const int length = shift.end - shift.start;
        canvas.Text({36, 101 + 17 * row}, shift.name, Black);
        canvas.Panel({72 + 6 * shift.start, 100 + 17 * row, 6 * length, 9}, shift.ink);
        // Columns grow upwards from row 211 at 13 pixels an hour: Bruno's 7 hours are 91 high and
        // start at row 121. More than 8 hours would run into the line under the heading.
        canvas.Panel({190 + 17 * row, 212 - 13 * length, 14, 13 * length}, shift.ink);
        ++row;
    }
    // Lies on the columns' lower borders and joins them into one base line.
    canvas.Fill({186, 211, 108, 1}, Black);
    Diskette(canvas, {336, 92});
}

}  // namespace hv::instpics
