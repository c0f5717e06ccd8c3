/*
 * Runs a program as a child process and measures the time from just before fork to its first shown
 * window, and its peak memory. On X a WindowWatch follows the child's windows and the child is
 * then killed; offscreen the child writes one byte into a pipe and exits by itself. Both ways
 * start the child through spawn and must collect it through reap, which also fills in the memory.
 * A failure comes back as a sample with ok false and an error text.
 */
#include "child_start.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "window_watch.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kStartTimeout{30000};
constexpr double kKibPerMib = 1024.0;

// Qt wants a private runtime folder; one for the whole benchmark run.
struct RuntimeDir {
    std::string path;
    RuntimeDir() {
        char pattern[] = "/tmp/quenlor-startup-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path = pattern;
    }
    ~RuntimeDir() {
        if (!path.empty()) rmdir(path.c_str());
    }
};

std::string runtimeDir() {
    // Made at the first call and removed at normal exit; /tmp stands in if it couldn't be made.
    static const RuntimeDir dir;
    return dir.path.empty() ? std::string("/tmp") : dir.path;
}

// Every run gets the same environment: the caller's, with the platform asked
// for and, for a probe, its pipe.
std::vector<std::string> childEnvironment(const std::string& platform, int probeFd) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Dropped here and added again below, so the child doesn't find two entries of one name or
        // a pipe number left over from the caller.
        if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 || text.rfind("QUENLOR_STARTUP_PROBE_FD=", 0) == 0) continue;
        result.push_back(text);
    }
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) result.push_back("XDG_RUNTIME_DIR=" + runtimeDir());
    result.push_back("QT_QPA_PLATFORM=" + platform);
    if (probeFd >= 0) result.push_back("QUENLOR_STARTUP_PROBE_FD=" + std::to_string(probeFd));
    return result;
}

StartupSample failed(std::string error) {
    StartupSample sample;
    sample.error = std::move(error);
    return sample;
}

struct Child {
    // -1 also marks a failed fork. It must not reach reap, where kill(-1) would signal every
    // process the user may signal.
    pid_t pid = -1;
    Clock::time_point started;
};

Child spawn(const std::string& program, const std::string& platform, int probeFd) {
    std::vector<std::string> environment = childEnvironment(platform, probeFd);
    std::vector<char*> envp;
    // The pointers lead into the strings of environment, which must stay unchanged until execve.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    Child child;
    // The lists are ready by now, so building them isn't timed and the child has only execve to
    // call.
    child.started = Clock::now();
    child.pid = fork();
    if (child.pid == 0) {
        execve(argv[0], argv, envp.data());
        // Reached only if execve failed. _exit skips the exit handlers inherited from the parent,
        // which would remove the shared runtime folder.
        _exit(127);
    }
    return child;
}

// Ends the child if it still runs and reads its peak memory.
bool reap(pid_t pid, bool end, StartupSample& sample) {
    // A child that has already exited keeps its pid until wait4, so the signal can't hit another
    // process.
    if (end) kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        sample = failed(std::string("wait4: ") + std::strerror(errno));
        return false;
    }
    // Linux gives ru_maxrss in KiB: 51200 becomes 50.
    sample.peakRssMb = static_cast<double>(usage.ru_maxrss) / kKibPerMib;
    return true;
}

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

StartupSample startAndWaitForShownWindow(const std::string& program, WindowWatch& watch, bool drawsText,
                                         std::chrono::milliseconds keepShown) {
    // Comes before the start, as restart throws away queued events and would take the new window's
    // with them.
    watch.restart();
    const Child child = spawn(program, "xcb", -1);
    if (child.pid < 0) return failed(std::string("fork: ") + std::strerror(errno));
    const WindowShown shown = watch.awaitShown(child.pid, drawsText, kStartTimeout);
    if (shown.ok) std::this_thread::sleep_for(keepShown);
    StartupSample sample;
    if (!reap(child.pid, true, sample)) return sample;
    if (!shown.ok) return failed(program + ": " + shown.error);
    sample.ok = true;
    sample.seconds = secondsBetween(child.started, shown.painted);
    sample.viewableSeconds = secondsBetween(child.started, shown.viewable);
    return sample;
}

StartupSample startAndWaitForFirstPaint(const std::string& probe) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return failed(std::string("pipe: ") + std::strerror(errno));
    // The write end is given to the child without close-on-exec.
    const int childFd = fcntl(pipeFds[1], F_DUPFD, 10);
    close(pipeFds[1]);
    if (childFd < 0) {
        close(pipeFds[0]);
        return failed("cannot duplicate the pipe");
    }
    const Child child = spawn(probe, "offscreen", childFd);
    // With this copy closed, the child holds the last write end. If it dies unpainted, poll wakes
    // at once and read returns 0, instead of the wait running its full 30 seconds.
    close(childFd);
    if (child.pid < 0) {
        close(pipeFds[0]);
        return failed(std::string("fork: ") + std::strerror(errno));
    }

    pollfd wait{pipeFds[0], POLLIN, 0};
    char byte = 0;
    const bool painted =
        poll(&wait, 1, static_cast<int>(kStartTimeout.count())) == 1 && read(pipeFds[0], &byte, 1) == 1;
    const auto end = Clock::now();
    close(pipeFds[0]);

    StartupSample sample;
    // After a paint the probe exits by itself; otherwise it may still run and has to be killed, or
    // wait4 would block.
    if (!reap(child.pid, !painted, sample)) return sample;
    if (!painted) return failed(probe + ": no first paint reported");
    sample.ok = true;
    sample.seconds = secondsBetween(child.started, end);
    return sample;
}
