#pragma once

#include <functional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running application and its device.
class Application {
public:
    // Read from the system (a non-loopback interface that is up), unless forced off.
    static NetworkReachability internetReachability();
    static void SetForcedOffline(bool offline);
    static bool forcedOffline();
    // Tests pin the answer; nullptr returns to the system's.
    static void SetReachabilityOverride(std::function<NetworkReachability()> fn);

    static std::string persistentDataPath;
    static std::string version;
    static std::string identifier;  // package id, from settings
    // Takes a package identifier (dot-separated names of letters, digits and '_', each beginning
    // with a letter: "com.example.game"); anything else leaves the identifier empty and is false.
    static bool SetIdentifier(const std::string& packageId);
    static bool isFocused;

    // Opens a web address in the user's browser. Only http and https are passed on, as one
    // argument of xdg-open, never through a shell; the child is reaped when it ends.
    static bool OpenURL(const std::string& url);
    // Tests and headless runs record instead of launching a browser.
    static void SetOpenUrlHandler(std::function<void(const std::string&)> fn);
    static void Quit();
    static bool quitRequested();

    // Back to a fresh process: online, focused, no quit asked, no handlers, no identity or data
    // folder (the app sets both at every start), the reachability asked afresh.
    static void Reset();
};

}  // namespace engine
