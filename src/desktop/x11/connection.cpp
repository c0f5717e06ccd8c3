/*
 * Borrows Qt's X11 connection and reads atoms and window properties over it, up to the running
 * window manager's name. Atom and Property32 each send a request and wait for its reply, so every
 * call costs a round trip. A failed request gives a null reply, which ends as no atom, no values
 * or no name.
 */
#include "desktop/x11/connection.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

#include <QtGui/qguiapplication_platform.h>

namespace {

// The first window id of a window's property of that name, if it has one.
std::optional<xcb_window_t> windowProperty(xcb_connection_t* connection, xcb_window_t window, const char* name) {
    const std::vector<uint32_t> ids = Property32(connection, window, Atom(connection, name), XCB_ATOM_WINDOW, 1);
    // A property that is absent or of another type comes back as an empty list.
    if (ids.size() != 1) return std::nullopt;
    return ids.front();
}

}  // namespace

// Null without a QGuiApplication or on a platform other than X11; the functions below need a real
// connection.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // The 0 asks the server to create the atom if the name is new to it.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_NONE);
}

// most counts 32-bit units, not bytes; a longer property is cut there.
std::vector<uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type, uint32_t most) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, most), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->type == type && reply->format == 32) {
        const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes, so 8 bytes give two values. They are copied out because the
        // reply is freed next.
        values.assign(value, value + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::optional<std::string> WindowManagerName(xcb_connection_t* connection) {
    // The check window names the manager only while it runs: it points to itself then.
    const std::optional<xcb_window_t> check =
        windowProperty(connection, RootOf(connection), "_NET_SUPPORTING_WM_CHECK");
    // If the root names window 0x400001, that window must name 0x400001 too; a property missing
    // there also compares unequal.
    if (!check || windowProperty(connection, *check, "_NET_SUPPORTING_WM_CHECK") != check) return std::nullopt;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, *check, Atom(connection, "_NET_WM_NAME"),
                                                Atom(connection, "UTF8_STRING"), 0, 64),
                               nullptr);
    std::optional<std::string> name;
    // The text has no terminating null, so its length bounds it; the request's 64 units allow 256
    // bytes.
    if (reply && reply->format == 8)
        name.emplace(static_cast<const char*>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}
