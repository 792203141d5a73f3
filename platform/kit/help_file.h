#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hv::kit {

/// One page of the help. Its source is Markdown in UTF-8 that begins like this:
///
///     # The Scheduler
///     contexts: 801, 810
///     keywords: shifts, time bars
///
/// Both lists are optional. `[text](name)` links to the topic whose source is `name.md`.
struct HelpTopic {
    std::string name;
    std::string title;
    std::vector<int> contexts;
    std::vector<std::string> keywords;
    std::string markdown;  ///< The page with its title, without the two lists.
};

/// The topics of a help file.
class HelpFile {
public:
    static constexpr std::string_view kContents = "contents";

    /// A file that cannot be read has no topics.
    explicit HelpFile(const std::filesystem::path& path);

    const std::vector<HelpTopic>& Topics() const { return topics_; }

    /// Null when there is no such topic.
    const HelpTopic* Find(std::string_view name) const;
    const HelpTopic* FindContext(int context) const;

    /// The topics that hold all the `words`, in any case: first those with them in the title or a keyword,
    /// then those with them in the text, each by title.
    std::vector<const HelpTopic*> Search(std::string_view words) const;

private:
    std::vector<HelpTopic> topics_;
};

}  // namespace hv::kit
