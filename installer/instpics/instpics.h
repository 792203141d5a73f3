#pragma once

#include <cstddef>
#include <cstdint>

/// INSTPICS: the pictures that an installer shows while it copies files.
#pragma GCC visibility push(default)
extern "C" {

/// The picture with the id 2 to 7, as a packed device-independent bitmap (header, colour table, rows from the
/// bottom) of 475 by 270 pixels and 4 bits a pixel; null for any other id. The bytes stay valid while the
/// library is loaded; their number is stored in `size` unless that is null.
const std::uint8_t* LoadBillboard(int id, std::size_t* size);

/// The exit procedure. There is nothing to undo, so it answers 1.
int WEP(int exitCode);
}
#pragma GCC visibility pop
