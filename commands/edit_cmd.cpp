/*
 * Carries every undoable operation from a window's call to its result. `Run` stores the code and
 * note mode, and `Dispatch` either executes at once or posts the run to the queue, which comes
 * back through `RunDeferredEditCmd`. `Execute` looks the code up in one table, calls the virtual
 * operation and overwrites the single undo record that all commands share. A command recognizes
 * its own entry there by its serial number, and undo and the Undo menu item both work from that
 * record.
 */
#include "commands/edit_cmd.h"

#include <algorithm>
#include <array>

#include "core/services/memory_guard.h"
#include "core/services/prompts.h"

namespace hv {
namespace {

// The default names no command, because serials start at 0, so nothing can be undone before the
// first operation or after a reset.
struct tUndoData {
    int serial = -1;
    CommandId code = CMD_UNDO;
    EditResult result = EditResult::NothingDone;
};

tUndoData undoRecord;
// Numbers are not given back when a command is destroyed, so a record that it left behind does not
// match a newer command.
int nextSerial = 0;

// Ties a code to its operation, inverse and guard. The member pointers name virtual methods, so a
// call through them reaches the override of the derived class. A null guard lets the operation run
// unconditionally.
struct Operation {
    CommandId code;
    EditResult (TEditCmd::*perform)();
    EditResult (TEditCmd::*undo)();
    bool (TEditCmd::*guard)() const;
    const char* undoWord;  ///< Null leaves the Undo item as it is.
};

// `CMD_UNDO` has no row, since `RunOperation` handles it before the lookup. An empty word still
// enables the Undo item, unlike a null one.
constexpr std::array<Operation, 10> kOperations{{
    {CMD_BACKUP, &TEditCmd::DoBackup, &TEditCmd::UndoBackup, nullptr, nullptr},
    {CMD_RESTORE, &TEditCmd::DoRestore, &TEditCmd::UndoRestore, nullptr, nullptr},
    {CMD_CUT, &TEditCmd::DoCut, &TEditCmd::UndoCut, &TEditCmd::HasSelection, "Cut"},
    {CMD_COPY, &TEditCmd::DoCopy, &TEditCmd::UndoCopy, &TEditCmd::HasSelection, "Copy"},
    {CMD_PASTE, &TEditCmd::DoPaste, &TEditCmd::UndoPaste, &TEditCmd::CanPaste, "Paste"},
    {CMD_DELETE, &TEditCmd::DoDelete, &TEditCmd::UndoDelete, &TEditCmd::HasSelection, "Delete"},
    {CMD_ADD, &TEditCmd::DoAdd, &TEditCmd::UndoAdd, nullptr, "Add"},
    {CMD_CHANGE, &TEditCmd::DoChange, &TEditCmd::UndoChange, nullptr, ""},
    {CMD_TYPING, &TEditCmd::DoTyping, &TEditCmd::UndoTyping, nullptr, "Typing"},
    {CMD_LOCK, &TEditCmd::DoLock, &TEditCmd::UndoLock, nullptr, ""},
}};

const Operation* FindOperation(CommandId code) {
    const auto found = std::ranges::find(kOperations, code, &Operation::code);
    return found == kOperations.end() ? nullptr : &*found;
}

}  // namespace

const char* UndoWord(CommandId code) {
    const Operation* operation = FindOperation(code);
    return operation ? operation->undoWord : nullptr;
}

TEditCmd::TEditCmd(TEditMenu* owner) : owner_(owner), serial_(nextSerial++) {}

TEditCmd::~TEditCmd() {
    // A waiting run refers to this object, so it must be dropped before the object goes. There may
    // be no queue, for example when commands are only run at once.
    if (TCommandQueue* queue = CommandQueue()) queue->ForgetCommand(*this);
}

EditResult TEditCmd::Run(CommandId code, DispatchMode mode, NoteMode notes) {
    // The note mode stays in the command and is not posted with the code, so a deferred run uses
    // the mode that is set when it starts.
    noteMode_ = notes;
    code_ = code;
    return Dispatch(mode);
}

EditResult TEditCmd::Undo(DispatchMode mode, NoteMode notes) {
    return Run(CMD_UNDO, mode, notes);
}

EditResult TEditCmd::Cut(DispatchMode mode, NoteMode notes) {
    return Run(CMD_CUT, mode, notes);
}

EditResult TEditCmd::Copy(DispatchMode mode, NoteMode notes) {
    return Run(CMD_COPY, mode, notes);
}

EditResult TEditCmd::Paste(DispatchMode mode, NoteMode notes) {
    return Run(CMD_PASTE, mode, notes);
}

EditResult TEditCmd::Delete(DispatchMode mode, NoteMode notes) {
    return Run(CMD_DELETE, mode, notes);
}

EditResult TEditCmd::Add(DispatchMode mode, NoteMode notes) {
    return Run(CMD_ADD, mode, notes);
}

EditResult TEditCmd::Change(DispatchMode mode, NoteMode notes) {
    return Run(CMD_CHANGE, mode, notes);
}

EditResult TEditCmd::Typing(DispatchMode mode, NoteMode notes) {
    return Run(CMD_TYPING, mode, notes);
}

EditResult TEditCmd::Lock(DispatchMode mode, NoteMode notes) {
    return Run(CMD_LOCK, mode, notes);
}

EditResult TEditCmd::Backup(DispatchMode mode, NoteMode notes) {
    return Run(CMD_BACKUP, mode, notes);
}

EditResult TEditCmd::Restore(DispatchMode mode, NoteMode notes) {
    return Run(CMD_RESTORE, mode, notes);
}

EditResult TEditCmd::Dispatch(DispatchMode mode) {
    if (mode == DispatchMode::Now) return Execute();
    if (!CommandQueue()) InternalError();
    CommandQueue()->PostCommand(*this, code_, mode);
    return mode == DispatchMode::Queued ? EditResult::Done : EditResult::NothingDone;
}

EditResult TEditCmd::Execute() {
    // Declared first so that `OnExecuted` comes after the record and the note, and also when an
    // operation throws.
    const ScopeExit executed([this] { OnExecuted(); });
    EditResult result = EditResult::NothingDone;
    // The need is turned from bytes into units of 1024, rounded down: the default of 30 asks for
    // 0.
    if (CheckFreeMemory(MemoryNeeded(code_) / 1024) && !IsBlocked()) {
        BeginBusyCursor();
        result = RunOperation();
    }
    // The code is read only now: an operation may have turned into another one.
    undoRecord = {serial_, code_, result};
    BroadcastChange(NOTE_EDIT_DONE, result, NoteMode::Queued);
    return result;
}

EditResult TEditCmd::RunOperation() {
    if (code_ == CMD_UNDO) return UndoLast();
    const Operation* operation = FindOperation(code_);
    if (!operation || (operation->guard && !(this->*operation->guard)())) return EditResult::NothingDone;
    return (this->*operation->perform)();
}

// After an undo the record holds `CMD_UNDO`, so an undo cannot itself be undone.
bool TEditCmd::CanUndo() const {
    return undoRecord.serial == serial_ && undoRecord.code != CMD_UNDO &&
           undoRecord.result == EditResult::Done && HasInverse(undoRecord.code);
}

EditResult TEditCmd::UndoLast() {
    // The inverse is found by the recorded code, because `code_` is `CMD_UNDO` during this run.
    const Operation* operation = FindOperation(undoRecord.code);
    if (!CanUndo() || !operation) return EditResult::NothingDone;
    BeginBusyCursor();
    return (this->*operation->undo)();
}

void TEditCmd::UpdateMenus() {
    if (!owner_) return;
    const bool hasSelection = HasSelection();
    for (const CommandId item : {CMD_CUT, CMD_COPY, CMD_DELETE}) EnableMenuItem(item, hasSelection);
    EnableMenuItem(CMD_PASTE, CanPaste());
    UpdateUndoItem();
}

void TEditCmd::UpdateUndoItem() {
    // Typing still in a cell editor comes before the record, whichever command that belongs to.
    if (owner_ && owner_->HoldsUntakenTyping()) return ShowUndoItem(UndoWord(CMD_TYPING));
    if (!CanUndo() || !FindOperation(undoRecord.code)) return ShowUndoItem(std::nullopt);
    // A null word, as for a backup, leaves the item as the last update showed it.
    if (const char* word = UndoWord(undoRecord.code)) ShowUndoItem(word);
}

std::int64_t TEditCmd::MemoryNeeded(CommandId) const {
    constexpr int kNextToNothing = 30;
    return kNextToNothing;
}

void TEditCmd::EnableMenuItem(CommandId item, bool enabled) const {
    if (owner_) owner_->EnableEditItem(item, enabled);
}

void TEditCmd::DisableMenuItems(std::initializer_list<CommandId> items) const {
    for (const CommandId item : items) EnableMenuItem(item, false);
}

void TEditCmd::ShowUndoItem(std::optional<std::string_view> word) const {
    if (owner_) owner_->SetUndoText(word);
    // The presence of a word decides, not its length: the empty one of `CMD_CHANGE` enables the
    // item.
    EnableMenuItem(CMD_UNDO, word.has_value());
}

void TEditCmd::ForgetUndo() const {
    if (undoRecord.serial == serial_) ResetLastEditCmd();
}

void RunDeferredEditCmd(TEditCmd& command, CommandId code) {
    // The command may have been given another code since the run was posted, and `Execute` reads
    // only the stored one.
    command.SetCode(code);
    command.Execute();
}

int LastEditCmdSerial() {
    return undoRecord.serial;
}

CommandId LastEditCmdCode() {
    return undoRecord.code;
}

EditResult LastEditCmdResult() {
    return undoRecord.result;
}

void ResetLastEditCmd() {
    undoRecord = {};
}

}  // namespace hv
