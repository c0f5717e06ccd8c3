#include "desktop/wayland/wayland_client.h"

#include <dlfcn.h>

namespace {

template <class Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

WaylandClient* opened() {
    static WaylandClient client{};
    // The library Qt's Wayland plugin links, by its soname: one copy in the process.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    if (resolve(library, "wl_log_set_handler_client", client.setLogHandler) &&
        resolve(library, "wl_proxy_get_version", client.proxyVersion) &&
        resolve(library, "wl_proxy_marshal_flags", client.marshalFlags))
        return &client;
    dlclose(library);
    return nullptr;
}

}  // namespace

const WaylandClient* OpenWaylandClient() {
    static const WaylandClient* const client = opened();
    return client;
}
