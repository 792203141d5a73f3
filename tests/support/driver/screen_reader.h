#pragma once

#include <QRect>
#include <string>
#include <vector>

class QImage;
class QWidget;

// Reads what the widgets of the process show.
namespace hv::test {

/// A text on the screen.
struct ShownText {
    std::string text;
    QWidget* widget = nullptr;
    QRect box;  ///< In screen coordinates.
};

/// A label as tests name it: without "&", shortcut and outer blanks.
std::string PlainLabel(const QString& label);

/// The visible texts of a widget and all inside it, in reading order. An empty field has an empty text.
std::vector<ShownText> TextsIn(QWidget& widget);

bool OnOneRow(const ShownText& a, const ShownText& b);

/// A line for each row, with tabs between the texts.
std::string JoinRows(const std::vector<ShownText>& texts);

/// The message box or dialog that waits for an answer, or null.
QWidget* FrontBox();

/// That, else the window that gets the keys; of the frame, its active document window. May be null.
QWidget* FrontWindow();

/// The visible top-level windows, from the back to the front.
std::vector<QWidget*> TopLevelWindows();

QImage GrabScreen();

}  // namespace hv::test
