#include "platform/kit/text_control.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/loop.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/window_manager.h"
#include "platform/os/encoding.h"

namespace hv::kit {
namespace {

constexpr int kLastPosition = std::numeric_limits<int>::max();
constexpr int kNoteMilliseconds = 6000;
/// Stands for the refused character in the note that the program gives; the note shows the character there.
constexpr char kLetterMark = '\x1A';

/// How text came into a field.
enum class Intake : std::uint8_t { Typed, Pasted };

bool IsControlCharacter(QChar character) {
    return character.category() == QChar::Other_Control;
}

/// A text with its accents composed with their letters, as program text holds them.
QString Composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

/// The first character, other than a control character, that program text cannot hold.
std::optional<char32_t> FirstUnstorable(const QString& text) {
    for (const char32_t character : text.toUcs4())
        if (QChar::category(character) != QChar::Other_Control && !os::FromUnicode(character))
            return character;
    return std::nullopt;
}

/// The character itself, or its number when it cannot be seen by itself.
QString Named(char32_t character) {
    const bool visible = QChar::isPrint(character) && !QChar::isMark(character) && !QChar::isSpace(character);
    if (visible) return QString::fromUcs4(&character, 1);
    return QString("U+%1").arg(static_cast<unsigned>(character), 4, 16, QChar('0')).toUpper();
}

/// The note beside a field. It shows for a while, or until the field loses the focus or goes.
class FieldNote : public QLabel {
public:
    /// It belongs to the field's top-level window, with which it goes.
    explicit FieldNote(QWidget& field)
        : QLabel(field.window(), Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(2);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    }

    void Show(QWidget& field, const QString& text) {
        if (field_ != &field) {
            if (field_) field_->removeEventFilter(this);
            field_ = &field;
            field.installEventFilter(this);
            connect(&field, &QObject::destroyed, this, &QWidget::hide, Qt::UniqueConnection);
        }
        setFont(field.font());
        setText(text);
        adjustSize();
        move(PlaceBeside(field));
        show();
        raise();
        timer_.start(kNoteMilliseconds);
    }

    bool ShowsAt(const QWidget& field) const { return isVisible() && field_ == &field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool gone = event->type() == QEvent::FocusOut || event->type() == QEvent::Hide;
        if (watched == field_ && gone) hide();
        return false;
    }

private:
    /// Under the field, or over it where the screen ends.
    QPoint PlaceBeside(const QWidget& field) const {
        const QRect screen = field.screen()->availableGeometry();
        QPoint corner = field.mapToGlobal(QPoint(0, field.height() + 1));
        if (corner.y() + height() > screen.bottom()) corner.ry() -= field.height() + height() + 2;
        corner.setX(
            std::clamp(corner.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - width())));
        return corner;
    }

    QPointer<QWidget> field_;
    QTimer timer_;
};

QPointer<FieldNote> note;

void ShowNote(QWidget& field, const QString& text) {
    if (note && note->parentWidget() != field.window()) delete note;
    if (!note) note = new FieldNote(field);
    note->Show(field, text);
}

/// Beeps, and says at the field why it refuses the character.
void Refuse(QWidget& field, char32_t character, Intake intake) {
    Beep();
    const WindowManager* manager = WindowManager::Instance();
    const std::string text =
        manager ? manager->RefusedCharacterNote(std::string(1, kLetterMark), intake == Intake::Pasted) : "";
    if (text.empty()) return;
    ShowNote(field, qt::ToQt(text).replace(QChar(kLetterMark), Named(character)));
}

/// Whether a field takes what the user typed or pasted. When it does not, it has said why.
bool Admits(QWidget& field, const QString& text, Intake intake) {
    const std::optional<char32_t> refused = FirstUnstorable(text);
    if (refused) Refuse(field, *refused, intake);
    return !refused;
}

/// A field of one line that knows whether it is being typed into. Anything else that puts text in, as its
/// menu does, pastes.
class LineWidget : public QLineEdit {
public:
    Intake intake = Intake::Pasted;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Taking(event->matches(QKeySequence::Paste) ? Intake::Pasted : Intake::Typed,
               [&] { QLineEdit::keyPressEvent(event); });
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        Taking(Intake::Typed, [&] { QLineEdit::inputMethodEvent(event); });
    }

private:
    template <typename Code>
    void Taking(Intake how, const Code& code) {
        intake = how;
        code();
        intake = Intake::Pasted;
    }
};

/// Lets in only what can be stored, with control characters as blanks.
class StorableLine : public QValidator {
public:
    explicit StorableLine(LineWidget& field) : QValidator(&field), field_(field) {}

    State validate(QString& text, int& cursor) const override {
        std::replace_if(text.begin(), text.end(), IsControlCharacter, QChar(' '));
        if (const QString composed = Composed(text); composed != text) {
            cursor = static_cast<int>(Composed(text.left(cursor)).size());
            text = composed;
        }
        return Admits(field_, text, field_.intake) ? Acceptable : Invalid;
    }

private:
    LineWidget& field_;
};

/// Lets in, by key, paste or input method, only what can be stored and fits.
class TextWidget : public QPlainTextEdit {
public:
    int maxLength = kLastPosition;

    int Length() const { return document()->characterCount() - 1; }

    /// As much of a text as there is room for, without control characters other than line ends and tabs.
    QString Fit(const QString& text) const {
        QString fitting;
        for (const QChar c : text)
            if (c == '\n' || c == '\t' || !IsControlCharacter(c)) fitting += c;
        const int kept = Length() - (textCursor().selectionEnd() - textCursor().selectionStart());
        return fitting.left(std::max(maxLength - kept, 0));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text() == "\r" ? "\n" : event->text();
        const bool types = typed == "\n" || (!typed.isEmpty() && !IsControlCharacter(typed[0]));
        if (types && !isReadOnly() && !Admits(*this, typed, Intake::Typed)) return;
        if (types && Fit(typed) != typed) return Beep();
        QPlainTextEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        const QString committed = Composed(event->commitString());
        event->setCommitString(Admits(*this, committed, Intake::Typed) ? Fit(committed) : QString(),
                               event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override {
        const QString text = Composed(source->text());
        if (!isReadOnly() && Admits(*this, text, Intake::Pasted)) insertPlainText(Fit(text));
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

void TextControl::Type(const tKitEvent& key) {
    if (!qt::ForwardKey(key, *this) && key.character) ReplaceSelection(std::string(1, key.character));
}

bool TextControl::RefusesClipboardText() {
    return !Admits(qt::WidgetOf(*this), Composed(QApplication::clipboard()->text()), Intake::Pasted);
}

std::string TextControl::Note() const {
    return note && note->ShowsAt(qt::WidgetOf(*this)) ? note->text().toStdString() : "";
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

LineEdit::LineEdit(const Rect& bounds) : TextControl(std::make_unique<Native>(new LineWidget), bounds) {
    auto& widget = static_cast<LineWidget&>(WidgetOf(*this));
    widget.setValidator(new StorableLine(widget));
    widget.setAcceptDrops(false);
    QObject::connect(&widget, &QLineEdit::textEdited, ChangeReporter(*this));
    // Qt takes a text that the validator has changed, with its accents composed or its tabs made blanks, for
    // one set afresh, which would be dropped as unchanged.
    QObject::connect(&widget, &QLineEdit::textEdited, &widget, [&widget] { widget.setModified(true); });
}

EventType LineEdit::Event(const tKitEvent& event) {
    if (event.type != WM_LBUTTONDOWN || !std::exchange(keepsSelection_, false))
        return TextControl::Event(event);
    const QLineEdit& widget = WidgetOf(*this);
    const bool wholeSelected = widget.selectedText() == widget.text() && !widget.text().isEmpty();
    if (!wholeSelected || widget.isModified() || event.modifiers.Any()) return TextControl::Event(event);
    // Qt sees neither the press nor the rest of the gesture, which would place the caret or drag a selection.
    qt::DropPress();
    return event.type;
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
    widget.insertPlainText(widget.Fit(qt::ToQt(text)));
    widget.ensureCursorVisible();
}

void TextEdit::SetMaxLength(int characters) {
    WidgetOf(*this).maxLength = characters;
}

void TextEdit::SetReadOnly(bool readOnly) {
    WidgetOf(*this).setReadOnly(readOnly);
}

}  // namespace hv::kit
