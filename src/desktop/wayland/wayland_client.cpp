/*
 * Loads the Wayland client library at run time and uses it over short connections separate from
 * Qt's. OpenWaylandClient supplies a table of resolved symbols, OnOwnConnection connects, attaches
 * a registry listener and runs the caller's function, and CompositorGlobals uses both to collect
 * interface names. A failure before that function runs skips it, so the caller's data stays as it
 * was.
 */
#include "desktop/wayland/wayland_client.h"

#include <dlfcn.h>

namespace {

template <class Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The table is handed out only when complete: one missing symbol ends the chain, closes the
// library and gives null. On success the library stays open, since the pointers lead into it.
WaylandClient* opened() {
    static WaylandClient client{};
    // The library Qt's Wayland plugin links, by its soname: one copy in the process.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    client.registryInterface = static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
    client.seatInterface = static_cast<const wl_interface*>(dlsym(library, "wl_seat_interface"));
    if (resolve(library, "wl_log_set_handler_client", client.setLogHandler) &&
        resolve(library, "wl_proxy_get_version", client.proxyVersion) &&
        resolve(library, "wl_proxy_marshal_flags", client.marshalFlags) &&
        resolve(library, "wl_display_connect", client.connect) &&
        resolve(library, "wl_display_disconnect", client.disconnect) &&
        resolve(library, "wl_display_roundtrip", client.roundtrip) &&
        resolve(library, "wl_proxy_add_listener", client.addListener) && client.registryInterface &&
        client.seatInterface)
        return &client;
    dlclose(library);
    return nullptr;
}

// wl_display.get_registry and wl_registry's events, by their numbers in the core protocol.
constexpr uint32_t kDisplayGetRegistry = 1;
void onGlobal(void* names, wl_proxy*, uint32_t, const char* interface, uint32_t) {
    static_cast<std::set<std::string>*>(names)->insert(interface);
}
void onGlobalRemoved(void*, wl_proxy*, uint32_t) {}

}  // namespace

const WaylandClient* OpenWaylandClient() {
    // Tried once per process; a failure is remembered too.
    static const WaylandClient* const client = opened();
    return client;
}

void OnOwnConnection(WaylandEvent* registryListener, void* data,
                     const std::function<void(const WaylandClient& wayland, wl_display* display)>& use) {
    const WaylandClient* wayland = OpenWaylandClient();
    wl_display* display = wayland ? wayland->connect(nullptr) : nullptr;
    if (!display) return;
    auto* asDisplay = reinterpret_cast<wl_proxy*>(display);
    // The null stands in the arguments for the new object's id, which the library fills in.
    wl_proxy* registry = wayland->marshalFlags(asDisplay, kDisplayGetRegistry, wayland->registryInterface,
                                               wayland->proxyVersion(asDisplay), 0, nullptr);
    // The listener goes on before use runs, as events are dispatched to it during use's round
    // trip.
    if (registry && wayland->addListener(registry, registryListener, data) == 0) use(*wayland, display);
    // Closing the connection ends every object made on it.
    wayland->disconnect(display);
}

std::set<std::string> CompositorGlobals() {
    std::set<std::string> names;
    // Entries stand in the order of the protocol's event numbers: global is 0, global_remove is 1.
    static WaylandEvent listener[] = {AsWaylandEvent(onGlobal), AsWaylandEvent(onGlobalRemoved)};
    // One round trip is enough: the compositor announces its globals before it answers. Two
    // wl_output globals leave one name in the set.
    OnOwnConnection(listener, &names,
                    [](const WaylandClient& wayland, wl_display* display) { wayland.roundtrip(display); });
    return names;
}
