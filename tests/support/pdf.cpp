#include "tests/support/pdf.h"

#include <cstdio>
#include <memory>

namespace hv::test {

std::vector<std::string> PdfPages(const std::filesystem::path& file) {
    const std::string command = "pdftotext -q -layout '" + file.string() + "' -";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);

    std::vector<std::string> pages;
    std::string page;
    for (int c; (c = std::fgetc(output.get())) != EOF;) {
        if (c == '\f') {
            pages.push_back(std::move(page));
            page.clear();
        } else if (c != ' ' && c != '\n') {
            page += static_cast<char>(c);
        } else if (page.ends_with(' ')) {
            page.back() = static_cast<char>(c);
        } else if (!page.empty() && !page.ends_with('\n')) {
            page += static_cast<char>(c);
        }
    }
    return pages;
}

}  // namespace hv::test
