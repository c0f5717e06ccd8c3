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
#include <vector>

extern char** environ;

namespace {

constexpr int kFirstPaintTimeoutMs = 30000;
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
    static const RuntimeDir dir;
    return dir.path.empty() ? std::string("/tmp") : dir.path;
}

// Every run gets the same environment: the caller's, with the platform asked
// for and the probe's pipe.
std::vector<std::string> childEnvironment(int probeFd, const std::string& platform) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 || text.rfind("QUENLOR_STARTUP_PROBE_FD=", 0) == 0) continue;
        result.push_back(text);
    }
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) result.push_back("XDG_RUNTIME_DIR=" + runtimeDir());
    result.push_back("QT_QPA_PLATFORM=" + platform);
    result.push_back("QUENLOR_STARTUP_PROBE_FD=" + std::to_string(probeFd));
    return result;
}

StartupSample failed(std::string error) {
    StartupSample sample;
    sample.error = std::move(error);
    return sample;
}

}  // namespace

StartupSample startAndWaitForFirstPaint(const std::string& program, const std::string& platform) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return failed(std::string("pipe: ") + std::strerror(errno));
    // The write end is given to the child without close-on-exec.
    const int childFd = fcntl(pipeFds[1], F_DUPFD, 10);
    close(pipeFds[1]);
    if (childFd < 0) {
        close(pipeFds[0]);
        return failed("cannot duplicate the pipe");
    }

    std::vector<std::string> environment = childEnvironment(childFd, platform);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(childFd);
    if (pid < 0) {
        close(pipeFds[0]);
        return failed(std::string("fork: ") + std::strerror(errno));
    }

    pollfd wait{pipeFds[0], POLLIN, 0};
    char byte = 0;
    const bool painted = poll(&wait, 1, kFirstPaintTimeoutMs) == 1 && read(pipeFds[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    if (!painted) kill(pid, SIGKILL);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return failed(std::string("wait4: ") + std::strerror(errno));
    if (!painted) return failed(program + ": no first paint reported (status " + std::to_string(status) + ")");

    StartupSample sample;
    sample.ok = true;
    sample.seconds = std::chrono::duration<double>(end - start).count();
    sample.peakRssMb = static_cast<double>(usage.ru_maxrss) / kKibPerMib;
    return sample;
}
