#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/services/broadcast.h"
#include "core/services/prompts.h"
#include "tests/support/temp_directory.h"

namespace hv::test {

/// Answers boxes from a script and remembers them.
class ScriptedPrompter : public Prompter {
public:
    /// Looks at a box, may fill in its controls, and returns the result.
    using Answer = std::function<int(const MessageBox&)>;

    /// The next question gets this answer, which one of its buttons must give. Notices take no answer.
    void AnswerWith(int result);
    void AnswerWith(Answer answer) { answers_.push_back(std::move(answer)); }

    /// The titles of the boxes since the last call.
    std::vector<MessageId> TakeTitles();

    int RunMessageDialog(const MessageBox& box) override;
    void ShowSystemMessage(std::string_view caption, std::string_view text) override;
    /// Cancelled, and kept with the system messages.
    bool AskSystemQuestion(std::string_view caption, std::string_view text) override;
    void ShowWaitText(std::string_view) override { waiting = true; }
    void HideWaitMessage() override { waiting = false; }
    std::unique_ptr<ProgressBox> MakeProgressBox(MessageId title, std::string_view body,
                                                 bool cancellable) override;
    void ShowBusyCursor(bool) override {}

    /// Answers a question that the script does not. Without it such a question fails the test.
    Answer otherwise;

    /// Cancel is pressed in every progress box that has the button.
    bool cancelProgress = false;

    std::vector<MessageBox> boxes;  ///< Their values no longer point anywhere.
    std::vector<std::string> systemMessages;
    int progressBoxes = 0;
    bool waiting = false;

private:
    std::deque<Answer> answers_;
};

/// Stands in for the event queue and the window manager.
class NoteRecorder : public NoteSink {
public:
    void Post(ChangeNote note) override { queue.push_back(std::move(note)); }
    void Deliver(const ChangeNote& note) override;

    /// Delivers the queued notes, as the main loop would.
    void Drain();

    /// Drains the queue; then the codes of the notes delivered since the last call.
    std::vector<NoteCode> TakeCodes();

    std::vector<std::function<void(const ChangeNote&)>> listeners;
    std::deque<ChangeNote> queue;
    std::vector<ChangeNote> delivered;
};

/// The core services as a fresh installation has them: the texts, the default configuration, and a program
/// and a data directory of their own. Benchmarks make one directly.
class CoreEnvironment {
public:
    CoreEnvironment();
    ~CoreEnvironment();

    TempDirectory temp;
    ScriptedPrompter prompter;
    NoteRecorder notes;
};

class CoreFixture : public testing::Test, public CoreEnvironment {};

/// Makes `directory` a program directory of links to the built one.
void LinkProgramDirectory(const std::filesystem::path& directory);

/// The code of the error that `action` raises, or `ERR_NONE`.
ErrorCode RaisedBy(const std::function<void()>& action);

/// What a test puts where the program keeps a plain file of its own.
enum class NotPlain : std::uint8_t {
    Folder,
    NamedPipe,
    LinkToDevice,
    DanglingLink,    ///< A link to nothing.
    FolderOfFiles,   ///< A folder that holds a file.
    Socket,          ///< A socket's entry, with nobody listening.
    OtherUsersFile,  ///< A plain file of another user, which only the superuser can make.
};
inline constexpr NotPlain kNotPlain[] = {NotPlain::Folder, NotPlain::NamedPipe, NotPlain::LinkToDevice};
/// Every kind of entry that is no plain file of this user's.
inline constexpr NotPlain kEveryNotPlain[] = {
    NotPlain::Folder,        NotPlain::NamedPipe, NotPlain::LinkToDevice,  NotPlain::DanglingLink,
    NotPlain::FolderOfFiles, NotPlain::Socket,    NotPlain::OtherUsersFile};

/// Puts it in the place of whatever is at `path`. Returns how the program names what it finds there; empty
/// when it cannot be made here, as a file of another user by anybody but the superuser.
std::string PutInPlace(const std::filesystem::path& path, NotPlain what);

/// Runs `action`. Should it wait on a named pipe at `path`, fails the test and lets it go on.
void WithoutWaitingOn(const std::filesystem::path& path, const std::function<void()>& action);

}  // namespace hv::test
