/*
 * Holds process-wide application state: network reachability, the package identifier, the opening
 * of web addresses and the request to quit. It lives in static variables without locking, so calls
 * from several threads need their own synchronisation. Installed handlers take the place of the
 * system calls for reachability and for opening addresses. Reset restores the starting values and
 * drops both handlers, but leaves version as it is.
 */
#include "engine/net/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

extern char** environ;

namespace engine {
namespace {
bool g_offline = false;
bool g_quit = false;
std::function<NetworkReachability()> g_override;
std::function<void(const std::string&)> g_openUrl;
// Far enough in the past that the first query reads the system, even at time 0.
double g_cachedAt = -1e9;
NetworkReachability g_cached = NetworkReachability::NotReachable;

// Reports whether some interface other than loopback is up with an IPv4 or IPv6 address. This does
// not show that the internet can be reached.
NetworkReachability ReadSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // ifa_addr can be null for an interface without an address, so it is tested before the
        // family is read below.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int fam = a->ifa_addr->sa_family;
        if (fam == AF_INET || fam == AF_INET6) {
            up = true;
            break;
        }
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
}  // namespace

std::string Application::persistentDataPath;
std::string Application::version = MORPHLET_VERSION;
std::string Application::identifier;
bool Application::isFocused = true;

NetworkReachability Application::internetReachability() {
    // Forced offline wins over the override, and the override bypasses the cache, so its changes
    // show at once.
    if (g_offline) return NetworkReachability::NotReachable;
    if (g_override) return g_override();
    // Interfaces change rarely; asking the system once a second is plenty.
    if (Time::unscaledTimeExact - g_cachedAt >= 1.0 || Time::unscaledTimeExact < g_cachedAt) {
        // The second half of the condition covers a clock that went back: cached at 50 and now at
        // 0, the difference of -50 would otherwise hold off a new reading until 51.
        g_cached = ReadSystem();
        g_cachedAt = Time::unscaledTimeExact;
    }
    return g_cached;
}

// Accepts at least two parts separated by dots, each starting with a letter. "com.example.game"
// passes; "game" has one part, "com..x" an empty one, "com.9x" starts a part with a digit, and
// "com.x." ends with atStart still set. A refused id leaves identifier empty.
bool Application::SetIdentifier(const std::string& packageId) {
    identifier.clear();
    bool atStart = true;
    int parts = 0;
    for (char c : packageId) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
        } else if (atStart) {
            if (!letter) return false;
            atStart = false;
            ++parts;
        } else if (!letter && !digit && c != '_') {
            return false;
        }
    }
    if (atStart || parts < 2) return false;
    identifier = packageId;
    return true;
}

void Application::SetForcedOffline(bool offline) {
    g_offline = offline;
}
bool Application::forcedOffline() {
    return g_offline;
}
void Application::SetReachabilityOverride(std::function<NetworkReachability()> fn) {
    g_override = std::move(fn);
}
void Application::SetOpenUrlHandler(std::function<void(const std::string&)> fn) {
    g_openUrl = std::move(fn);
}

bool Application::OpenURL(const std::string& url) {
    bool control = false;
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and count as control
    // characters.
    for (unsigned char c : url)
        control = control || c < 0x20 || c == 0x7f;
    if (control || (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)) {
        Debug::LogWarning(fmt::format("OpenURL refused a non-web address: {}", url));
        return false;
    }
    if (g_openUrl) {
        g_openUrl(url);
        return true;
    }
    // The address goes as one argument to xdg-open, never through a shell.
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    // posix_spawnp returns the error number itself and 0 on success. Success here means the
    // process was started, not that a page opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("OpenURL: xdg-open is not available");
        return false;
    }
    // xdg-open may stay until the browser has the address; waiting for it off the main thread
    // keeps the game running and leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has exited, so EINTR means wait again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

// Only raises a flag; the main loop has to ask quitRequested() and stop by itself.
void Application::Quit() {
    g_quit = true;
}
bool Application::quitRequested() {
    return g_quit;
}

void Application::Reset() {
    g_offline = false;
    g_quit = false;
    g_override = nullptr;
    g_openUrl = nullptr;
    g_cachedAt = -1e9;
    g_cached = NetworkReachability::NotReachable;
    persistentDataPath.clear();
    identifier.clear();
    isFocused = true;
}

}  // namespace engine
