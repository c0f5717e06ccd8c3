#pragma once
// The few calls the program makes into the Wayland client library. It is
// opened only where Qt may connect to a Wayland display, so that a start on
// X11 does not load it and the libraries it needs.

#include <wayland-client-core.h>
#include <cstdint>

struct WaylandClient {
    void (*setLogHandler)(wl_log_func_t handler);
    uint32_t (*proxyVersion)(wl_proxy* proxy);
    wl_proxy* (*marshalFlags)(wl_proxy* proxy, uint32_t opcode, const wl_interface* interface, uint32_t version,
                              uint32_t flags, ...);
};

// Opens the library on first use; null when it is not installed, in which
// case Qt cannot connect to Wayland either.
const WaylandClient* OpenWaylandClient();
