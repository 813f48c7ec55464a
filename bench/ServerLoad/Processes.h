#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace server_load {

// A server of the measurement, started pinned to `cores` (taskset) and killed with this object.
class PinnedProcess {
public:
    // Starts `args` under taskset; with `readPort`, waits for morphlet-server's "listening on" line.
    PinnedProcess(const std::string& cores, std::vector<std::string> args, bool readPort,
                  const std::string& log);
    ~PinnedProcess();
    PinnedProcess(const PinnedProcess&) = delete;
    PinnedProcess& operator=(const PinnedProcess&) = delete;

    pid_t pid() const { return pid_; }
    int port() const { return port_; }
    void Kill(int signal);
    int Wait();  // exit status, -1 when killed by a signal
    // Resident memory now, from /proc (KiB).
    long ResidentKiB() const;

private:
    pid_t pid_ = -1;
    int port_ = -1;
    bool reaped_ = false;
};

// A free loopback port (bound and let go: another program takes it next).
int FreePort();
// Waits until something accepts on the port (up to five seconds).
bool WaitForPort(int port);
// Pins the calling process to `cores` ("4,5").
void PinSelf(const std::string& cores);

}  // namespace server_load
