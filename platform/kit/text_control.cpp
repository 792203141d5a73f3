#include "platform/kit/text_control.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QValidator>
#include <limits>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"

namespace hv::kit {
namespace {

constexpr int kLastPosition = std::numeric_limits<int>::max();

bool IsControlCharacter(QChar character) {
    return character.category() == QChar::Other_Control;
}

class StorableLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*cursor*/) const override {
        std::replace_if(text.begin(), text.end(), IsControlCharacter, QChar(' '));
        return qt::IsStorable(text) ? Acceptable : Invalid;
    }
};

/// Lets in, by key, paste or input method, only what can be stored and fits.
class TextWidget : public QPlainTextEdit {
public:
    int maxLength = kLastPosition;

    int Length() const { return document()->characterCount() - 1; }

    QString Admit(const QString& text) const {
        QString admitted;
        for (const QChar c : text)
            if (c == '\n' || c == '\t' || (!IsControlCharacter(c) && qt::IsStorable(c))) admitted += c;
        const int kept = Length() - (textCursor().selectionEnd() - textCursor().selectionStart());
        return admitted.left(std::max(maxLength - kept, 0));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text() == "\r" ? "\n" : event->text();
        const bool types = typed == "\n" || (!typed.isEmpty() && !IsControlCharacter(typed[0]));
        if (types && Admit(typed) != typed) return Beep();
        QPlainTextEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        event->setCommitString(Admit(event->commitString()), event->replacementStart(),
                               event->replacementLength());
        QPlainTextEdit::inputMethodEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override {
        if (!isReadOnly()) insertPlainText(Admit(source->text()));
        ensureCursorVisible();
    }
};

QLineEdit& WidgetOf(const LineEdit& field) {
    return static_cast<QLineEdit&>(qt::WidgetOf(field));
}

TextWidget& WidgetOf(const TextEdit& field) {
    return static_cast<TextWidget&>(qt::WidgetOf(field));
}

auto ChangeReporter(const Object& field) {
    return [self = ObjectRef(&field)] {
        if (self) self->Post({.type = KEV_TEXT_CHANGED});
    };
}

}  // namespace

EventType TextControl::Event(const tKitEvent& event) {
    if (event.type != KEV_TEXT_CHANGED) return Control::Event(event);
    OnTextChanged();
    return event.type;
}

void TextControl::SelectAll() {
    SetSelection({0, kLastPosition});
}

void TextControl::SetColours(Rgb text, Rgb background) {
    QWidget& widget = qt::WidgetOf(*this);
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, qt::ToQt(text));
        palette.setColor(group, QPalette::Base, qt::ToQt(background));
    }
    widget.setPalette(palette);
}

LineEdit::LineEdit(const Rect& bounds) : TextControl(std::make_unique<Native>(new QLineEdit), bounds) {
    QLineEdit& widget = WidgetOf(*this);
    widget.setValidator(new StorableLine(&widget));
    widget.setAcceptDrops(false);
    QObject::connect(&widget, &QLineEdit::textEdited, ChangeReporter(*this));
}

std::string LineEdit::Text() const {
    return qt::FromQt(WidgetOf(*this).text());
}

void LineEdit::SetText(std::string_view text) {
    const QSignalBlocker silent(WidgetOf(*this));
    WidgetOf(*this).setText(qt::ToQt(text));
    if (!HasFocus()) WidgetOf(*this).home(false);
}

bool LineEdit::IsModified() const {
    return WidgetOf(*this).isModified();
}

void LineEdit::SetModified(bool modified) {
    WidgetOf(*this).setModified(modified);
}

TextRange LineEdit::Selection() const {
    const QLineEdit& widget = WidgetOf(*this);
    if (widget.hasSelectedText()) return {widget.selectionStart(), widget.selectionEnd()};
    return {widget.cursorPosition(), widget.cursorPosition()};
}

void LineEdit::SetSelection(TextRange range) {
    QLineEdit& widget = WidgetOf(*this);
    const auto length = static_cast<int>(widget.text().size());
    const int start = std::clamp(range.start, 0, length);
    widget.setCursorPosition(start);
    widget.setSelection(start, std::clamp(range.end, start, length) - start);
}

void LineEdit::ReplaceSelection(std::string_view text) {
    const QSignalBlocker silent(WidgetOf(*this));
    WidgetOf(*this).insert(qt::ToQt(text));
}

void LineEdit::SetMaxLength(int characters) {
    WidgetOf(*this).setMaxLength(characters);
}

void LineEdit::SetReadOnly(bool readOnly) {
    WidgetOf(*this).setReadOnly(readOnly);
}

void LineEdit::SetAlignment(Alignment alignment) {
    const Qt::Alignment across = alignment == Alignment::Left     ? Qt::AlignLeft
                                 : alignment == Alignment::Centre ? Qt::AlignHCenter
                                                                  : Qt::AlignRight;
    WidgetOf(*this).setAlignment(across | Qt::AlignVCenter);
}

void LineEdit::SetBorder(bool border) {
    // Qt's own inner margins would shift and clip the text of a field that fills a grid cell.
    const QMargins kNoPadding(-2, -1, -1, -1);
    WidgetOf(*this).setFrame(border);
    WidgetOf(*this).setTextMargins(border ? QMargins() : kNoPadding);
}

TextEdit::TextEdit(const Rect& bounds) : TextControl(std::make_unique<Native>(new TextWidget), bounds) {
    TextWidget& widget = WidgetOf(*this);
    widget.setUndoRedoEnabled(false);
    widget.document()->setModified(false);
    widget.setAcceptDrops(false);
    widget.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(&widget, &QPlainTextEdit::textChanged, ChangeReporter(*this));
}

std::string TextEdit::Text() const {
    return qt::FromQt(WidgetOf(*this).toPlainText());
}

void TextEdit::SetText(std::string_view text) {
    const QSignalBlocker silent(WidgetOf(*this));
    WidgetOf(*this).setPlainText(qt::ToQt(text));
    SetModified(false);
}

bool TextEdit::IsModified() const {
    return WidgetOf(*this).document()->isModified();
}

void TextEdit::SetModified(bool modified) {
    WidgetOf(*this).document()->setModified(modified);
}

TextRange TextEdit::Selection() const {
    const QTextCursor cursor = WidgetOf(*this).textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void TextEdit::SetSelection(TextRange range) {
    TextWidget& widget = WidgetOf(*this);
    QTextCursor cursor = widget.textCursor();
    cursor.setPosition(std::clamp(range.start, 0, widget.Length()));
    cursor.setPosition(std::clamp(range.end, cursor.position(), widget.Length()), QTextCursor::KeepAnchor);
    widget.setTextCursor(cursor);
    widget.ensureCursorVisible();
}

void TextEdit::ReplaceSelection(std::string_view text) {
    TextWidget& widget = WidgetOf(*this);
    const QSignalBlocker silent(widget);
    widget.insertPlainText(widget.Admit(qt::ToQt(text)));
    widget.ensureCursorVisible();
}

void TextEdit::SetMaxLength(int characters) {
    WidgetOf(*this).maxLength = characters;
}

void TextEdit::SetReadOnly(bool readOnly) {
    WidgetOf(*this).setReadOnly(readOnly);
}

}  // namespace hv::kit
