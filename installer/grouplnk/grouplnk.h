#pragma once

#include <cstdint>

/// GROUPLNK: lets an installer keep the program's group and items in the user's application menu.
///
/// Each PM... export sends one command to the "PROGMAN" service and answers 1 when it was carried out. It
/// answers 0 when a name is missing, the command is longer than 255 characters, nobody answers, or the
/// service rejects the command or takes more than a second. A text is "given" when it is neither null nor
/// empty.
#pragma GCC visibility push(default)
extern "C" {

/// Makes the group, unless it exists, and makes it the one that items are added to and deleted from.
std::int16_t PMCREATEGROUP(const char* group, const char* path);
std::int16_t PMDELETEGROUP(const char* group);
/// Makes an existing group the one that items are added to and deleted from.
std::int16_t PMSHOWGROUP(const char* group, std::uint16_t showCommand);
/// The icon's index is sent only when its path is given.
std::int16_t PMADDITEM(const char* commandLine, const char* caption, const char* iconPath,
                       std::uint16_t iconIndex);
std::int16_t PMDELETEITEM(const char* item);
/// Removes the item to make way for the one that `PMADDITEM` adds next.
std::int16_t PMREPLACEITEM(const char* item);
std::int16_t PMRELOAD(const char* group);
std::int16_t PMEXIT(std::int16_t saveGroups);

/// The library is a client only: it answers 0 to every transaction.
void* DDECALLBACK(std::uint16_t type, std::uint16_t format, void* conversation, void* string1, void* string2,
                  void* data, std::uint32_t word1, std::uint32_t word2);
/// The exit procedure. There is nothing to undo.
void WEP(int exitCode);
}
#pragma GCC visibility pop
