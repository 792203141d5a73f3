#pragma once

#include <filesystem>

namespace hv {

class TProgressDialog;

/// Writes all tables, the settings and the preferences to a backup file, and starts the progress box over. An
/// earlier file of that name stays whole until the new one is. False, with the user told, when the file
/// cannot be written; an error of a table is raised.
bool BkupDB(const std::filesystem::path& path, TProgressDialog& progress);

/// Tells the user why no backup could be made now, before a file is chosen, and answers true: while a change
/// is only partly written, or something stands in the way at the name of a table's file.
bool RefuseWhileNotBackedUp();

}  // namespace hv
