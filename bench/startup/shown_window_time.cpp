// Starts a program once on DISPLAY and prints what the start-up bench would
// measure of that run, so that an outside measure of the same run can be set
// beside it: the wall-clock time of the start in microseconds, then the
// milliseconds until the main window was viewable and until it was painted.
// The program is ended a little later, once the other observer saw it too.
// usage: shown_window_time [--text] PROGRAM
//   --text  the window shows text: its pixels must hold more than one colour

#include <chrono>
#include <cstdio>
#include <cstring>

#include "child_start.h"
#include "window_watch.h"

int main(int argc, char** argv) {
    const bool drawsText = argc == 3 && std::strcmp(argv[1], "--text") == 0;
    if (argc != (drawsText ? 3 : 2)) {
        std::fprintf(stderr, "usage: shown_window_time [--text] PROGRAM\n");
        return 2;
    }
    WindowWatch watch;
    if (!watch.failure().empty()) {
        std::fprintf(stderr, "shown_window_time: %s\n", watch.failure().c_str());
        return 1;
    }
    // Taken just before the start, as the bench does; the wall clock is the one a script can read too.
    const auto started = std::chrono::system_clock::now();
    constexpr std::chrono::milliseconds kKeepShown{300};
    const StartupSample sample = startAndWaitForShownWindow(argv[argc - 1], watch, drawsText, kKeepShown);
    if (!sample.ok) {
        std::fprintf(stderr, "shown_window_time: %s\n", sample.error.c_str());
        return 1;
    }
    const auto startMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(started.time_since_epoch()).count();
    std::printf("%lld %.2f %.2f\n", static_cast<long long>(startMicroseconds), sample.viewableSeconds * 1000.0,
                sample.seconds * 1000.0);
    return 0;
}
