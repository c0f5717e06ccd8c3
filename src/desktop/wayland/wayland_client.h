#pragma once
// The few calls the program makes into the Wayland client library. It is
// opened only where Qt may connect to a Wayland display, so that a start on
// X11 does not load it and the libraries it needs.

#include <wayland-client-core.h>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

struct WaylandClient {
    void (*setLogHandler)(wl_log_func_t handler);
    uint32_t (*proxyVersion)(wl_proxy* proxy);
    wl_proxy* (*marshalFlags)(wl_proxy* proxy, uint32_t opcode, const wl_interface* interface, uint32_t version,
                              uint32_t flags, ...);
    wl_display* (*connect)(const char* name);
    void (*disconnect)(wl_display* display);
    int (*roundtrip)(wl_display* display);
    int (*addListener)(wl_proxy* proxy, void (**implementation)(void), void* data);
    const wl_interface* registryInterface;
    const wl_interface* seatInterface;
};

// Opens the library on first use; null when it is not installed, in which
// case Qt cannot connect to Wayland either.
const WaylandClient* OpenWaylandClient();

// A listener entry as the library takes it, whatever the event's arguments.
using WaylandEvent = void (*)(void);
template <class Function>
WaylandEvent AsWaylandEvent(Function function) {
    return reinterpret_cast<WaylandEvent>(function);
}

// Opens a short connection of our own to the compositor Qt connects to, has
// registryListener hear its registry's events with data, and runs use on it;
// closing the connection afterwards ends every object made on it. use does
// not run when the compositor cannot be reached.
void OnOwnConnection(WaylandEvent* registryListener, void* data,
                     const std::function<void(const WaylandClient& wayland, wl_display* display)>& use);

// The interfaces the compositor Qt connects to offers, asked over a short
// connection of our own; empty when it cannot be reached.
std::set<std::string> CompositorGlobals();

// Asks the compositor, through its list of toplevel windows (as a task bar
// does), to give the keyboard to the window titled so whose parent, titled so,
// holds it now, and to raise it. False where it keeps no such list for every
// program (mutter, KWin) or lists no such window.
bool ActivateListedWindow(const std::string& title, const std::string& parentTitle);
