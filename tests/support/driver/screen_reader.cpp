/*
 * Reads texts and pictures straight from the live widgets of the process. TextsIn lets Collect
 * walk the widget tree for raw texts with their boxes, then puts these in reading order and drops
 * doubles; JoinRows relies on that order to tell where a line ends. FrontBox, FrontWindow and
 * TopLevelWindows find the widgets to look at, and ask the program's own dialogs and window
 * manager before Qt. GrabScreen paints the windows in the order that TopLevelWindows gives.
 */
#include "tests/support/driver/screen_reader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "core/services/text_utils.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window_manager.h"
#include "ui/boxes/msw_dialog.h"

namespace hv::test {
namespace {

using kit::qt::FromQt;

/// The text of a standard control.
std::optional<std::string> ControlText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        // A button without text goes by the name of its kit object, if it has one.
        const kit::Object* object = kit::qt::ObjectOf(button);
        return button->text().isEmpty() && object ? object->Name() : PlainLabel(button->text());
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) return FromQt(field->text());
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return FromQt(list->currentText());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return PlainLabel(label->text());
    if (const auto* page = qobject_cast<const QTextEdit*>(&widget)) return FromQt(page->toPlainText());
    if (const auto* page = qobject_cast<const QPlainTextEdit*>(&widget)) return FromQt(page->toPlainText());
    return std::nullopt;
}

// `clip` is a copy that shrinks at each level: a child shows only what all its parents let
// through, and its siblings are not affected.
void Collect(QWidget& widget, QRect clip, std::vector<ShownText>& texts) {
    const QPoint origin = widget.mapToGlobal(QPoint());
    clip &= QRect(origin, widget.size());
    const auto add = [&](std::string_view text, const QRect& box) {
        const QRect shown = box.translated(origin) & clip;
        if (!shown.isEmpty()) texts.push_back({std::string(Trimmed(text)), &widget, shown});
    };
    // A standard control ends the walk here. Its inner widgets, such as the edit field of a combo
    // box, would give the same text again.
    if (const auto text = ControlText(widget)) return add(*text, widget.rect());

    if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        for (int row = 0; row < list->count(); ++row)
            add(FromQt(list->item(row)->text()), list->visualItemRect(list->item(row)));
    }
    auto* window = dynamic_cast<kit::Window*>(kit::qt::ObjectOf(&widget));
    // Drawn texts are added only at the widget that WidgetOf names, so they are not repeated if
    // ObjectOf finds the same window through another widget.
    if (window && &kit::qt::WidgetOf(*window) == &widget) {
        for (const kit::DrawnText& drawn : window->Display().Texts())
            if (!IsBlankText(drawn.text)) add(drawn.text, kit::qt::ToQt(drawn.box));
    }
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow()) Collect(*child, clip, texts);
}

}  // namespace

std::string PlainLabel(const QString& label) {
    QString text = label.section('\t', 0, 0);
    // The search goes on after the character behind each removed "&", so a doubled one leaves one:
    // "&Save && Close" becomes "Save & Close".
    for (qsizetype at = 0; (at = text.indexOf('&', at)) >= 0; ++at) text.remove(at, 1);
    return FromQt(text.trimmed());
}

std::vector<ShownText> TextsIn(QWidget& widget) {
    std::vector<ShownText> texts;
    Collect(widget, QRect(widget.mapToGlobal(QPoint()), widget.size()), texts);

    // Rows are cut by the distance from their first, highest text, not from the previous one.
    // Centres at 100, 104 and 108 give a row of two and a new row at 108.
    std::ranges::stable_sort(texts, {}, [](const ShownText& text) { return text.box.center().y(); });
    for (auto row = texts.begin(); row != texts.end();) {
        const auto next =
            std::find_if(row, texts.end(), [&](const ShownText& text) { return !OnOneRow(*row, text); });
        std::ranges::stable_sort(row, next, {}, [](const ShownText& text) { return text.box.left(); });
        row = next;
    }
    // Bold text may be drawn twice, a pixel apart.
    const auto twins = std::ranges::unique(texts, [](const ShownText& a, const ShownText& b) {
        // Only neighbours are compared, so this must follow the sorting.
        return a.text == b.text && (a.box.center() - b.box.center()).manhattanLength() <= 2;
    });
    texts.erase(twins.begin(), twins.end());
    return texts;
}

bool OnOneRow(const ShownText& a, const ShownText& b) {
    constexpr int kTolerance = 5;
    return std::abs(a.box.center().y() - b.box.center().y()) <= kTolerance;
}

std::string JoinRows(const std::vector<ShownText>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // An empty text still gets its separator, so an empty field between "A" and "B" gives two
        // tabs.
        if (i > 0) joined += OnOneRow(texts[i - 1], texts[i]) ? '\t' : '\n';
        joined += texts[i].text;
    }
    return joined;
}

QWidget* FrontBox() {
    if (const TMSWDialog* box = TMSWDialog::Current()) return &kit::qt::OuterWidgetOf(*box);
    return QApplication::activeModalWidget();
}

QWidget* FrontWindow() {
    if (QWidget* box = FrontBox()) return box;
    QWidget* active = QApplication::activeWindow();
    // An active window without a kit object is unknown to the window manager, so it is answered
    // here.
    if (active && !kit::qt::ObjectOf(active)) return active;

    const kit::WindowManager* manager = kit::WindowManager::Instance();
    kit::Window* top = manager ? manager->KeyboardWindow() : nullptr;
    if (!top) return nullptr;
    return &kit::qt::OuterWidgetOf(top->InputWindow() ? *top->InputWindow() : *top);
}

std::vector<QWidget*> TopLevelWindows() {
    std::vector<QWidget*> windows;
    // Inserting at the beginning turns the manager's order round; windows it does not know are
    // then put at the end, in front.
    if (const kit::WindowManager* manager = kit::WindowManager::Instance())
        for (const kit::Window* window : manager->Windows())
            windows.insert(windows.begin(), &kit::qt::OuterWidgetOf(*window));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && std::ranges::count(windows, widget) == 0) windows.push_back(widget);
    return windows;
}

QImage GrabScreen() {
    const std::vector<QWidget*> windows = TopLevelWindows();
    QRect all;
    for (const QWidget* window : windows) all |= window->geometry();

    QImage image(all.size(), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QPainter painter(&image);
    // Later windows cover earlier ones. Positions count from the corner of the common rectangle,
    // so windows at x 10 and 50 are painted at 0 and 40.
    for (QWidget* window : windows)
        painter.drawPixmap(window->geometry().topLeft() - all.topLeft(), window->grab());
    return image;
}

}  // namespace hv::test
