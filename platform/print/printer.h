#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/colour.h"
#include "platform/kit/geometry.h"
#include "platform/print/font.h"
#include "platform/print/page_choice.h"

namespace hv::print {

enum class Orientation : std::uint8_t { Portrait, Landscape };

/// A printer or a PDF file, set up for one job. Everything is measured in its own pixels, from the top left
/// corner of the printable area, and drawn in black. Needs the kit's application.
///
/// A job is `StartDoc`, then `StartPage` and drawing for each page, then `EndDoc`. Until `EndDoc` nothing
/// reaches the printer or replaces the file, so destroying the object aborts the job.
class Printer {
public:
    /// As a page count: the document has not been laid out yet.
    static constexpr int kUnknownPageCount = 0;

    /// Runs the system's print dialog, which starts with the printer and paper chosen last. Null when the
    /// user cancels.
    static std::unique_ptr<Printer> Ask(Orientation orientation, int pageCount = kUnknownPageCount);
    /// A PDF file on the default paper, with no dialog.
    static std::unique_ptr<Printer> ToPdf(const std::filesystem::path& file, const PageChoice& choice = {},
                                          Orientation orientation = Orientation::Portrait);
    ~Printer();

    /// The name of the printer or file, to show to the user.
    std::string Name() const;
    /// What the caller has to do. Whatever the print system does by itself is left out.
    const PageChoice& Choice() const;
    int DotsPerInch() const;
    kit::Size PageSize() const;

    /// Selects the font for measuring and drawing.
    void SetFont(const Font& font);
    /// The height of the characters and the space that the font wants between lines.
    int LineHeight() const;
    int Descent() const;
    int TextWidth(std::string_view text) const;

    [[nodiscard]] bool StartDoc(std::string_view name);
    [[nodiscard]] bool StartPage();
    [[nodiscard]] bool EndDoc();

    /// Draws a text from a point on its baseline.
    void DrawText(kit::Point at, std::string_view text);
    void DrawLine(kit::Point from, kit::Point to, int width);
    void DrawPolyline(std::span<const kit::Point> points, int width);
    void FillRect(const kit::Rect& rect, kit::Rgb colour);

private:
    struct State;
    explicit Printer(Orientation orientation);

    std::unique_ptr<State> state_;
};

}  // namespace hv::print
