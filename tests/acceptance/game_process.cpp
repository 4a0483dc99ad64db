#include "tests/acceptance/game_process.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace acceptance {

namespace {

struct Child {
    pid_t pid;
    int out, err;
};

Child Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
            const std::filesystem::path& folder = {}) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        std::string binary = program.string();
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    return {pid, out[0], err[0]};
}

// A game that writes nothing for this long is taken as hung.
constexpr int kSilenceMs = 60000;

// Reads both pipes until they close; calls on_out after each stdout chunk. A child silent for too
// long is killed (the wait below then reports the signal), so a hung session never blocks the test.
template <class F>
void Drain(Child& c, GameRun& run, F&& on_out) {
    pollfd fds[2] = {{c.out, POLLIN, 0}, {c.err, POLLIN, 0}};
    int open_fds = 2;
    char buf[4096];
    while (open_fds > 0) {
        const int ready = poll(fds, 2, kSilenceMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            kill(c.pid, SIGKILL);
            run.err += "\n[acceptance] no output for " + std::to_string(kSilenceMs / 1000) + " s: killed\n";
            for (pollfd& fd : fds)
                if (fd.fd >= 0) close(fd.fd);
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_fds;
                continue;
            }
            (i == 0 ? run.out : run.err).append(buf, static_cast<size_t>(n));
            if (i == 0) on_out();
        }
    }
}

void Wait(Child& c, GameRun& run) {
    int status = 0;
    waitpid(c.pid, &status, 0);
    if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
}

}  // namespace

GameRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& folder) {
    GameRun run;
    Child c = Spawn(program, args, folder);
    Drain(c, run, [] {});
    Wait(c, run);
    return run;
}

GameRun RunGame(const std::vector<std::string>& args) { return RunProgram(GAME_BINARY, args); }

GameRun RunGameAndSignal(const std::vector<std::string>& args, const std::string& marker, int sig) {
    GameRun run;
    Child c = Spawn(GAME_BINARY, args);
    bool sent = false;
    Drain(c, run, [&] {
        if (!sent && run.out.find(marker) != std::string::npos) {
            kill(c.pid, sig);
            sent = true;
        }
    });
    Wait(c, run);
    return run;
}

}  // namespace acceptance
