#include <CLI/CLI.hpp>

#include <pthread.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/server/MorphletServer.h"

// morphlet-server: the maker's remote configuration, revenue reports and promotion feed.
int main(int argc, char** argv) {
    server::ServerOptions o;
    CLI::App cli{"morphlet-server: remote configuration, revenue reports and the promotion feed"};
    cli.add_option("--host", o.host, "Address to listen on (loopback unless you mean otherwise)");
    cli.add_option("--port", o.port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    cli.add_option("--root", o.root, "Folder with remote-config.json, revenue.db and promotion/")->required();
    CLI11_PARSE(cli, argc, argv);

    // Signals are taken by a thread of their own, which stops the server cleanly.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::MorphletServer srv(o);
    std::string error;
    if (!srv.Bind(&error)) {
        std::fprintf(stderr, "morphlet-server: %s\n", error.c_str());
        return 1;
    }
    if (o.host != "127.0.0.1" && o.host != "::1" && o.host != "localhost")
        std::fprintf(stderr, "morphlet-server: %s is reachable from other machines\n", o.host.c_str());
    std::printf("listening on %s\n", srv.Url().c_str());
    std::fflush(stdout);

    std::atomic<bool> signalled = false;
    std::thread watcher([&srv, &signalled, signals] {
        int sig = 0;
        sigwait(&signals, &sig);
        signalled = true;
        srv.Stop();
    });
    const bool ok = srv.Run();
    // Run ended without a signal (a socket error): wake the watcher so that it ends.
    if (!signalled) pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    if (!ok) {
        std::fprintf(stderr, "morphlet-server: the server stopped on an error\n");
        return 1;
    }
    return 0;
}
