#pragma once

#include <cstdint>
#include <utility>

#include "commands/edit_batch.h"
#include "commands/edit_host.h"

namespace hv {

/// What a command is, for code that meets it in the event queue. Each class adds its bit to its base's.
enum EditKind : unsigned {
    EDK_PERSON = 0x1,
    EDK_PERSHRS = 0x2,
    EDK_PERSHRS_EDIT = 0x4,
    EDK_PERSHRS_SCHED = 0x8,
    EDK_HISTORY = 0x10,
    EDK_BACKUP = 0x20,
    EDK_TEXT = 0x40,
    EDK_LABEL = 0x80,
    EDK_SHIFT = 0x100,
    EDK_SCHED = 0x200,
    EDK_FINDSCHED = 0x400,
    EDK_ADDSHIFT = 0x800,
    EDK_SCHEDLIST = 0x1000,
    EDK_NAME = 0x2000,
    EDK_INFO = 0x4000,
    EDK_PEOPLE = 0x8000,
    EDK_LIMITS = 0x10000,
    EDK_NOTES = 0x20000,
    EDK_PEOPLELIST = 0x40000,
};

/// How a command announces a change of its selection.
enum class SelectMode : std::uint8_t {
    Announce,    ///< With a queued note.
    Silent,      ///< Not at all.
    Accumulate,  ///< Together with the others since `BeginNotes`, at `FlushNotes`.
};

/// The base of every change that the user can undo. A window owns its commands. There is one level of undo:
/// only the last operation of the whole program can be taken back, by the command that ran it, and only if
/// it was done. What that takes, each command keeps itself.
class TEditCmd {
public:
    explicit TEditCmd(TEditMenu* owner = nullptr);

    /// Runs of the command that are still waiting go with it.
    virtual ~TEditCmd();

    TEditCmd(const TEditCmd&) = delete;
    TEditCmd& operator=(const TEditCmd&) = delete;

    /// The menu whose Edit items the command keeps up to date, or null.
    virtual void SetOwner(TEditMenu* owner) { owner_ = owner; }
    TEditMenu* Owner() const { return owner_; }

    /// Identifies this object in the undo record.
    int Serial() const { return serial_; }
    bool HasKind(EditKind kind) const { return (kinds_ & kind) != 0; }

    /// The operation to run next, or the one that is running.
    CommandId Code() const { return code_; }
    void SetCode(CommandId code) { code_ = code; }

    /// How the change notes of an operation go out.
    NoteMode GetNoteMode() const { return noteMode_; }
    void SetNoteMode(NoteMode mode) { noteMode_ = mode; }

    /// How windows run a command: sets the code and the note mode, then dispatches.
    EditResult Run(CommandId code, DispatchMode mode, NoteMode notes = NoteMode::Queued);

    EditResult Undo(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Cut(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Copy(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Paste(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Delete(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Add(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Change(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Typing(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Lock(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Backup(DispatchMode mode, NoteMode notes = NoteMode::Queued);
    EditResult Restore(DispatchMode mode, NoteMode notes = NoteMode::Queued);

    /// Runs the present code now or later. The outcome of a later run is only in `NOTE_EDIT_DONE`: the call
    /// answers `Done` for a queued run and `NothingDone` for one that waits for an idle turn.
    EditResult Dispatch(DispatchMode mode);

    /// Runs the present code unless memory is short, other work is pending or there is nothing to work on.
    /// Whatever happens goes into the undo record and is announced by `NOTE_EDIT_DONE` with the `EditResult`.
    EditResult Execute();

    /// Whether the undo record names a done operation of this command.
    bool CanUndo() const;

    /// Runs the undo operation that goes with the recorded one.
    EditResult UndoLast();

    /// The operations and their inverses. Called directly, they leave the undo record alone. Cut is Delete
    /// unless a class says otherwise; the others do nothing.
    virtual EditResult DoCut() { return DoDelete(); }
    virtual EditResult UndoCut() { return UndoDelete(); }
    virtual EditResult DoCopy() { return EditResult::Done; }
    virtual EditResult UndoCopy() { return EditResult::Done; }
    virtual EditResult DoPaste() { return EditResult::Done; }
    virtual EditResult UndoPaste() { return EditResult::Done; }
    virtual EditResult DoDelete() { return EditResult::Done; }
    virtual EditResult UndoDelete() { return EditResult::Done; }
    virtual EditResult DoChange() { return EditResult::Done; }
    virtual EditResult UndoChange() { return EditResult::Done; }
    virtual EditResult DoAdd() { return EditResult::Done; }
    virtual EditResult UndoAdd() { return EditResult::Done; }
    virtual EditResult DoTyping() { return EditResult::Done; }
    virtual EditResult UndoTyping() { return EditResult::Done; }
    virtual EditResult DoLock() { return EditResult::Done; }
    virtual EditResult UndoLock() { return EditResult::Done; }
    virtual EditResult DoBackup() { return EditResult::Done; }
    virtual EditResult UndoBackup() { return EditResult::Done; }
    virtual EditResult DoRestore() { return EditResult::Done; }
    virtual EditResult UndoRestore() { return EditResult::Done; }

    /// Brings Cut, Copy, Delete, Paste and Undo of the owner menu up to date.
    virtual void UpdateMenus();
    virtual void UpdateUndoItem();

    /// The guards of Cut, Copy and Delete, and of Paste.
    virtual bool HasSelection() const { return false; }
    virtual bool CanPaste() const { return false; }

    /// Whether work that is still in the event queue must be finished first.
    virtual bool IsBlocked() const { return false; }

    /// Whether a run of this command can change stored shifts; shift commands wait for such runs.
    virtual bool AffectsShifts() const { return HasKind(EDK_SHIFT) || HasKind(EDK_LIMITS); }

    /// The bytes that the operation may need.
    virtual std::int64_t MemoryNeeded(CommandId code) const;

    /// The owning window passes on every change note that it receives.
    virtual void Notify(const ChangeNote&) {}

protected:
    void AddKind(EditKind kind) { kinds_ |= kind; }

    /// Sends a change note in the command's note mode; inside `RunBatch`, once that is committed.
    void Announce(NoteCode code) const { AnnounceWhenCommitted(ChangeNote(code), noteMode_); }

    template <typename Data>
    void Announce(NoteCode code, Data data) const {
        AnnounceWhenCommitted(ChangeNote(code, std::move(data)), noteMode_);
    }

    /// These three do nothing without an owner menu.
    void EnableMenuItem(CommandId item, bool enabled) const;
    void DisableMenuItems(std::initializer_list<CommandId> items) const;

    /// Enables Undo with this word, or greys it with none.
    void ShowUndoItem(std::optional<std::string_view> word) const;

    /// Ends the chance to undo if it is this command's, for when it turns to other data.
    void ForgetUndo() const;

    /// Whether an operation that was done can be taken back.
    virtual bool HasInverse(CommandId /*code*/) const { return true; }

    /// Called at the end of every `Execute`, also of a refused one.
    virtual void OnExecuted() {}

private:
    EditResult RunOperation();

    TEditMenu* owner_;
    unsigned kinds_ = 0;
    int serial_;
    CommandId code_ = CMD_UNDO;
    NoteMode noteMode_ = NoteMode::Queued;
};

/// The word by which the Undo item names an operation; null for one that leaves the item as it is.
const char* UndoWord(CommandId code);

/// The main loop calls this for a run that `TCommandQueue::PostCommand` put off.
void RunDeferredEditCmd(TEditCmd& command, CommandId code);

/// The undo record: the last operation that any command executed.
int LastEditCmdSerial();
CommandId LastEditCmdCode();
EditResult LastEditCmdResult();

/// Ends the chance to undo, for when the data that the last command worked on are replaced.
void ResetLastEditCmd();

}  // namespace hv
