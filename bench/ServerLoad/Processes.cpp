#include "Processes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace server_load {

PinnedProcess::PinnedProcess(const std::string& cores, std::vector<std::string> args, bool readPort,
                             const std::string& log) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0) dup2(err, 2);
        if (!readPort && err >= 0) dup2(err, 1);
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
        std::vector<std::string> all = {"/usr/bin/taskset", "-c", cores};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    if (readPort) {
        FILE* in = fdopen(out[0], "r");
        char line[256] = "";
        if (in && std::fgets(line, sizeof line, in)) {
            const std::string text = line;
            const size_t colon = text.rfind(':');
            if (text.rfind("listening on", 0) == 0 && colon != std::string::npos)
                port_ = std::atoi(text.c_str() + colon + 1);
        }
        // The rest of its standard output is not read; it prints nothing more.
    } else {
        close(out[0]);
    }
}

PinnedProcess::~PinnedProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        Wait();
    }
}

void PinnedProcess::Kill(int signal) {
    if (pid_ > 0 && !reaped_) kill(pid_, signal);
}

int PinnedProcess::Wait() {
    int status = 0;
    if (pid_ > 0 && !reaped_) waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

long PinnedProcess::ResidentKiB() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    close(fd);
    return ntohs(a.sin_port);
}

bool WaitForPort(int port) {
    for (int i = 0; i < 500; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (ok) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void PinSelf(const std::string& cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::stringstream list(cores);
    for (std::string item; std::getline(list, item, ',');)
        CPU_SET(std::atoi(item.c_str()), &set);
    sched_setaffinity(0, sizeof set, &set);
}

}  // namespace server_load
