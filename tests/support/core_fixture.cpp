/*
 * Gives a test the core services in a known state and replaces what would need a user or a main
 * loop. Boxes go to a prompter that replies from a queue of answers, and notes collect in a
 * recorder until they are drained. The environment's constructor installs both as globals and its
 * destructor takes them out again. The free functions build the program directory, catch error
 * codes, and put odd file system entries where the program expects a plain file.
 */
#include "tests/support/core_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "core/db/store.h"
#include "core/services/app_state.h"
#include "core/services/config.h"
#include "core/services/directories.h"
#include "core/services/error_log.h"
#include "core/services/memory_guard.h"
#include "core/services/messages.h"
#include "core/services/startup_notices.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

class ScriptedProgressBox : public ProgressBox {
public:
    ScriptedProgressBox(const bool& cancel, bool cancellable) : cancel_(cancel), cancellable_(cancellable) {}

    void Start() override {}
    void Update(double, std::string_view) override {}
    bool Cancelled() const override { return cancel_ && cancellable_; }

private:
    // A reference to the prompter's flag, so a test may press Cancel while the box is already up.
    const bool& cancel_;
    bool cancellable_;
};

// With a single button that proceeds there is nothing to choose, so such a box uses up no scripted
// answer.
bool IsNotice(const MessageBox& box) {
    return box.buttons.size() == 1 && box.buttons.front().result == MBR_PROCEED;
}

}  // namespace

void ScriptedPrompter::AnswerWith(int result) {
    AnswerWith([result](const MessageBox& box) {
        // Checked when the box comes up, not when the answer is scripted, since only then are the
        // buttons known.
        EXPECT_EQ(std::ranges::count(box.buttons, result, &MessageButton::result), 1) << box.body;
        return result;
    });
}

std::vector<MessageId> ScriptedPrompter::TakeTitles() {
    std::vector<MessageId> titles;
    for (const MessageBox& box : std::exchange(boxes, {})) titles.push_back(box.title);
    return titles;
}

int ScriptedPrompter::RunMessageDialog(const MessageBox& box) {
    boxes.push_back(box);
    // The order counts: notices first, then the script in sequence, then `otherwise`. A question
    // that reaches none of them fails the test and is cancelled, so that the program can go on.
    if (IsNotice(box)) return MBR_PROCEED;
    if (!answers_.empty()) {
        const Answer answer = std::move(answers_.front());
        // Off the queue before it is called, so an answer that leads to another question does not
        // meet itself again.
        answers_.pop_front();
        return answer(box);
    }
    if (otherwise) return otherwise(box);
    ADD_FAILURE() << "Unexpected question \"" << MessageText(box.title) << "\": " << box.body;
    return MBR_CANCEL;
}

void ScriptedPrompter::ShowSystemMessage(std::string_view, std::string_view text) {
    systemMessages.emplace_back(text);
}

bool ScriptedPrompter::AskSystemQuestion(std::string_view caption, std::string_view text) {
    ShowSystemMessage(caption, text);
    return false;
}

std::unique_ptr<ProgressBox> ScriptedPrompter::MakeProgressBox(MessageId, std::string_view,
                                                               bool cancellable) {
    ++progressBoxes;
    return std::make_unique<ScriptedProgressBox>(cancelProgress, cancellable);
}

void NoteRecorder::Deliver(const ChangeNote& note) {
    // Recorded before the listeners run, so a note delivered from within a listener comes after
    // this one.
    delivered.push_back(note);
    for (const auto& listener : listeners) listener(note);
}

void NoteRecorder::Drain() {
    while (!queue.empty()) {
        // Moved out first, because a listener may post more notes. Those are delivered by the same
        // call.
        const ChangeNote note = std::move(queue.front());
        queue.pop_front();
        Deliver(note);
    }
}

std::vector<NoteCode> NoteRecorder::TakeCodes() {
    Drain();
    std::vector<NoteCode> codes;
    for (const ChangeNote& note : std::exchange(delivered, {})) codes.push_back(note.Code());
    return codes;
}

CoreEnvironment::CoreEnvironment() {
    LinkProgramDirectory(temp / "program");
    SetProgramDirectory(temp / "program");
    SetDataDirectory(temp / "data");
    AppState() = {};
    // Blanked before the defaults are set, so nothing that an earlier test configured remains.
    Config() = {};
    Config().DefaultSettings();
    ClearStartupNotices();
    SetPrompter(&prompter);
    SetNoteSink(&notes);
}

CoreEnvironment::~CoreEnvironment() {
    ClearStartupNotices();
    FreeStore();
    // The sink and the prompter are members of this object, so the global pointers must be cleared
    // before they die.
    SetNoteSink(nullptr);
    SetPrompter(nullptr);
    CloseErrorLog();
    ExitMemoryGuard();
}

void LinkProgramDirectory(const fs::path& directory) {
    fs::create_directories(directory);
    for (const fs::directory_entry& entry : fs::directory_iterator(BuiltProgramDirectory())) {
        // What a run of the program from the build directory has left there is not for tests.
        const fs::path name = entry.path().filename();
        if (entry.is_regular_file() && name != "PREF.DAT" && name != "ERROR.LOG")
            fs::create_symlink(entry.path(), directory / name);
    }
}

ErrorCode RaisedBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const THVError& error) {
        // Other exceptions pass through to the test.
        return error.Code();
    }
    return ERR_NONE;
}

std::string PutInPlace(const fs::path& path, NotPlain what) {
    // Removes a link itself and not what it points to; a missing path is no error.
    fs::remove_all(path);
    switch (what) {
        case NotPlain::Folder: fs::create_directory(path); return "a folder";
        case NotPlain::NamedPipe: EXPECT_EQ(mkfifo(path.c_str(), 0600), 0); return "a named pipe";
        case NotPlain::LinkToDevice: fs::create_symlink("/dev/zero", path); return "a device";
        case NotPlain::DanglingLink:
            fs::create_symlink(path.parent_path() / "nowhere", path);
            return "a link to " + (path.parent_path() / "nowhere").string();
        case NotPlain::FolderOfFiles:
            fs::create_directory(path);
            WriteFile(path / "letter.txt", "Dear Sir");
            return "a folder";
        case NotPlain::Socket: EXPECT_EQ(mknod(path.c_str(), S_IFSOCK | 0600, 0), 0); return "a socket";
        case NotPlain::OtherUsersFile: {
            constexpr uid_t kNobody = 65534;
            WriteFile(path, "somebody else's");
            // Giving a file away takes privileges. Without them the file is removed again, and the
            // empty result tells the caller to skip this case.
            if (chown(path.c_str(), kNobody, kNobody) == 0) return "a plain file of another user";
            fs::remove(path);
            return {};
        }
    }
    return {};
}

void WithoutWaitingOn(const fs::path& path, const std::function<void()>& action) {
    // Runs on a thread of its own, so that this one can notice when it hangs.
    std::future<void> done = std::async(std::launch::async, action);
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        ADD_FAILURE() << "waits on " << path;
        // As a writer, the reader's open may go on, and it reads the end at once.
        close(open(path.c_str(), O_RDWR | O_NONBLOCK));
    }
    // Waits for the action to end, and rethrows here what it threw.
    done.get();
}

}  // namespace hv::test
