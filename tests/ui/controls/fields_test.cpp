/*
 * Checks text and date fields, a date label and the hours-and-minutes control with its arrows. A
 * field is bound to a variable of its owner and writes to it when the text is accepted or the
 * field is left, not while the user types. The tests of the arrows collect one step result for
 * each command, so they can tell an ordinary step from one that met a limit.
 */
#include "tests/ui/controls/owner_view.h"
#include "ui/controls/date_scroll.h"
#include "ui/controls/date_string.h"
#include "ui/controls/hrs_mins_control.h"

namespace hv::test {
namespace {

using Fields = ControlFixture;

constexpr Rect kFirst = Rect::At(10, 10, 120, 20);
constexpr Rect kSecond = Rect::At(10, 40, 120, 20);

TEST_F(Fields, TypedTextReachesTheBoundTextWhenAcceptedOrLeft) {
    // Has room for five letters and the terminator, so "abcdefg" ends up as "abcde".
    FixedText<6> shortText;
    std::string longText = "old";
    auto& first = owner.Add<TString>(kFirst, 1, shortText);
    auto& second = owner.Add<TString>(kSecond, 2, longText, 20);
    first.SetFocus();
    Type("abcdefg");
    EXPECT_EQ(shortText.View(), "");
    // The tab leaves the first field, which stores its text, and "new" then replaces the whole
    // "old" in the second.
    Type("\tnew");
    EXPECT_EQ(shortText.View(), "abcde");
    EXPECT_EQ(owner.leftFields, std::vector{1});

    EXPECT_TRUE(second.AcceptText());
    EXPECT_EQ(longText, "new");
    longText = "changed by the owner";
    // Nothing was typed since the last accept, so this does not put "new" over the owner's change.
    // ReapplyText then brings the variable's text into the field.
    second.AcceptText();
    second.ReapplyText();
    EXPECT_EQ(second.Text(), "changed by the owner");
}

TEST_F(Fields, ADateFieldReadsNormalisesOrRefusesItsText) {
    // A refused text must leave this date untouched and stay in the field as typed.
    const TDateTime before = TDateTime::FromDate(3, 5, 1998);
    const struct {
        WithYear withYear;
        const char* typed;
        bool valid;
        TDateTime date;
        const char* shown;
    } cases[] = {
        {WithYear::Yes, "12/26/2026", true, TDateTime::FromDate(12, 26, 2026), "12/26/26"},
        {WithYear::Yes, "  ", true, TDateTime::Empty(), ""},
        {WithYear::Yes, "2/30/26", false, before, "2/30/26"},
        {WithYear::No, " 02-29", true, TDateTime::FromDate(2, 29, 1980), "2/29"},
        {WithYear::No, "12/31", true, TDateTime::FromDate(12, 31, 1980), "12/31"},
        {WithYear::No, "1/1", true, TDateTime::FromDate(1, 1, 1980), "1/1"},
        {WithYear::No, "soon", false, before, "soon"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        TDateTime date = before;
        auto& field = owner.Add<TDateString>(kFirst, 0, date, row.withYear);
        field.SetFocus();
        field.SelectAll();
        Type(row.typed);
        EXPECT_EQ(field.AcceptText(), row.valid);
        EXPECT_EQ(date, row.date);
        EXPECT_EQ(field.Text(), row.shown);
        // AcceptText refuses silently. The message comes from Validate with Report::Tell, and just
        // for the rows that are not valid.
        EXPECT_TRUE(prompter.TakeTitles().empty());
        field.Validate(Report::Tell);
        EXPECT_EQ(prompter.TakeTitles().empty(), row.valid);
        // The field is bound to date, which ends with this turn of the loop, so it must go first.
        owner.Remove(field);
    }
}

TEST_F(Fields, ADateLabelHoldsItsDay) {
    auto& label = owner.Add<TDateScroll>();
    label.SetDay(TDateTime::FromDate(5, 20, 2026).Day());
    const kit::DrawnText shown = DrawnTexts(label).at(0);
    EXPECT_EQ(shown.text, "Wed, May 20, 2026");
    EXPECT_TRUE(label.LocalRect().Contains(shown.box));
}

class Spin : public ControlFixture {
protected:
    static constexpr Point kUpArrow{105, 8};
    // One pixel below kUpArrow, so the two points test the exact border between the arrows.
    static constexpr Point kDownArrow{105, 9};

    Spin() {
        owner.onCommand = [this] { results.push_back(spin.Step()); };
        // Puts the focus on the other field, so that every test starts with the arrows not yet
        // armed.
        field.SetFocus();
    }

    TString& field = owner.Add<TString>(kFirst, 0, 5);
    THrsMinsControl& spin = owner.Add<THrsMinsControl>(4010, 10, 50);
    std::vector<StepResult> results;
};

TEST_F(Spin, TheFirstClickOnlyArmsItEachTimeItGetsTheFocus) {
    spin.SetValue(55);
    for (int click = 0; click < 3; ++click) Click(spin, kUpArrow);
    // The first click gives the focus and two clicks step by five: 55, 60, 65, which is 1 hour 5
    // minutes.
    EXPECT_EQ(TextsOf(spin), (std::vector<std::string>{"1", "hrs", "5", "min"}));
    Click(field);
    Click(spin, kDownArrow);
    // Coming back from the field, the first click on the down arrow arms the control again and
    // leaves 65.
    EXPECT_EQ(spin.Value(), 65);
    Click(spin, kDownArrow);
    Click(spin, {20, 10});
    EXPECT_EQ(spin.Value(), 60);
}

TEST_F(Spin, AFirstStepIntoALimitStopsThereAndShowsIt) {
    spin.SetLimits(0, 62);
    spin.SetValue(55);
    spin.SetFocus();
    PressKey(Key::Space);
    send::KeyDown(Key::Up);
    send::KeyDown(Key::Up, {}, true);
    RunFor(300);
    // From 55 a full step leads to 60, and the next is cut short at 62 instead of 65. Up is never
    // released, so the wait shows that nothing more is sent.
    EXPECT_EQ(results, (std::vector{StepResult::Stepped, StepResult::AtMaximum}));
    EXPECT_EQ(TextsOf(spin), (std::vector<std::string>{"1", "hrs", "2", "min"}));
}

TEST_F(Spin, AHeldArrowStopsOnTheThirdStepAtTheLimit) {
    spin.SetValue(10);
    Click(spin);
    send::Press(spin, kDownArrow);
    // Without the check of results this could end at once, as the control is not repeating before
    // it has handled the press.
    ASSERT_TRUE(RunUntil([&] { return !results.empty() && !spin.IsRepeating(); }));
    send::Release(spin, kDownArrow);
    Settle();
    // Two steps lead from 10 to 0 and three more are made at the limit.
    EXPECT_EQ(results.size(), 5u);
    EXPECT_EQ(results.back(), StepResult::AtMinimum);
    EXPECT_EQ(spin.Value(), 0);
}

TEST_F(Spin, LosingTheFocusEndsARepeat) {
    spin.SetFocus();
    send::KeyDown(Key::Up);
    ASSERT_TRUE(RunUntil([&] { return spin.Value() >= 10; }));
    // No key up is sent, so the loss of the focus is what has to stop the repeat.
    field.SetFocus();
    const int reached = spin.Value();
    RunFor(300);
    EXPECT_EQ(spin.Value(), reached);
}

}  // namespace
}  // namespace hv::test
