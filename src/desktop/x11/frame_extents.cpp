#include "desktop/x11/frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "desktop/x11/connection.h"

namespace {

// A window manager answers within a few milliseconds; one that does not
// answer at all must not hold the window back for long.
constexpr auto kAnswerWait = std::chrono::milliseconds(1);
constexpr int kAnswerLooks = 100;

// The four numbers left, right, top, bottom of a window's property, if it has them.
std::optional<QMargins> extentsProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const std::vector<uint32_t> value = Property32(connection, window, property, XCB_ATOM_CARDINAL, 4);
    if (value.size() != 4) return std::nullopt;
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

// Whether the running window manager takes the request (listed in _NET_SUPPORTED).
bool supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const std::vector<uint32_t> atoms =
        Property32(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    return std::find(atoms.begin(), atoms.end(), feature) != atoms.end();
}

// The X server counts in device pixels, the window's geometry in its own:
// rounded up, so that a frame placed inside an area stays inside it.
std::optional<QMargins> inWindowPixels(const QWidget* window, std::optional<QMargins> device) {
    const qreal ratio = window->devicePixelRatioF();
    if (!device || ratio <= 1.0) return device;
    const auto scaled = [ratio](int pixels) { return int(std::ceil(pixels / ratio)); };
    return QMargins(scaled(device->left()), scaled(device->top()), scaled(device->right()), scaled(device->bottom()));
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window->windowHandle()) return std::nullopt;
    return inWindowPixels(
        window, extentsProperty(connection, xcb_window_t(window->winId()), Atom(connection, "_NET_FRAME_EXTENTS")));
}

std::optional<QMargins> AskFrameExtents(const QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window->windowHandle()) return std::nullopt;
    const xcb_window_t root = RootOf(connection);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_NONE || !supports(connection, root, request)) return std::nullopt;

    const auto id = xcb_window_t(window->winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    for (int look = 0; look < kAnswerLooks; ++look) {
        if (auto answer = extentsProperty(connection, id, extents)) return inWindowPixels(window, answer);
        std::this_thread::sleep_for(kAnswerWait);
    }
    return std::nullopt;
}
