#pragma once

#include <memory>
#include <string>

#include "core/services/broadcast.h"
#include "core/services/selection_data.h"

// Finding, opening and closing document windows. From inside a handler, use the `Request...` forms here and
// in core/services/broadcast.h, which wait their turn in the event queue.
namespace hv {

class THVWindow;

/// The open window of that kind, or null. Previews are told apart by value; previews, schedule lists and
/// people lists by instance, and with none named the highest one is found.
THVWindow* FindDocumentWindow(WindowKind kind, int value = WindowId::kUnused,
                              int instance = WindowId::kUnused);

/// Brings the window to the front, or makes it if memory allows and its kind has a maker.
void OpenWindowOfKind(const WindowId& id);

/// Brings an open window to the front, unless the active one refuses to be left.
void ActivateDocumentWindow(THVWindow& window);
/// Shows a window that its owner has made. A preview or schedule list gets its number.
void ActivateDocumentWindow(std::unique_ptr<THVWindow> window);

/// The same two by `NOTE_ACTIVATE_WINDOW`. The request for a window that has closed meanwhile is dropped.
void RequestActivateWindow(THVWindow& window);
void RequestActivateWindow(std::unique_ptr<THVWindow> window);

/// Asks the window's leave query, and closes it whatever the answer.
void CloseDocumentWindow(const WindowId& id);

/// Carries out one of the four window requests; false for any other note.
bool HandleWindowRequest(const ChangeNote& note);

std::string WindowTitle(const WindowId& id);

/// Opens the report window on a selection. One that is open gets it with `NOTE_SELECTION_CHANGED`.
void OpenReportWith(const tSelectionData& selection);
/// Opens the Find Schedule window with these criteria.
void OpenFindScheduleWith(const TFilter& filter);

}  // namespace hv
