#pragma once
// The program's own connection to the X server, and the few requests the X11
// glue makes on it directly.

#include <xcb/xcb.h>

#include <optional>
#include <string>

// Null when the program does not run on X11.
xcb_connection_t* X11Connection();

xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

xcb_window_t RootOf(xcb_connection_t* connection);

// The name the running window manager gives itself (_NET_WM_NAME of its
// _NET_SUPPORTING_WM_CHECK window), if one runs and says it.
std::optional<std::string> WindowManagerName(xcb_connection_t* connection);
