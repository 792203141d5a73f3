/*
 * Types, pastes and clicks into the standard controls and checks what they keep, refuse and
 * report. Text is stored with one byte a character, so what comes in as Unicode is converted or
 * refused on the way. Click gives a field the focus, and the keys and pastes that follow go there.
 * Line and multi-line fields run through the same steps, as both have to follow the same rules.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>

#include "platform/kit/button.h"
#include "platform/kit/clipboard.h"
#include "platform/kit/combo_box.h"
#include "platform/kit/text_control.h"
#include "tests/support/driver/ui_fixture.h"

namespace hv::test {
namespace {

class StandardControlsTest : public UiFixture {
protected:
    TView& window = Show(Rect::At(0, 0, 300, 200));
};

TEST_F(StandardControlsTest, FieldsTakeOnlyWhatCanBeStoredAndFits) {
    const std::array<kit::TextControl*, 2> fields = {&window.Add<kit::LineEdit>(Rect::At(0, 0, 100, 20)),
                                                     &window.Add<kit::TextEdit>(Rect::At(0, 30, 100, 80))};
    for (kit::TextControl* field : fields) {
        field->SetMaxLength(6);
        field->SetText("");
        Click(*field);
        EXPECT_FALSE(field->IsModified());
        // é is stored as E9 and € as 80; Ж has no byte of its own and is left out, while the
        // letters around it stay.
        Type("é€Жx");
        EXPECT_EQ(field->Text(), "\xE9\x80x");
        EXPECT_TRUE(field->IsModified());

        kit::SetClipboardText("123456");
        // Selects the €. Replacing it leaves two characters, so four of the six pasted ones fit
        // under the limit of 6. The z that follows finds the field full.
        field->SetSelection({1, 2});
        PressKey(CharKey('V'), kit::kCtrl);
        Type("z");
        // The literal is in two pieces because \xE9 would otherwise read the digits after it as
        // part of the same number.
        EXPECT_EQ(field->Text(),
                  "\xE9"
                  "1234x");
        EXPECT_EQ(field->Selection(), (kit::TextRange{5, 5}));
    }
}

/// Puts UTF-8 text on the desktop's clipboard, also text that program text cannot hold.
void PutOnClipboard(const char* utf8) {
    QApplication::clipboard()->setText(QString::fromUtf8(utf8));
}

TEST_F(StandardControlsTest, FieldsRefuseALetterThatCannotBeStoredWithABeepAndANote) {
    const std::array<kit::TextControl*, 2> fields = {&window.Add<kit::LineEdit>(Rect::At(0, 0, 100, 20)),
                                                     &window.Add<kit::TextEdit>(Rect::At(0, 30, 100, 80))};
    auto& elsewhere = window.Add<kit::LineEdit>(Rect::At(0, 120, 100, 20));
    for (kit::TextControl* field : fields) {
        field->SetText("Anna");
        Click(*field);
        // With all the text selected, a key or paste that got through would replace "Anna", so any
        // loss shows at once.
        field->SelectAll();
        const int beeps = kit::BeepCount();
        Type("Ł");
        EXPECT_EQ(field->Text(), "Anna");
        EXPECT_FALSE(field->IsModified());
        EXPECT_EQ(kit::BeepCount(), beeps + 1) << "one beep a refused key";
        EXPECT_EQ(field->Note(), "\"Ł\" cannot be stored: only Western European letters can.");

        PutOnClipboard("Łukasz");
        // One letter that cannot be stored refuses the whole paste, not just that letter.
        PressKey(CharKey('V'), kit::kCtrl);
        EXPECT_EQ(field->Text(), "Anna") << "nothing of the paste, and nothing of the text, is lost";
        EXPECT_EQ(kit::BeepCount(), beeps + 2);
        EXPECT_THAT(field->Note(), testing::StartsWith("Nothing was pasted: \"Ł\" cannot be stored"));
        Click(elsewhere);
        EXPECT_EQ(field->Note(), "") << "the note goes with the focus";

        Click(*field);
        field->SelectAll();
        // The second spelling is an e followed by a combining accent. Both have to end up as the
        // single byte E9, without another beep or note.
        for (const char* storable : {"José", "Jose\u0301"}) {
            field->SetText("Anna");
            field->SelectAll();
            PutOnClipboard(storable);
            PressKey(CharKey('V'), kit::kCtrl);
            EXPECT_EQ(field->Text(), "Jos\xE9") << "composed as it is stored";
            EXPECT_TRUE(field->IsModified());
        }
        EXPECT_EQ(kit::BeepCount(), beeps + 2);
        EXPECT_EQ(field->Note(), "");
    }
}

TEST_F(StandardControlsTest, AComboReportsEachChoiceOfTheUserAndNoneOfTheProgram) {
    auto& combo = window.Add<kit::ComboBox>(Rect::At(0, 0, 100, 21));
    for (const int value : {10, 20, 30}) combo.AddItem(std::to_string(value), value);
    std::vector<int> chosen;
    combo.SetAction([&] { chosen.push_back(combo.ItemValue(*combo.CurrentIndex())); });
    // Set by the program, so the action must not run and 30 must not be reported.
    combo.SetCurrentIndex(2);
    combo.SetFocus();

    // Typed ahead of the list that the first key opens.
    for (const Key key : {Key::Space, Key::Up, Key::Enter, Key::Up}) send::PressKey(key);
    Settle();
    EXPECT_EQ(chosen, (std::vector{20, 10}));
}

TEST_F(StandardControlsTest, ADoubleClickIsTwoClicksOfAButtonAndSelectsAWordOfAField) {
    int clicks = 0;
    auto& button = window.Add<kit::PushButton>(Rect::At(0, 30, 80, 24), "Next");
    button.SetAction([&] { ++clicks; });
    DoubleClick(button, {5, 5});
    EXPECT_EQ(clicks, 2);

    auto& field = window.Add<kit::LineEdit>(Rect::At(0, 0, 100, 20));
    field.SetText("Mary Ann");
    // The point lies in the first word, and the selection ends before the space: characters 0 to
    // 4.
    DoubleClick(field, {10, 10});
    EXPECT_EQ(field.Selection(), (kit::TextRange{0, 4}));
}

TEST_F(StandardControlsTest, OneRadioButtonIsCheckedAndTabStopsOnlyThere) {
    auto& field = window.Add<kit::LineEdit>(Rect::At(0, 60, 100, 20));
    auto& day = window.Add<kit::RadioButton>(Rect::At(0, 0, 100, 14), "Day");
    auto& week = window.Add<kit::RadioButton>(Rect::At(0, 20, 100, 14), "Week");
    day.SetChecked(true);
    Click(week, {5, 7});
    // A second click on the checked button must not uncheck it.
    Click(week, {5, 7});
    EXPECT_TRUE(week.IsChecked() && !day.IsChecked());
    Click(field);
    // Day comes before Week in the window, yet Tab goes past it to the checked button.
    PressKey(Key::Tab);
    EXPECT_TRUE(week.HasFocus());
}

}  // namespace
}  // namespace hv::test
