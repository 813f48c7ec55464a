/*
 * Reads the command line, sets up signals and limits, then binds and runs the server until a
 * signal or an error ends it. The order matters: signals are blocked before this code starts a
 * thread, and Bind succeeds before the address is announced. Run holds the main thread while a
 * watcher thread waits for SIGINT or SIGTERM and calls Stop. The exit code is 0 after a clean run,
 * 2 for a bad command line and 1 when binding or running fails.
 */
#include <CLI/CLI.hpp>

#include <pthread.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/server/MorphletServer.h"

namespace {

// Every connection is a file descriptor: take all the process may have.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // Raising the soft limit up to the hard one needs no privilege. A failure is ignored, and the
    // server goes on with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

// morphlet-server: the maker's remote configuration, revenue reports and promotion feed.
int main(int argc, char** argv) {
    server::ServerOptions o;
    CLI::App cli{"morphlet-server: remote configuration, revenue reports and the promotion feed"};
    // Options copy these settings when they are added, so this comes before the first add_option.
    // Each default is then read from `o` for --help, which is why accessLog is set beforehand.
    cli.option_defaults()->always_capture_default();
    o.accessLog = "-";
    cli.add_option("--host", o.host, "Address to listen on (loopback unless you mean otherwise)");
    // Range includes both ends and is checked while parsing, so a value outside it ends the
    // program before a server is made.
    cli.add_option("--port", o.port, "Port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    cli.add_option("--root", o.root, "Folder with remote-config.json, revenue.db and promotion/")->required();
    cli.add_option("--database", o.database,
                   "Where revenue rows go: sqlite:PATH, or postgresql://USER@HOST/DB for several servers "
                   "(empty: sqlite:ROOT/revenue.db)");
    cli.add_option("--access-log", o.accessLog, "One line per request to FILE; - is standard error");
    cli.add_option("--threads", o.threads, "Event loops; 0 is one per usable core (up to 8)")
        ->check(CLI::Range(0, 64));
    cli.add_option("--idle-timeout", o.idleSeconds, "Seconds a kept-alive connection may wait idle")
        ->check(CLI::Range(1, 3600));
    cli.add_option("--request-timeout", o.requestSeconds,
                   "Seconds a client has to send a request whole, counted from the end of the one before")
        ->check(CLI::Range(1, 3600));
    cli.add_option("--response-timeout", o.responseSeconds, "Seconds a client has to take its answer")
        ->check(CLI::Range(1, 3600));
    cli.add_option("--max-connections", o.maxConnections, "Connections open at once, in all")
        ->check(CLI::Range(1, 1000000));
    cli.add_option("--max-connections-per-address", o.maxConnectionsPerAddress,
                   "Connections open at once from one address; 0 is no cap (behind a reverse proxy)")
        ->check(CLI::Range(0, 1000000));
    cli.add_option("--backlog", o.backlog, "Connections the kernel holds before they are accepted")
        ->check(CLI::Range(1, 65535));
    cli.add_option("--commit-window-us", o.commitWindowMicros,
                   "Microseconds a revenue row waits for others to share its commit")
        ->check(CLI::Range(0, 100000));
    cli.add_option("--max-batch", o.maxBatchRows, "Revenue rows in one commit at most")
        ->check(CLI::Range(1, 5000));
    cli.add_option("--drain-timeout", o.drainSeconds, "Seconds SIGTERM waits for requests in flight")
        ->check(CLI::Range(0, 3600));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);  // --help
        // Prints the message; its own code is dropped so that all usage errors exit with 2.
        cli.exit(e);
        return 2;
    }

    // Signals are taken by a thread of their own, which stops the server cleanly; a client that
    // goes away mid-answer must not kill it, nor a file grown past its limit.
    sigset_t signals;
    // Threads inherit the mask of the thread that starts them, so blocking here keeps both signals
    // from ending the process through some other thread, and sigwait needs them blocked.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // With these two ignored, the write itself fails with EPIPE or EFBIG and can be handled as an
    // ordinary error.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    RaiseDescriptorLimit();

    server::MorphletServer srv(o);
    std::string error;
    if (!srv.Bind(&error)) {
        std::fprintf(stderr, "morphlet-server: %s\n", error.c_str());
        return 1;
    }
    if (o.host != "127.0.0.1" && o.host != "::1" && o.host != "localhost")
        std::fprintf(stderr, "morphlet-server: %s is reachable from other machines\n", o.host.c_str());
    std::printf("listening on %s\n", srv.Url().c_str());
    // Standard output is buffered when it goes to a pipe or file; without the flush, a program
    // waiting for this line might not see it while the server runs.
    std::fflush(stdout);

    std::atomic<bool> signalled = false;
    std::thread watcher([&srv, &signalled, signals] {
        int sig = 0;
        sigwait(&signals, &sig);
        // Set before Stop, so that when Stop makes Run return, the main thread sees it and sends
        // no signal of its own. One signal is taken; a second during the drain stays pending and
        // does not cut it short.
        signalled = true;
        srv.Stop();
    });
    // When Run ends by itself, the signal sent below makes the watcher call Stop as well, so Stop
    // must be fit to call after Run has returned.
    const bool ok = srv.Run();
    // Run ended without a signal (the daemon did not start): wake the watcher so that it ends.
    if (!signalled) pthread_kill(watcher.native_handle(), SIGTERM);
    // The watcher holds references to srv and signalled, so it must end before they go out of
    // scope.
    watcher.join();
    if (!ok) {
        std::fprintf(stderr, "morphlet-server: the server stopped on an error\n");
        return 1;
    }
    return 0;
}
