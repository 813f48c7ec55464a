#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

struct WebResponse {
    bool ok = false;       // transport succeeded and status is 2xx
    long status = 0;       // HTTP status, 0 when nothing came back
    std::string body;      // empty for downloads
    std::string error;     // why it failed, for the log
    std::string filePath;  // downloads: where the file now is
    // Headers of the final response, names in lower case (a few dozen at most).
    std::map<std::string, std::string> headers;
};

struct WebOptions {
    // The whole transfer, connection included; 0 or less means the default, never "no limit".
    long timeoutMs = 10000;
    size_t maxBytes = 8u << 20;
    int maxRedirects = 5;
    std::string caBundle;  // certificates to trust instead of the system's (tests, private servers)

    static constexpr long kDefaultTimeoutMs = 10000;
    static constexpr long kMaxTimeoutMs = 120000;
};

using WebCallback = std::function<void(const WebResponse&)>;

// Web requests on libcurl's multi interface. The transfers run on a worker thread, so that name
// look-ups, certificate loading and TLS handshakes never stall a frame; results are handed back
// and their callbacks run on the main thread in OnWebPoll. Only http and https (a redirect never
// leaves https for http); a size cap and a bounded total time on every request.
class WebRequests : public EngineModule {
public:
    WebRequests();
    ~WebRequests() override;

    uint64_t Get(const std::string& url, WebCallback done, WebOptions options = {});
    // URL-encoded form post of the given fields, in order.
    uint64_t PostForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                      WebCallback done, WebOptions options = {});
    // Downloads to `path` through a temporary file; the file appears only when complete.
    uint64_t Download(const std::string& url, const std::string& path, WebCallback done,
                      WebOptions options = {});
    // The callback will not be called, whether the request is still running or has already failed
    // (offline, a bad address) and waits for the next poll to report it.
    void Cancel(uint64_t id);
    size_t pendingCount() const { return transfers_.size(); }

    void OnWebPoll() override;
    // Drives transfers until none is left or the wait is over (tools and tests only).
    void PollUntilIdle(long maxWaitMs);

    static WebRequests* Instance();

private:
    struct Transfer;
    struct Done {
        uint64_t id;
        WebResponse response;
    };
    struct FailedEarly {
        uint64_t id;
        WebCallback done;
        WebResponse response;
    };
    uint64_t Begin(std::unique_ptr<Transfer> t, const std::string& url, const WebOptions& options);
    void WorkerLoop();
    void Finish(Transfer* t, int curlCode);  // on the worker
    void DeliverFinished();                  // on the main thread
    static void RunCallback(const WebCallback& done, const WebResponse& response);
    static size_t OnWrite(char* data, size_t size, size_t count, void* user) noexcept;

    void* multi_ = nullptr;
    // Main thread only: every transfer until its callback has run.
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::vector<FailedEarly> failedEarly_;
    uint64_t nextId_ = 1;

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable finishedSignal_;
    std::vector<Transfer*> queued_;
    std::vector<Done> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
