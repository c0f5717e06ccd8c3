// Stands in for a window manager at the moment it takes a window: it
// receives each map request and holds that window unmapped, so a test reads
// the window's properties as a window manager reads them then. A window
// manager need not look again: an icon set only after the request may never
// show. So what the program still changes while the window is held is noted.
//
// Prints "ready" once the screen's map and configure requests come to it,
// then the id of each window that asks to be mapped (one at a time: another
// that asks meanwhile is mapped at once). A line on
// standard input lets the held window through: first it prints what changed
// since the request, "changed:" followed by property names and "geometry"
// (with "unwatched" when the window asked before it could be watched), then
// "mapped" once it is. The end of standard input lets everything through and
// gives the requests back to the server. Configure requests are carried out
// as asked throughout.

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

bool refused = false;

int noteRefusal(Display*, XErrorEvent* error) {
    refused = refused || error->error_code == BadAccess;
    return 0;
}

struct Held {
    Window window = None;
    bool watchedInTime = false;
    std::set<std::string> changed;
    std::set<Window> watchedInTimeWindows;
};

void carryOut(Display* display, const XEvent& event) {
    if (event.type == ConfigureRequest) {
        const XConfigureRequestEvent& request = event.xconfigurerequest;
        XWindowChanges changes{};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        changes.border_width = request.border_width;
        changes.sibling = request.above;
        changes.stack_mode = request.detail;
        XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
    } else if (event.type == MapRequest) {
        XMapWindow(display, event.xmaprequest.window);
    }
}

struct Sought {
    Window window;
    bool found;
};

// Looks through the queue and takes nothing out of it, so its order stays.
Bool notesMapRequest(Display*, XEvent* event, XPointer sought) {
    auto* looking = reinterpret_cast<Sought*>(sought);
    looking->found = looking->found || (event->type == MapRequest && event->xmaprequest.window == looking->window);
    return False;
}

// A new top-level window's property changes are reported from here on. If
// its map request was already made, changes in between went unseen.
void watch(Display* display, Window window, Held& held) {
    XSelectInput(display, window, PropertyChangeMask);
    XSync(display, False);
    Sought sought{window, false};
    XEvent unused;
    XCheckIfEvent(display, &unused, notesMapRequest, reinterpret_cast<XPointer>(&sought));
    if (!sought.found) held.watchedInTimeWindows.insert(window);
}

void handle(Display* display, const XEvent& event, Held& held) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display)) {
        watch(display, event.xcreatewindow.window, held);
    } else if (event.type == MapRequest && held.window == None) {
        held.window = event.xmaprequest.window;
        held.watchedInTime = held.watchedInTimeWindows.count(held.window) > 0;
        std::printf("%lu\n", held.window);
        std::fflush(stdout);
    } else if (event.type == PropertyNotify && event.xproperty.window == held.window) {
        char* name = XGetAtomName(display, event.xproperty.atom);
        held.changed.insert(name != nullptr ? name : "?");
        XFree(name);
    } else {
        if (event.type == ConfigureRequest && event.xconfigurerequest.window == held.window)
            held.changed.insert("geometry");
        carryOut(display, event);
    }
}

void handlePending(Display* display, Held& held) {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        handle(display, event, held);
    }
}

enum class Word { Go, End };

// Waits for a line or the end of standard input, carrying out what the
// server sends meanwhile; while nothing is held a line means nothing.
Word awaitWord(Display* display, Held& held) {
    for (;;) {
        handlePending(display, held);
        pollfd sources[] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        poll(sources, 2, -1);
        if (sources[1].revents == 0) continue;
        char character = 0;
        if (read(STDIN_FILENO, &character, 1) <= 0) return Word::End;
        if (character == '\n' && held.window != None) return Word::Go;
    }
}

void reportChanges(const Held& held) {
    std::string line = "changed:";
    if (!held.watchedInTime) line += " unwatched";
    for (const std::string& name : held.changed) line += " " + name;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void letThrough(Display* display, Held& held) {
    XSync(display, False);  // what the server did before it hears this is queued here
    handlePending(display, held);
    reportChanges(held);
    XMapWindow(display, held.window);
    for (bool mapped = false; !mapped;) {
        XEvent event;
        XNextEvent(display, &event);
        mapped = event.type == MapNotify && event.xmap.window == held.window;
        handle(display, event, held);
    }
    std::printf("mapped\n");
    std::fflush(stdout);
    held.window = None;
    held.changed.clear();
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSetErrorHandler(noteRefusal);
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);
    if (refused) {
        std::fprintf(stderr, "another client already takes the map requests (a window manager runs)\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    Held held;
    while (awaitWord(display, held) == Word::Go) letThrough(display, held);
    if (held.window != None) XMapWindow(display, held.window);
    XSelectInput(display, root, NoEventMask);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        carryOut(display, event);
    }
    XCloseDisplay(display);
    return 0;
}
