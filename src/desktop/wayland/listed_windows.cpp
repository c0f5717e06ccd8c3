// The compositor's list of toplevel windows (wlr-foreign-toplevel-management,
// version 3), read over a short connection of our own. sway offers it to every
// program, and its activate request is the one way a program has there to give
// a window the keyboard and raise it: its xdg-activation only marks a window
// urgent unless its user says otherwise.

#include <list>
#include <string>

#include "desktop/wayland/wayland_client.h"

namespace {

// The two interfaces as the protocol describes them; only the types that make
// new objects are named, which is all the library needs to read the events.
extern const wl_interface kListedWindow;
const wl_interface* kNoTypes[5] = {};
const wl_interface* kNewWindow[] = {&kListedWindow};
const wl_message kListRequests[] = {{"stop", "", kNoTypes}};
const wl_message kListEvents[] = {{"toplevel", "n", kNewWindow}, {"finished", "", kNoTypes}};
const wl_interface kWindowList = {"zwlr_foreign_toplevel_manager_v1", 3, 1, kListRequests, 2, kListEvents};
const wl_message kWindowRequests[] = {{"set_maximized", "", kNoTypes},      {"unset_maximized", "", kNoTypes},
                                      {"set_minimized", "", kNoTypes},      {"unset_minimized", "", kNoTypes},
                                      {"activate", "o", kNoTypes},          {"close", "", kNoTypes},
                                      {"set_rectangle", "oiiii", kNoTypes}, {"destroy", "", kNoTypes},
                                      {"set_fullscreen", "2?o", kNoTypes},  {"unset_fullscreen", "2", kNoTypes}};
const wl_message kWindowEvents[] = {{"title", "s", kNoTypes},        {"app_id", "s", kNoTypes},
                                    {"output_enter", "o", kNoTypes}, {"output_leave", "o", kNoTypes},
                                    {"state", "a", kNoTypes},        {"done", "", kNoTypes},
                                    {"closed", "", kNoTypes},        {"parent", "3?o", kNoTypes}};
const wl_interface kListedWindow = {"zwlr_foreign_toplevel_handle_v1", 3, 10, kWindowRequests, 8, kWindowEvents};

constexpr uint32_t kRegistryBind = 0, kActivate = 4, kActivatedState = 2;

struct ListedWindow {
    wl_proxy* proxy = nullptr;
    std::string title, app;
    bool activated = false;
    wl_proxy* parent = nullptr;
};

struct Listing {
    const WaylandClient* wayland = nullptr;
    wl_proxy* list = nullptr;
    wl_proxy* seat = nullptr;
    std::list<ListedWindow> windows;  // the listener data of each window stays where it is
};

void onTitle(void* window, wl_proxy*, const char* title) { static_cast<ListedWindow*>(window)->title = title; }
void onApp(void* window, wl_proxy*, const char* app) { static_cast<ListedWindow*>(window)->app = app; }
void onState(void* window, wl_proxy*, wl_array* states) {
    const auto* state = static_cast<const uint32_t*>(states->data);
    auto& activated = static_cast<ListedWindow*>(window)->activated;
    activated = false;
    for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) activated = activated || state[i] == kActivatedState;
}
void onParent(void* window, wl_proxy*, wl_proxy* parent) { static_cast<ListedWindow*>(window)->parent = parent; }
void ignoreObject(void*, wl_proxy*, wl_proxy*) {}
void ignore(void*, wl_proxy*) {}

void onWindow(void* data, wl_proxy*, wl_proxy* proxy) {
    auto* listing = static_cast<Listing*>(data);
    ListedWindow& window = listing->windows.emplace_back();
    window.proxy = proxy;
    static WaylandEvent listener[] = {
        AsWaylandEvent(onTitle), AsWaylandEvent(onApp),  AsWaylandEvent(ignoreObject), AsWaylandEvent(ignoreObject),
        AsWaylandEvent(onState), AsWaylandEvent(ignore), AsWaylandEvent(ignore),       AsWaylandEvent(onParent)};
    listing->wayland->addListener(proxy, listener, &window);
}

wl_proxy* bind(const WaylandClient* wayland, wl_proxy* registry, uint32_t name, const wl_interface* interface,
               uint32_t version) {
    return wayland->marshalFlags(registry, kRegistryBind, interface, version, 0, name, interface->name, version,
                                 nullptr);
}

void onGlobal(void* data, wl_proxy* registry, uint32_t name, const char* interface, uint32_t version) {
    auto* listing = static_cast<Listing*>(data);
    const WaylandClient* wayland = listing->wayland;
    const std::string offered = interface;
    if (offered == kWindowList.name && version >= 3 && !listing->list) {
        listing->list = bind(wayland, registry, name, &kWindowList, 3);
        static WaylandEvent listener[] = {AsWaylandEvent(onWindow), AsWaylandEvent(ignore)};
        if (listing->list) wayland->addListener(listing->list, listener, listing);
    } else if (offered == wayland->seatInterface->name && !listing->seat) {
        listing->seat = bind(wayland, registry, name, wayland->seatInterface, 1);
    }
}
void onGlobalRemoved(void*, wl_proxy*, uint32_t) {}

// The one window titled so of the program whose window titled as its parent
// holds the keyboard; not every compositor names a window's parent, so one
// that names another parent is passed over, and two alike are none.
wl_proxy* listedBox(const std::list<ListedWindow>& windows, const std::string& title, const std::string& parentTitle) {
    const ListedWindow* parent = nullptr;
    for (const ListedWindow& window : windows)
        if (window.activated && window.title == parentTitle) parent = &window;
    if (!parent) return nullptr;
    wl_proxy* found = nullptr;
    for (const ListedWindow& window : windows) {
        if (window.title != title || window.app != parent->app) continue;
        if (window.parent && window.parent != parent->proxy) continue;
        if (found) return nullptr;
        found = window.proxy;
    }
    return found;
}

}  // namespace

bool ActivateListedWindow(const std::string& title, const std::string& parentTitle) {
    Listing listing;
    listing.wayland = OpenWaylandClient();
    static WaylandEvent listener[] = {AsWaylandEvent(onGlobal), AsWaylandEvent(onGlobalRemoved)};
    bool asked = false;
    OnOwnConnection(listener, &listing, [&](const WaylandClient& wayland, wl_display* display) {
        // The first answer names the list, the second its windows and what each is.
        if (wayland.roundtrip(display) < 0 || !listing.list || !listing.seat || wayland.roundtrip(display) < 0) return;
        wl_proxy* window = listedBox(listing.windows, title, parentTitle);
        if (!window) return;
        wayland.marshalFlags(window, kActivate, nullptr, wayland.proxyVersion(window), 0, listing.seat);
        asked = true;
        wayland.roundtrip(display);
    });
    return asked;
}
