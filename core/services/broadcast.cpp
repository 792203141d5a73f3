/*
 * Passes change notes to the one current sink, which queues them or delivers them before the call
 * returns. Requests to open or close a window are queued notes too, with a WindowId as their data.
 */
#include "core/services/broadcast.h"

#include "core/services/config.h"

namespace hv {
namespace {

NoteSink* currentSink = nullptr;

}  // namespace

// The sink is not owned, so it must live until another replaces it. The returned one lets a caller
// put it back.
NoteSink* SetNoteSink(NoteSink* sink) {
    return std::exchange(currentSink, sink);
}

void BroadcastChange(ChangeNote note, NoteMode mode) {
    if (!currentSink) return;
    switch (mode) {
        case NoteMode::Queued: currentSink->Post(std::move(note)); break;
        case NoteMode::Immediate: currentSink->Deliver(note); break;
        case NoteMode::Silent: break;
    }
}

void BroadcastChange(NoteCode code, NoteMode mode) {
    BroadcastChange(ChangeNote(code), mode);
}

void RequestOpenWindow(WindowKind kind, int value, int instance) {
    BroadcastChange(NOTE_OPEN_WINDOW, WindowId{kind, value, instance}, NoteMode::Queued);
}

void RequestCloseWindow(WindowKind kind, int value, int instance) {
    BroadcastChange(NOTE_CLOSE_WINDOW, WindowId{kind, value, instance}, NoteMode::Queued);
}

void ReopenLastMainWindow() {
    RequestOpenWindow(Config().state.lastMainWindow);
}

}  // namespace hv
