#pragma once

#include <string>

// What the start-up reads from the program directory.
namespace hv {

/// Tells the user about the first file of the installation that is missing, or about a damaged file of
/// button pictures, and raises an error.
void CheckRequiredFiles();

/// The first line of "VERSION.DAT", or a text that says that the version is unknown.
std::string ReadVersionText();

}  // namespace hv
