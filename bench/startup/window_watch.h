#pragma once
// Watches an X server, as a user's eyes would, for the main window of a
// process: when the server holds it viewable (it and its frame mapped), and
// when the process's own drawing covers it and reads back from the server.

#include <sys/types.h>
#include <chrono>
#include <memory>
#include <string>

struct WindowShown {
    bool ok = false;
    std::string error;
    std::chrono::steady_clock::time_point viewable;
    std::chrono::steady_clock::time_point painted;
};

class WindowWatch {
public:
    WindowWatch();  // connects to DISPLAY
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Empty when the watch works; otherwise why not.
    const std::string& failure() const;
    // Forgets every window seen so far: called just before the process starts.
    void restart();
    // Waits for a top-level window of `pid`, created since restart(). With
    // `drawsText`, its pixels must also hold more than one colour: a window
    // covered in its background alone is not yet the program's picture.
    WindowShown awaitShown(pid_t pid, bool drawsText, std::chrono::milliseconds timeout);

private:
    struct State;
    std::unique_ptr<State> state_;
};
