#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/services/error.h"
#include "core/services/note_code.h"
#include "core/services/window_kind.h"

namespace hv {

/// Announces a change to the store, the windows and the Coach. It owns its data; copies share them.
class ChangeNote {
public:
    explicit ChangeNote(NoteCode code) : code_(code) {}

    template <typename Data>
    ChangeNote(NoteCode code, Data data)
        : code_(code), data_(std::make_shared<const std::any>(std::move(data))) {}

    NoteCode Code() const { return code_; }

    /// The data if they are of this type, else null.
    template <typename Data>
    const Data* TryAs() const {
        return std::any_cast<Data>(data_.get());
    }

    /// The data, which the code says are of this type.
    template <typename Data>
    const Data& As() const {
        const Data* data = TryAs<Data>();
        if (!data) InternalError();
        return *data;
    }

private:
    NoteCode code_;
    std::shared_ptr<const std::any> data_;
};

enum class NoteMode : std::uint8_t {
    Queued,     ///< After the events that are waiting.
    Immediate,  ///< Everybody has reacted when the call returns.
    Silent,     ///< Not at all.
};

/// Where notes go: the event queue and window manager, or a test.
class NoteSink {
public:
    virtual ~NoteSink() = default;
    virtual void Post(ChangeNote note) = 0;
    virtual void Deliver(const ChangeNote& note) = 0;
};

/// Makes `sink` the receiver of all notes and returns the one before it. With none, notes are dropped.
NoteSink* SetNoteSink(NoteSink* sink);

void BroadcastChange(ChangeNote note, NoteMode mode = NoteMode::Queued);
void BroadcastChange(NoteCode code, NoteMode mode = NoteMode::Queued);

template <typename Data>
void BroadcastChange(NoteCode code, Data data, NoteMode mode) {
    if (mode != NoteMode::Silent) BroadcastChange(ChangeNote(code, std::move(data)), mode);
}

/// Asks the window manager to open the window, or to bring it to the front.
void RequestOpenWindow(WindowKind kind, int value = WindowId::kUnused, int instance = WindowId::kUnused);
void RequestCloseWindow(WindowKind kind, int value = WindowId::kUnused, int instance = WindowId::kUnused);

/// Asks for the Settings, People or Scheduler window, whichever was used last.
void ReopenLastMainWindow();

}  // namespace hv
