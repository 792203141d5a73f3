#pragma once

#include <optional>

#include "core/services/window_kind.h"
#include "platform/kit/mdi_child.h"
#include "shell/hv_menu.h"
#include "ui/view.h"

namespace hv {

/// The base of every document window. It starts light gray, with the title and icon of its kind and where the
/// last one of its kind was. As a view it is the inside only: title bar and border lie around (0, 0) to
/// `Width()`, `Height()`. See shell/document_windows.h for opening and closing.
///
/// Every command but `CMD_REFRESH_EDIT` and a `PullDownRefresh` first asks `MayLeave`, staying: a command
/// that leaves the window, or what it shows, asks again as it does so. The Edit pull-down and Undo keep an
/// edit that is under way, such as a grid's row. Before a command,
/// `DoCommand` gets the id of its pull-down (`CMD_EDIT_MENU`...), to gray or check items; the command of a
/// gray item is not sent.
class THVWindow : public TView {
public:
    explicit THVWindow(WindowKind kind, int value = WindowId::kUnused, int instance = WindowId::kUnused);

    EventType Event(const tKitEvent& event) override;

    const WindowId& Id() const { return id_; }
    WindowKind Kind() const { return id_.kind; }
    /// The frame's menu bar; also the owner to give to the window's edit commands.
    THVMenu& Menu() const;
    /// Whether this is the frame's active window, whatever is in front of the frame.
    bool IsActiveDocument() const;
    /// The title bar and border: for the outer rectangle, and for minimising.
    kit::MdiChild& Border() { return border_; }

    /// The application-wide commands, then those of `TView`. An override falls back to it.
    void DoCommand(CommandId command, const Payload& data) override;
    /// Runs each time that the window becomes active, so a constructor need not call it. An override calls
    /// the base, which enables everything, and then grays what the window cannot do.
    virtual void UpdateMenus();
    /// The help topic of F1. The base has one for each kind.
    virtual int HelpContext() const;

    /// Takes the title from `WindowTitle` again, as after a list was renamed.
    void UpdateTitle();

protected:
    /// For the constructor of a window that cannot be sized or maximised: its inner or its outer size.
    void FixSize(Size inner);
    void FixOuterSize(Size outer);
    /// For the constructor of one that can: the inner size with which it opens.
    void SetInnerSize(Size inner);

    /// The window became the active document window, after `UpdateMenus`, or ceased to be it.
    virtual void OnDocumentActivated() {}
    virtual void OnDocumentDeactivated() {}
    /// The window is about to close, and is still among the frame's documents.
    virtual void OnClosing() {}

private:
    friend class THVFrame;

    EventType HandleCommand(CommandId command, const Payload& data);
    /// Where the window opens at an outer size: where the last of its kind was, or cascading from it.
    Rect OpeningPlace(Size outer) const;
    void FitIntoFrame(Rect placement);
    void RememberPlacement();
    /// Where the window stands for now, in the frame's coordinates: its remembered place stays as it was, and
    /// only a move by the user is remembered.
    void StandAside(const Rect& placement);

    WindowId id_;
    kit::MdiChild border_{*this};
    std::optional<Point> asideAt_;     ///< Where it stands aside, in the frame's coordinates.
    std::optional<Rect> cascadeFrom_;  ///< Of a kind that cascades: where the last one of its kind was.
};

}  // namespace hv
