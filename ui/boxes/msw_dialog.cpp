/*
 * Builds a message box from its contents, runs it until a button is pressed and hands back what
 * was entered. The constructor lays the body out once to measure it and again in its final place,
 * from which the controls and the drawn text come. Run turns the loop until Press has noted a
 * button, then copies the edit fields into the caller's variables; check boxes store their state
 * at each change. Controls and values belong together by order alone, as do the buttons of the
 * window and those of the contents.
 */
#include "ui/boxes/msw_dialog.h"

#include <algorithm>

#include "core/services/error.h"
#include "core/services/messages.h"
#include "platform/kit/box_loop.h"
#include "platform/kit/text_control.h"
#include "platform/kit/window_manager.h"
#include "ui/bevel.h"
#include "ui/controls/control_support.h"

namespace hv {
namespace {

constexpr Size kBase = kit::kDialogBaseUnits;
// Margins and sizes are in dialog units, a quarter of the base width and an eighth of the base
// height. With a base of 8 by 16, 6 units across are 12 pixels and 14 units down are 28.
constexpr int kSideGap = kBase.width * 6 / 4;
constexpr int kTopMargin = kBase.height * 6 / 8;
constexpr int kSmallGap = kBase.height * 3 / 8;
constexpr int kMinButtonWidth = kBase.width * 40 / 4;
constexpr int kButtonHeight = kBase.height * 14 / 8;
constexpr int kMinHeight = kBase.height * 80 / 8;
constexpr int kMinWidth = kBase.height * 120 / 8;
constexpr int kCaptionPadding = 16;
// The program's own texts fit a box this wide; a long path inserted into one goes on in further lines.
constexpr int kWidestBox = 640;
constexpr int kWidestBody = kWidestBox - 2 * kSideGap;

// The list is const but holds pointers, so the caller's variable can still be written. A missing
// value or one of another type is an internal error.
template <typename Value>
Value& ValueAt(const ControlValues& values, std::size_t index) {
    Value* const* value = index < values.size() ? std::get_if<Value*>(&values[index]) : nullptr;
    if (!value) InternalError();
    return **value;
}

}  // namespace

// A negative title number stands for no title. `title_` and `body_` are made from `contents_`,
// which therefore has to be declared before them.
TMSWDialog::TMSWDialog(MessageBox contents)
    : contents_(std::move(contents)),
      title_(contents_.title.number < 0 ? "" : MessageText(contents_.title)),
      body_(contents_.body, {}, 0, kWidestBody) {
    // With both origins at 0 this layout serves for measuring only; it is replaced below.
    const Size body = body_.Extent();
    const int count = static_cast<int>(contents_.buttons.size());
    const int bodyTop = kTopMargin + (title_.empty() ? 0 : kit::TextHeight(kSystemFont) + kSmallGap);
    const int belowBody = 2 * kSmallGap + kButtonHeight + kTopMargin;
    const int widest = std::max(
        {kit::TextWidth(kSystemFont, title_), body.width, count * (ButtonWidth() + kSideGap) - kSideGap});

    // A text that is larger than the screen is cut off, so that the buttons can still be reached.
    const Size screen = kit::ScreenArea().Extent();
    // The screen limit is applied last and so overrides the minimum size.
    SizeTo(std::min(std::max(widest + 2 * kSideGap, kMinWidth), screen.width),
           std::min(std::max(bodyTop + body.height + belowBody, kMinHeight), screen.height));
    SetStyle(kit::WindowStyle::Bare);
    SetTitle(title_);
    // Needs the final size, as do the layouts and the buttons that follow.
    CentreOnScreen();

    // Controls are taller than a line of text, so they start a little above it.
    const Point origin{std::max((Width() - body.width) / 2, kSideGap),
                       bodyTop + std::max((Height() - bodyTop - belowBody - body.height) / 2, 0)};
    CreateControls(TFormatString(contents_.body, origin, Width() / 2, kWidestBody));
    // The same text and wrap width as for the controls, so both layouts break alike and differ
    // just by the small gap downwards. Controls are taken from the first one, runs from this one.
    body_ = TFormatString(contents_.body, origin + Point{0, kSmallGap}, Width() / 2, kWidestBody);
    CreateButtons();
}

// One width for all buttons, wide enough for the longest caption.
int TMSWDialog::ButtonWidth() const {
    int width = kMinButtonWidth;
    for (const MessageButton& button : contents_.buttons)
        width = std::max(width, kit::TextWidth(kSystemFont, MessageText(button.caption)) + kCaptionPadding);
    return width;
}

void TMSWDialog::CreateControls(const TFormatString& layout) {
    for (const FormatItem& item : layout.Items()) {
        if (item.kind == FormatItem::Kind::EditField) {
            auto& field = Add<kit::LineEdit>(item.box);
            field.SetFont(item.style.TextFont());
            field.SetColours(item.style.colour, Colour::White);
            field.SetMaxLength(item.maxLength);
            // The number of controls so far is the index of the next value. Edit fields and check
            // boxes share one count, so field, box, field use the values 0, 1 and 2.
            field.SetText(ValueAt<std::string>(contents_.values, controls_.size()));
            controls_.push_back(&field);
        } else if (item.kind == FormatItem::Kind::CheckBox) {
            bool& value = ValueAt<bool>(contents_.values, controls_.size());
            auto& check = Add<kit::CheckBox>(item.box, item.text);
            check.SetFont(FormatStyle().TextFont());
            check.SetChecked(value);
            // The action keeps a reference to the caller's variable, which must live as long as
            // the box can be clicked.
            check.SetAction([&value, &check] { value = check.IsChecked(); });
            controls_.push_back(&check);
        }
    }
}

void TMSWDialog::CreateButtons() {
    const int count = static_cast<int>(contents_.buttons.size());
    const int width = ButtonWidth();
    // The gaps at both ends equal those between the buttons. At a width of 400, three buttons of
    // 80 leave 160 for four gaps of 40 and start at 40, 160 and 280.
    const int gap = (Width() - count * width) / (count + 1);
    for (int index = 0; index < count; ++index) {
        const Rect bounds = Rect::At(gap + index * (width + gap), Height() - kTopMargin - kButtonHeight,
                                     width, kButtonHeight);
        auto& button = Add<kit::PushButton>(bounds, MessageText(contents_.buttons[index].caption));
        button.SetFont(kSystemFont);
        button.SetDefault(index == contents_.defaultButton);
        button.SetAction([this, index] { Press(index); });
        buttons_.push_back(&button);
    }
}

int TMSWDialog::Run() {
    kit::BoxLoop loop(*this);
    while (!pressed_) loop.Turn();
    // Happens whichever button was pressed, so the caller's texts change after a cancel too and
    // the result must tell the cases apart.
    ReadControls();
    return contents_.buttons.at(*pressed_).result;
}

// Gives the first box in the window manager's list, or null when there is no manager or no box.
TMSWDialog* TMSWDialog::Current() {
    const kit::WindowManager* manager = kit::WindowManager::Instance();
    if (!manager) return nullptr;
    for (kit::Window* window : manager->Windows()) {
        if (auto* box = dynamic_cast<TMSWDialog*>(window)) return box;
    }
    return nullptr;
}

void TMSWDialog::ReadControls() const {
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        // Check boxes are passed over, because their action has already stored the state.
        if (const auto* field = dynamic_cast<kit::LineEdit*>(controls_[index]))
            ValueAt<std::string>(contents_.values, index) = field->Text();
    }
}

void TMSWDialog::Press(int index) {
    // A key without a matching button leaves `pressed_` empty, and the box stays open.
    if (index != MessageBox::kNoButton) pressed_ = index;
}

// The focus goes to the first edit field, with its text selected so that typing replaces it;
// failing that to the default button, then to the cancel button.
void TMSWDialog::OnActivate() {
    for (kit::Control* control : controls_) {
        if (auto* field = dynamic_cast<kit::LineEdit*>(control)) {
            field->SetFocus();
            field->SelectAll();
            return;
        }
    }
    for (const int index : {contents_.defaultButton, contents_.cancelButton}) {
        if (index != MessageBox::kNoButton) return buttons_.at(index)->SetFocus();
    }
    TakeFocus();  // On a button, the focus would let Enter answer a question that has no default.
}

bool TMSWDialog::OnKeyDown(const tKitEvent& event) {
    const bool enter = event.IsKeyDown(Key::Enter);
    if (!enter && !event.IsKeyDown(Key::Escape)) return false;
    // A repeated key is used up without an answer, so that Enter still held from before the box
    // opened does not press a button.
    if (!event.repeat) Press(enter ? contents_.defaultButton : contents_.cancelButton);
    return true;
}

bool TMSWDialog::OnMoveKey(const tKitEvent& event) {
    kit::Object* focus = CurrentChild();
    // The focus moves among controls of its own type. In an edit field the result is false, which
    // leaves the key unhandled here.
    if (dynamic_cast<kit::PushButton*>(focus)) return MoveFocusAmong<kit::PushButton>(*focus, event.key);
    return dynamic_cast<kit::CheckBox*>(focus) && MoveFocusAmong<kit::CheckBox>(*focus, event.key);
}

void TMSWDialog::OnCloseRequest() {
    // Without a button there is no result for Run to return, so a request to close does not end
    // the box.
    kit::Beep();
}

void TMSWDialog::Render(const Rect&) {
    kit::Canvas& canvas = Display();
    const Rect all = LocalRect();
    canvas.FillRect(all, Colour::LightGray);
    canvas.FrameRect(all, Colour::Black);
    Draw3DBevel(canvas, all.Shrunk(1), Relief::Raised);
    canvas.DrawText({(Width() - kit::TextWidth(kSystemFont, title_)) / 2, kTopMargin}, title_, kSystemFont,
                    Colour::Black);
    for (const FormatItem& item : body_.Items()) {
        // Edit fields and check boxes exist as controls of their own; reserved rectangles and bars
        // are not drawn here.
        if (item.kind == FormatItem::Kind::Run) DrawStyled(item.box, item.text, item.style);
    }
}

void TMSWDialog::DrawStyled(const Rect& box, std::string_view text, const FormatStyle& style) {
    // Text wider than its box leaves no spare room and starts at the left edge.
    const int spare = std::max(box.Width() - kit::TextWidth(style.TextFont(), text), 0);
    int x = box.left;
    if (style.alignment == Alignment::Centre) x += spare / 2;
    if (style.alignment == Alignment::Right) x += spare;

    kit::Canvas& canvas = Display();
    // One pixel more on each side lets the underline below the box show. The second area keeps
    // long text off the border, which is 1 pixel of frame and 4 of bevel.
    canvas.SetClip(box.Shrunk(-1).Intersected(LocalRect().Shrunk(1 + kBevelWidth)));
    canvas.DrawText({x, box.top}, text, style.TextFont(), style.colour);
    if (style.underline)
        canvas.DrawLine({box.left, box.bottom + 1}, {box.right, box.bottom + 1}, style.colour);
    // Otherwise the clip would go on limiting whatever is drawn next.
    canvas.SetClip(std::nullopt);
}

}  // namespace hv
