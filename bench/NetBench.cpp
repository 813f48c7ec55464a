// The first TLS request of a run against a loopback server: certificate loading and the handshake
// must stay off the frame. Goal: the longest OnWebPoll of the request (worst_frame_ms) under 2 ms.
// The client trusts the system's certificates plus the server's, so it loads what it does in the field.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/net/WebRequests.h"
#include "TestCertificate.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_FirstTlsRequestFrame(benchmark::State& state) {
    TestCertificate cert;
    httplib::SSLServer server(cert.CertPath().c_str(), cert.KeyPath().c_str());
    server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"inter_capping_time":30})", "application/json");
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/config";

    double worstMs = 0.0, totalFrames = 0.0;
    bool allOk = true;
    for (auto _ : state) {
        // A new module each time: its first TLS connection loads the certificates anew.
        engine::WebRequests web;
        engine::WebOptions options;
        options.caBundle = cert.BundlePath();
        bool done = false;
        web.Get(
            url,
            [&](const engine::WebResponse& r) {
                done = true;
                allOk = allOk && r.ok;
            },
            options);
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!done && Clock::now() < deadline) {
            const auto start = Clock::now();
            web.OnWebPoll();
            worstMs =
                std::max(worstMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            totalFrames += 1.0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the rest of a frame
        }
        allOk = allOk && done;
    }
    server.stop();
    thread.join();
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["frames_per_request"] =
        benchmark::Counter(totalFrames, benchmark::Counter::kAvgIterations);
    if (!allOk) state.SkipWithError("a request failed");
}
BENCHMARK(BM_FirstTlsRequestFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
