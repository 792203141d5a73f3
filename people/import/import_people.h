#pragma once

namespace hv {

class TAssignment;
class TImpFile;

/// Adds the people of a file, and the codes that it names, but for repeats and people who are there already.
/// It reads and asks first, then writes the backup for Undo Import, and then everything in one batch; so it
/// must not run inside another. The user is told the outcome. False if the data are as they were. Unless the
/// data cannot be changed now, the assignment is kept in the settings for the next file of as many columns.
bool ImportPeople(TImpFile& file, const TAssignment& assignment);

}  // namespace hv
