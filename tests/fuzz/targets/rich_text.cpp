/*
 * Writes each input unchanged to a report file and draws it as rich text, and the result of the
 * drawing tells whether the input was taken. The file is overwritten on each run, so no text
 * carries over from one input to the next.
 */
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/report_steps.h"
#include "tests/support/core_fixture.h"

namespace hv::test {
namespace {

class RichTextTarget : public FuzzTarget, CoreEnvironment {
public:
    /// Between them they have every control word.
    std::vector<std::string> Seeds() override {
        // The literal that ends in a hex escape is split so that the escape does not take in the
        // digits after it.
        return {
            "\\header\\bodywidth10800\\txsched1\\s0 Title\\tab a\\tab "
            "b\\par\n\\pard\\txsched2\\txhdr\\hdrend\\par\n"
            "\\footer\\tqc\\tx4000\\tab\\chpgn\\ftrend\\par\nOne\\par\n\\page Two^\\{\\}\\\\\\par\n",
            "\\box\\brdrth A\\par\n\\pard\\brdrt\\brdrb\\brdrl\\brdrr\\brdrs\\brdrdb\\adjbase-20 B\\par\n"
            "\\lines4\\invis C\\sl400\\sl-100\\space900\\pageif2000\\par\n",
            "\\tl100\\tr3000\\tldot\\tqr\\tx2000\\tx900\\tab 9\xBB"
            "30\\tab {x}\\s6\tend\\par\n",
        };
    }

    bool Run(std::string_view input) override {
        WriteFile(temp / "report", input);
        return DrawRichText(temp / "report", prompter);
    }
};

const bool registered = RegisterFuzzTarget<RichTextTarget>("rich_text");

}  // namespace
}  // namespace hv::test
