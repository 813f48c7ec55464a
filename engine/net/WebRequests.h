#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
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
};

struct WebOptions {
    long timeoutMs = 10000;
    size_t maxBytes = 8u << 20;
    int maxRedirects = 5;
};

using WebCallback = std::function<void(const WebResponse&)>;

// Web requests on libcurl's multi interface, polled once per frame on the main thread;
// results are delivered there. Only http and https; a size cap and a timeout on every
// request; no request waits on the main thread.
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
    // The callback will not be called; the transfer ends on its own timeout.
    void Cancel(uint64_t id);
    size_t pendingCount() const { return transfers_.size(); }

    void OnWebPoll() override;
    // Drives transfers until none is left or the wait is over (tools and tests only).
    void PollUntilIdle(long maxWaitMs);

    static WebRequests* Instance();

private:
    struct Transfer;
    uint64_t Begin(std::unique_ptr<Transfer> t, const std::string& url, const WebOptions& options);
    void Finish(Transfer* t, int curlCode);
    static size_t OnWrite(char* data, size_t size, size_t count, void* user);

    void* multi_ = nullptr;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<WebCallback, WebResponse>> failedEarly_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
