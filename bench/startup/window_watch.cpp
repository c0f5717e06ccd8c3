/*
 * Finds out when a window of a given process is viewable and fully painted, by listening to the X
 * server. New top-level windows are tracked from creation with a damage object, and a map event
 * leads to a check of which are viewable and belong to the process. From then on each damage
 * rectangle is marked off until no pixel is left, and the pixels are read back. One connection
 * serves several runs: failure has to be empty first, then restart comes before the program starts
 * and awaitShown after.
 */
#include "window_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A window may be gone before it is asked about; that is no failure here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Which pixels of a window the client's drawing has reached since it became viewable.
struct Coverage {
    int width = 0, height = 0;
    std::vector<bool> drawn;
    // Equals the number of false entries in drawn, so full coverage is a test for 0 rather than a
    // scan.
    long remaining = 0;

    void reset(int w, int h) {
        width = w;
        height = h;
        drawn.assign(static_cast<size_t>(w) * h, false);
        remaining = static_cast<long>(w) * h;
    }
    // Clips the area to the size taken at reset: in a 10 by 10 window, x 8 with width 5 marks only
    // columns 8 and 9.
    void add(const XRectangle& area) {
        const int right = std::min<int>(width, area.x + area.width);
        const int bottom = std::min<int>(height, area.y + area.height);
        for (int y = std::max<int>(0, area.y); y < bottom; ++y)
            for (int x = std::max<int>(0, area.x); x < right; ++x) {
                const size_t at = static_cast<size_t>(y) * width + x;
                // Repainted pixels count once, or remaining would reach 0 with gaps left.
                if (drawn[at]) continue;
                drawn[at] = true;
                --remaining;
            }
    }
};

struct Watched {
    Damage damage = 0;
    bool viewable = false;
    // Holds a time only once viewable is true.
    Clock::time_point viewableAt;
    Coverage coverage;
};

}  // namespace

struct WindowWatch::State {
    Display* display = nullptr;
    int damageEvent = 0;
    std::string failure;
    std::map<Window, Watched> windows;
    std::set<Window> foreign;  // top-levels of other processes, or frames

    ~State() {
        if (display != nullptr) XCloseDisplay(display);
    }

    void track(Window window) {
        Watched& watched = windows[window];
        // Keeps the window's own map events coming after a window manager has moved it into a
        // frame, when it is no longer a child of the root.
        XSelectInput(display, window, StructureNotifyMask);
        // Raw rectangles report each drawing as it happens, without the damage having to be
        // subtracted between reports.
        watched.damage = XDamageCreate(display, window, XDamageReportRawRectangles);
        XFlush(display);
    }

    long pidOf(Window window) {
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        // Xlib hands over format 32 data as an array of long, even where long has 64 bits, hence
        // the cast. The pid stays -1 if the property is missing or of another shape.
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data != nullptr && format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        if (data != nullptr) XFree(data);
        return pid;
    }

    // A map anywhere (the window itself, or a frame around it) may make it
    // viewable. It is timed when its event came, not after these questions.
    void checkViewable(pid_t pid, Clock::time_point mapSeen) {
        for (auto& [window, watched] : windows) {
            if (watched.viewable || foreign.count(window)) continue;
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) continue;
            // Asked only once the window is viewable. A differing pid, or the -1 of a window
            // without one, is remembered, so that window isn't asked again until restart.
            if (pidOf(window) != pid) {
                foreign.insert(window);
                continue;
            }
            watched.viewable = true;
            watched.viewableAt = mapSeen;
            // Coverage starts empty here: drawing from before the window was found viewable
            // doesn't count.
            watched.coverage.reset(attributes.width, attributes.height);
        }
    }

    bool severalColours(Window window, const Coverage& coverage) {
        // Gives null if the window has gone, as the error handler lets the failed request pass.
        XImage* image = XGetImage(display, window, 0, 0, coverage.width, coverage.height, AllPlanes, ZPixmap);
        if (image == nullptr) return false;
        const unsigned long first = XGetPixel(image, 0, 0);
        bool several = false;
        for (int y = 0; y < coverage.height && !several; ++y)
            for (int x = 0; x < coverage.width && !several; ++x) several = XGetPixel(image, x, y) != first;
        XDestroyImage(image);
        return several;
    }

    // The pixels are read back whatever `drawsText`, so the server has drawn
    // them, not only been asked to; the server reports damage once it has, so
    // the time is that of the event.
    bool painted(Window window, const Watched& watched, bool drawsText) {
        // The cheap test comes first, as reading back a window transfers its pixels from the
        // server.
        if (!watched.viewable || watched.coverage.remaining > 0) return false;
        const bool several = severalColours(window, watched.coverage);
        return several || !drawsText;
    }
};

WindowWatch::WindowWatch() : state_(std::make_unique<State>()) {
    state_->display = XOpenDisplay(nullptr);
    if (state_->display == nullptr) {
        state_->failure = "cannot open the X display";
        return;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(state_->display, &state_->damageEvent, &damageError)) {
        state_->failure = "the X server has no DAMAGE extension";
        return;
    }
    // Applies to the whole process. Xlib's default handler would end it on the first error, such
    // as a query for a closed window.
    XSetErrorHandler(ignoreErrors);
    XSelectInput(state_->display, DefaultRootWindow(state_->display), SubstructureNotifyMask);
    // Waits until the server has taken the selection, so a program started next can't create its
    // window unseen.
    XSync(state_->display, False);
}

// Defined here, where State is complete, as unique_ptr needs that to delete it.
WindowWatch::~WindowWatch() = default;

const std::string& WindowWatch::failure() const { return state_->failure; }

void WindowWatch::restart() {
    for (auto& [window, watched] : state_->windows)
        if (watched.damage != 0) XDamageDestroy(state_->display, watched.damage);
    state_->windows.clear();
    state_->foreign.clear();
    XSync(state_->display, True);  // drops the events of earlier runs
}

WindowShown WindowWatch::awaitShown(pid_t pid, bool drawsText, std::chrono::milliseconds timeout) {
    WindowShown shown;
    Display* display = state_->display;
    const Window root = DefaultRootWindow(display);
    const auto deadline = Clock::now() + timeout;
    while (true) {
        // Xlib may hold events it has already read from the socket, which poll wouldn't report, so
        // the queue is emptied before waiting.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const auto seen = Clock::now();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                state_->track(event.xcreatewindow.window);
            } else if (event.type == MapNotify) {
                state_->checkViewable(pid, seen);
            } else if (event.type == state_->damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const auto found = state_->windows.find(damage.drawable);
                if (found == state_->windows.end() || !found->second.viewable) continue;
                found->second.coverage.add(damage.area);
                // A text window covered in one colour, such as its bare background, isn't done:
                // the loop goes on until later damage brings a second colour.
                if (state_->painted(found->first, found->second, drawsText)) {
                    shown.ok = true;
                    shown.viewable = found->second.viewableAt;
                    shown.painted = seen;
                    return shown;
                }
            }
        }
        // Counted from one fixed deadline, so waking for an event doesn't restart the timeout.
        // Rounding down turns a rest of 0.6 ms into a timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            shown.error = "no window of the process was shown in time";
            return shown;
        }
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        // The result isn't needed: an event and a timeout both lead back to the top, where queue
        // and clock are checked.
        poll(&wait, 1, static_cast<int>(left));
    }
}
