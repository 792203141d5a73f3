/*
 * Parses each input as a date, as a month and day and as a time, and shows an accepted value as
 * text that must parse back to the same value. A refused text must leave the value as it was and
 * bring up exactly one box. An input that also parses as a TypedTime is set as either end of a
 * span, with days counted by the start and by the end.
 */
#include "core/db/time_entry.h"
#include "core/services/config.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/database_fixture.h"

namespace hv::test {
namespace {

/// What is typed into date and time fields. A text is refused with a message, or it gives a value that can be
/// typed again as it is shown.
class DatesAndTimesTarget : public FuzzTarget, CoreEnvironment {
public:
    // The literals with a hex escape are split because the escape would otherwise take in the
    // digits that follow it.
    std::vector<std::string> Seeds() override {
        return {"3/5/98",
                " 12 - 31 - 2050",
                "2/29/00",
                "1/2",
                "9",
                "930",
                "9:30 pm",
                "12a",
                "23\xBB"
                "59",
                "1\xAB"
                "05P"};
    }

    bool Run(std::string_view input) override {
        // The clock setting comes from the input's length, so an input replays the same way: "930"
        // has three bytes and runs with clock24 off.
        Config().prefs.clock24 = input.size() % 2 == 0;
        bool taken = false;
        // The compound assignment does not short-circuit, so the later formats are tried even
        // after one has taken the text.
        for (const DateTimeFormat format : {DTF_DATE, DTF_MONTH_DAY, DTF_TIME24})
            taken |= Parse(format, input);
        if (const auto typed = TypedTime::Parse(input)) SetSpanEnds(*typed);
        return taken;
    }

private:
    bool Parse(DateTimeFormat format, std::string_view text) {
        constexpr TDateTime kBefore = At(kMonday, 0);
        prompter.boxes.clear();
        TDateTime value = kBefore;
        const bool taken = value.Parse(format, text, Report::Tell);
        EXPECT_EQ(prompter.boxes.size(), taken ? 0U : 1U);
        if (!taken) {
            EXPECT_EQ(value, kBefore);
            return false;
        }

        TDateTime again = kBefore;
        const std::string shown = format == DTF_TIME24 ? TimeText(value, 0) : value.Format(format);
        EXPECT_TRUE(again.Parse(format, shown, Report::Tell) && again == value) << shown;
        return true;
    }

    static void SetSpanEnds(const TypedTime& typed) {
        for (const bool byEndDay : {false, true}) {
            Config().prefs.countByEndDay = byEndDay;
            for (const SpanEnd which : {SpanEnd::Start, SpanEnd::End}) {
                TDateTime start = At(kMonday, 9);
                TDateTime end = At(kMonday, 17);
                typed.SetSpanEnd(which, start, end, kMonday);
                EXPECT_TRUE(start < end && end <= start.PlusDays(1));
                EXPECT_EQ((byEndDay ? end : start).Day(), kMonday);
            }
        }
    }
};

const bool registered = RegisterFuzzTarget<DatesAndTimesTarget>("dates_and_times");

}  // namespace
}  // namespace hv::test
