#include "coach/window/coach_dialog.h"

#include <algorithm>

#include "core/services/error.h"
#include "platform/kit/text_control.h"
#include "texts/services.h"
#include "ui/bevel.h"

namespace hv {
namespace {

using Kind = CoachItem::Kind;

constexpr Size kUnit = kit::kDialogBaseUnits;
constexpr Size kMargin{kUnit.width * 6 / 4, kUnit.height * 6 / 8};
constexpr int kGapAboveButton = 2 * (kUnit.height * 3 / 8);
constexpr Size kSmallestButton{kUnit.width * 10, kUnit.height * 14 / 8};
constexpr Size kSmallestWindow{kUnit.height * 60 / 8, kUnit.height * 10};
constexpr int kButtonPadding = 16;
constexpr Colour kHighlight = Colour::Blue;

/// A field whose variable follows what is typed.
class TCoachField : public kit::LineEdit {
public:
    TCoachField(const Rect& bounds, std::string& value) : LineEdit(bounds), value_(value) {
        LineEdit::SetText(value);
    }

protected:
    void OnTextChanged() override { value_ = Text(); }

private:
    std::string& value_;
};

}  // namespace

TCoachDialog::TCoachDialog(const tCoachPage& page, Listener listener)
    : listener_(std::move(listener)), button_(Add<kit::PushButton>(Rect{}, "")) {
    SetStyle(kit::WindowStyle::Tool);
    button_.SetFont(kSystemFont);
    button_.SetAction([this] { listener_(CoachWindowEvent::Button); });
    ChangePage(page);

    const Rect screen = kit::ScreenArea();
    MoveTo(screen.right + 1 - kit::kFrameWidth - Width(), screen.Centre().y - Height() / 2);
}

void TCoachDialog::ChangePage(const tCoachPage& page) {
    SetTitle(MessageText(page.caption));
    SetButtonText(MessageText(Msg::ButtonCancel));
    boxText_.clear();
    highlighted_ = kNoRegion;
    LayOut(page);
    CreateControls(page.values);
    Invalidate();
}

void TCoachDialog::LayOut(const tCoachPage& page) {
    const int buttonWidth =
        std::max(kSmallestButton.width, kit::TextWidth(kSystemFont, button_.Text()) + kButtonPadding);
    page_ = TCoachFormat(page.body, buttonWidth);

    const Size text = page_.Extent();
    const int aroundText = 2 * kMargin.height + kGapAboveButton + kSmallestButton.height;
    const Size size{std::max(text.width + 2 * kMargin.width, kSmallestWindow.width),
                    std::max(text.height + aroundText, kSmallestWindow.height)};
    if (size != Bounds().Extent()) SizeTo(size.width, size.height);

    origin_ = {(size.width - text.width) / 2, kMargin.height + (size.height - aroundText - text.height) / 2};
    button_.SetBounds((size.width - buttonWidth) / 2, size.height - kMargin.height - kSmallestButton.height,
                      buttonWidth, kSmallestButton.height);
}

void TCoachDialog::CreateControls(const ControlValues& values) {
    for (kit::Control* control : std::exchange(controls_, {})) Destroy(*control);
    if (values.empty()) return;
    for (const CoachItem& item : page_.Items()) {
        if (item.kind != Kind::CheckBox && item.kind != Kind::EditField) continue;
        if (controls_.size() == values.size()) InternalError();
        controls_.push_back(&CreateControl(item, values[controls_.size()]));
        controls_.back()->SetFont(item.font);
    }
}

kit::Control& TCoachDialog::CreateControl(const CoachItem& item, const ControlValue& value) {
    if (std::holds_alternative<bool*>(value) != (item.kind == Kind::CheckBox)) InternalError();
    if (item.kind == Kind::EditField) {
        auto& field = Add<TCoachField>(item.box.Moved(origin_), *std::get<std::string*>(value));
        field.SetMaxLength(item.maxLength);
        field.SetColours(item.colour, Colour::White);
        return field;
    }
    auto& box = Add<kit::CheckBox>(item.box.Moved(origin_), item.text);
    bool* checked = std::get<bool*>(value);
    box.SetChecked(*checked);
    box.SetAction([&box, checked] { *checked = box.IsChecked(); });
    return box;
}

void TCoachDialog::SetBoxText(std::string text) {
    if (text == boxText_) return;
    boxText_ = std::move(text);
    if (const CoachItem* box = page_.TextBox()) Invalidate(box->box.Moved(origin_));
}

std::vector<std::string> TCoachDialog::BoxLines() const {
    const CoachItem* box = page_.TextBox();
    if (!box) return {};
    return TCoachFormat::WrapText(boxText_, box->font, box->box.Width() - 2 * box->margin.width);
}

void TCoachDialog::HighlightRegion(int region) {
    if (region != kNoRegion && !page_.HasRegion(region)) InternalError();
    if (std::exchange(highlighted_, region) != region) Invalidate();
}

bool TCoachDialog::OnKeyDown(const tKitEvent& event) {
    const bool enter = event.IsKeyDown(Key::Enter);
    if (!enter && !event.IsKeyDown(Key::Escape)) return false;
    const bool inField = enter && dynamic_cast<kit::LineEdit*>(CurrentChild());
    if (!event.repeat) listener_(inField ? CoachWindowEvent::EnterInField : CoachWindowEvent::Button);
    return true;
}

void TCoachDialog::Render(const Rect& area) {
    kit::Canvas& canvas = Display();
    canvas.SetClip(area);
    canvas.FillRect(area, Colour::LightGray);
    DrawBox(canvas);
    if (const CoachItem* box = page_.TextBox(); box && area == box->box.Moved(origin_)) return;

    for (const int ring : {0, 1}) DrawRing(canvas, LocalRect().Shrunk(ring), Colour::White, Colour::DarkGray);
    for (const Rect& frame : page_.Frames())
        if (!frame.IsEmpty()) DrawSunkenFrame(canvas, frame.Moved(origin_));
    for (const CoachItem& item : page_.Items())
        if (item.kind == Kind::Text) DrawText(canvas, item);
    DrawPointer(canvas);
}

void TCoachDialog::DrawText(kit::Canvas& canvas, const CoachItem& item) const {
    const Rect box = item.box.Moved(origin_);
    const bool highlighted = highlighted_ != kNoRegion && item.region == highlighted_;
    canvas.DrawText(box.TopLeft(), item.text, item.font, highlighted ? kHighlight : item.colour);
    const int y = box.top + kit::TextAscent(item.font) + 2;
    if (item.underline) canvas.DrawLine({box.left, y}, {box.right, y}, item.colour);
}

/// Dark blue alone is hard to tell from black, so an arrowhead in the margin points at the highlighted
/// region.
void TCoachDialog::DrawPointer(kit::Canvas& canvas) const {
    constexpr int kSize = 4;
    const auto first = std::ranges::find(page_.Items(), highlighted_, &CoachItem::region);
    if (highlighted_ == kNoRegion || first == page_.Items().end()) return;
    const Point tip{origin_.x + first->box.left - kSize, origin_.y + first->box.Centre().y};
    const std::array corners{tip, tip + Point{-kSize, -kSize}, tip + Point{-kSize, kSize}};
    canvas.DrawPolygon(corners, kHighlight, kHighlight);
}

void TCoachDialog::DrawBox(kit::Canvas& canvas) const {
    const CoachItem* item = page_.TextBox();
    if (!item) return;
    const Rect box = item->box.Moved(origin_);
    if (item->margin.width != 0) DrawSunkenFrame(canvas, box);

    const int lineHeight = kit::TextHeight(item->font);
    Point at = box.TopLeft() + Point{item->margin.width, item->margin.height};
    for (const std::string& line : BoxLines()) {
        if (at.y + lineHeight > box.bottom + 1 - item->margin.height) return;
        canvas.DrawText(at, line, item->font, item->colour);
        at.y += lineHeight;
    }
}

}  // namespace hv
