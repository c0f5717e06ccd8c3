#pragma once
// The program's own connection to the X server, and the few requests the X11
// glue makes on it directly.

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Null when the program does not run on X11.
xcb_connection_t* X11Connection();

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

xcb_window_t RootOf(xcb_connection_t* connection);

// The 32-bit values of a window's property of that type, at most `most` of
// them; none when the window has no such property.
std::vector<uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type, uint32_t most);

// The name the running window manager gives itself (_NET_WM_NAME of its
// _NET_SUPPORTING_WM_CHECK window), if one runs and says it.
std::optional<std::string> WindowManagerName(xcb_connection_t* connection);
