/*
 * Runs HTTP requests on one worker thread and reports them on the main thread. Get, PostForm and
 * Download build a Transfer and pass it to Begin, which stores it in transfers_ and queues a raw
 * pointer; WorkerLoop drives it through libcurl, and Finish puts the result in finished_.
 * OnWebPoll later frees the transfer and runs its callback. Requests refused before reaching the
 * worker wait in failedEarly_ for a poll too, so a callback never runs inside the call that
 * started it. The queue, the finished list and the stop flag are shared under mutex_; transfers_
 * belongs to the main thread.
 */
#include "engine/net/WebRequests.h"

#include <fcntl.h>
#include <unistd.h>

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/TempFiles.h"
#include "engine/net/Application.h"

namespace engine {

// Built and owned by the main thread; while queued or running only the worker touches its handle,
// body and file, and it is handed back through the finished list.
struct WebRequests::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    WebCallback done;
    std::string body;
    size_t maxBytes = 0;
    bool overLimit = false;
    // Atomic because Cancel sets it on the main thread while the worker reads it.
    std::atomic<bool> cancelled{false};
    std::string path;  // download target
    std::string tempPath;
    FILE* file = nullptr;
    size_t written = 0;
    bool outOfMemory = false;
};

namespace {

// A new file beside `path` under a name of our own, created exclusively: a link planted under a
// fixed name would have the download written wherever it points.
std::FILE* OpenExclusiveTemp(const std::string& path, std::string& tempPath) {
    std::string name = TempFiles::DownloadTemplate(path);
    const int fd = ::mkostemps(name.data(), int(TempFiles::kDownloadSuffix.size()), O_CLOEXEC);
    if (fd < 0) {
        tempPath = path + std::string(TempFiles::kDownloadSuffix);
        return nullptr;
    }
    tempPath = name;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
}
// The match is on the very start and is case-sensitive, so an upper-case scheme is refused.
bool IsWebUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Zero or less must not reach libcurl, where it means "wait for ever".
long TotalTimeoutMs(long asked) {
    // For example 0 gives 10000, 2500 stays 2500 and 500000 is cut to 120000.
    return asked > 0 ? std::min(asked, WebOptions::kMaxTimeoutMs) : WebOptions::kDefaultTimeoutMs;
}

constexpr long kConnectTimeoutMs = 10000;
constexpr int kWorkerPollMs = 100;  // the worker wakes at once for new requests; this is only a backstop
}  // namespace

WebRequests::WebRequests() {
    static bool globalInit = (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK);
    if (!globalInit) Debug::LogError("libcurl failed to initialise; web requests will fail");
    multi_ = curl_multi_init();
    // Without a multi handle no worker starts, and Begin then fails each request it is given.
    if (multi_) worker_ = std::thread([this] { WorkerLoop(); });
}

WebRequests::~WebRequests() {
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        worker_.join();
    }
    // The worker has taken every handle out of the multi handle.
    for (auto& [id, t] : transfers_) {
        curl_easy_cleanup(t->easy);
        // Finish clears file, so one still open here is an unfinished download whose partial file
        // must go.
        if (t->file) {
            std::fclose(t->file);
            std::remove(t->tempPath.c_str());
        }
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

WebRequests* WebRequests::Instance() {
    return Engine::HasCurrent() ? Engine::Current().Module<WebRequests>() : nullptr;
}

// Called by libcurl: nothing may throw through it. A body that cannot grow aborts its transfer.
size_t WebRequests::OnWrite(char* data, size_t size, size_t count, void* user) noexcept {
    auto* t = static_cast<Transfer*>(user);
    // With a cap of 100 and 90 bytes written, a chunk of 20 is refused whole, while a chunk of 10
    // just fits.
    size_t n = size * count;
    // The size option alone misses bodies of unknown length.
    if (t->written + n > t->maxBytes) {
        // Returning less than n makes libcurl end the transfer with a write error; the flag lets
        // Finish give the real reason.
        t->overLimit = true;
        return 0;
    }
    t->written += n;
    if (t->file) return std::fwrite(data, 1, n, t->file);
    try {
        t->body.append(data, n);
    } catch (const std::bad_alloc&) {
        t->outOfMemory = true;
        return 0;
    }
    return n;
}

namespace {

// The final response's headers (not those of the redirects before it), names in lower case.
std::map<std::string, std::string> ResponseHeaders(CURL* easy) {
    constexpr size_t kMaxHeaders = 64, kMaxValue = 8192;
    std::map<std::string, std::string> headers;
    for (curl_header* h = curl_easy_nextheader(easy, CURLH_HEADER, -1, nullptr); h;
         h = curl_easy_nextheader(easy, CURLH_HEADER, -1, h)) {
        if (headers.size() >= kMaxHeaders) break;
        if (!h->name || !h->value) continue;
        std::string name(h->name);
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        std::string_view value(h->value);
        // A repeated name overwrites the earlier value, so only the last is kept, cut to 8192
        // bytes.
        headers[std::move(name)] = std::string(value.substr(0, kMaxValue));
    }
    return headers;
}

}  // namespace

uint64_t WebRequests::Begin(std::unique_ptr<Transfer> t, const std::string& url, const WebOptions& o) {
    uint64_t id = nextId_++;
    t->id = id;
    // Used only before the transfer enters transfers_, so it must itself release the handle and
    // temporary file, which Transfer has no destructor to do.
    auto failNow = [&](std::string why) {
        WebResponse r;
        r.error = std::move(why);
        Debug::LogWarning(fmt::format("web request to {} failed: {}", url, r.error));
        if (t->easy) curl_easy_cleanup(t->easy);
        if (t->file) {
            std::fclose(t->file);
            std::remove(t->tempPath.c_str());
        }
        failedEarly_.push_back({id, std::move(t->done), std::move(r)});
        return id;
    };
    if (!IsWebUrl(url)) return failNow("only http and https addresses are allowed");
    if (Application::forcedOffline()) return failNow("offline");
    if (!multi_ || !worker_.joinable() || !t->easy) return failNow("web requests are not available");
    CURL* e = t->easy;
    t->maxBytes = o.maxBytes;
    const long timeoutMs = TotalTimeoutMs(o.timeoutMs);
    const bool secure = url.rfind("https://", 0) == 0;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Connecting gets at most 10 seconds and never more than the whole: 3000 gives 3000, 60000
    // gives 10000.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, kConnectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // What was asked for over TLS must not come back in the clear.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(o.maxRedirects));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequests::OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_USERAGENT, "morphlet/" MORPHLET_VERSION);
    if (!o.caBundle.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.caBundle.c_str());
#if LIBCURL_VERSION_NUM >= 0x075700  // 7.87.0
    // Closing never waits for a name look-up still running in its thread.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
    Transfer* raw = t.get();
    // Stored before it is queued: once the worker can see raw, the transfer must have an owner
    // that outlives its work. The map holds pointers, so raw stays valid as other entries come and
    // go.
    transfers_[id] = std::move(t);
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(raw);
    }
    curl_multi_wakeup(multi_);
    return id;
}

uint64_t WebRequests::Get(const std::string& url, WebCallback done, WebOptions options) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->done = std::move(done);
    return Begin(std::move(t), url, options);
}

uint64_t WebRequests::PostForm(const std::string& url,
                               const std::vector<std::pair<std::string, std::string>>& fields,
                               WebCallback done, WebOptions options) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->done = std::move(done);
    if (t->easy) {
        std::string form;
        // For example the pairs (a, "b c") and (d, "e&f") become a=b%20c&d=e%26f; escaping keeps a
        // value's own '&' or '=' from splitting the form.
        for (const auto& [k, v] : fields) {
            char* ek = curl_easy_escape(t->easy, k.c_str(), int(k.size()));
            char* ev = curl_easy_escape(t->easy, v.c_str(), int(v.size()));
            if (!form.empty()) form += '&';
            form += ek ? ek : "";
            form += '=';
            form += ev ? ev : "";
            curl_free(ek);
            curl_free(ev);
        }
        // The size goes first: COPYPOSTFIELDS copies that many bytes at once, and the copy is
        // needed because form ends with this block.
        curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE, long(form.size()));
        curl_easy_setopt(t->easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    }
    return Begin(std::move(t), url, options);
}

uint64_t WebRequests::Download(const std::string& url, const std::string& path, WebCallback done,
                               WebOptions options) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->done = std::move(done);
    t->path = path;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    t->file = OpenExclusiveTemp(path, t->tempPath);
    // Begin is not reached on this path, so it draws its own id and queues the failure for
    // OnWebPoll itself.
    if (!t->file) {
        WebResponse r;
        r.error = "cannot write " + t->tempPath;
        Debug::LogWarning(fmt::format("download of {} failed: {}", url, r.error));
        if (t->easy) curl_easy_cleanup(t->easy);
        const uint64_t id = nextId_++;
        failedEarly_.push_back({id, std::move(t->done), std::move(r)});
        return id;
    }
    return Begin(std::move(t), url, options);
}

// A running transfer is only flagged: the worker may still be using it, so it stays in transfers_
// until DeliverFinished drops it. An id that is neither there nor waiting to report a failure does
// nothing.
void WebRequests::Cancel(uint64_t id) {
    auto it = transfers_.find(id);
    if (it != transfers_.end()) it->second->cancelled = true;
    std::erase_if(failedEarly_, [id](const FailedEarly& f) { return f.id == id; });
}

void WebRequests::WorkerLoop() {
    std::set<Transfer*> running;
    for (;;) {
        std::vector<Transfer*> added;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            added.swap(queued_);
        }
        for (Transfer* t : added) {
            if (curl_multi_add_handle(multi_, t->easy) == CURLM_OK)
                running.insert(t);
            else
                Finish(t, CURLE_FAILED_INIT);
        }
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        // Results are gathered first and acted on afterwards, since removing a handle invalidates
        // libcurl's messages and erasing from running would upset the loop over it.
        std::vector<std::pair<Transfer*, int>> ended;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (t) ended.emplace_back(t, int(msg->data.result));
        }
        // A cancelled transfer stops at once instead of running to its timeout.
        for (Transfer* t : running)
            if (t->cancelled &&
                std::none_of(ended.begin(), ended.end(), [t](auto& e) { return e.first == t; }))
                ended.emplace_back(t, CURLE_ABORTED_BY_CALLBACK);
        for (auto& [t, code] : ended) {
            // The transfer leaves the multi handle and running before Finish, because after Finish
            // the main thread may free it at any moment.
            curl_multi_remove_handle(multi_, t->easy);
            running.erase(t);
            Finish(t, code);
        }
        // Cancel does not wake this wait, so a quiet transfer is dropped after about one interval
        // at most.
        curl_multi_poll(multi_, nullptr, 0, kWorkerPollMs, nullptr);
    }
    // Detaches them so the destructor may clean up the easy handles; these transfers get no result
    // and no callback.
    for (Transfer* t : running)
        curl_multi_remove_handle(multi_, t->easy);
}

void WebRequests::Finish(Transfer* t, int code) {
    WebResponse r;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
    // The flags come before the code because OnWrite's refusal reaches here as a general write
    // error.
    if (t->overLimit) {
        r.error = "response larger than the allowed size";
    } else if (t->outOfMemory) {
        r.error = "out of memory for the response";
    } else if (code != CURLE_OK) {
        r.error = curl_easy_strerror(CURLcode(code));
    }
    try {
        r.headers = ResponseHeaders(t->easy);
    } catch (const std::bad_alloc&) {
        r.headers.clear();
        r.error = "out of memory for the response";
    }
    // A 404 arrives with CURLE_OK: ok is false and the error becomes "HTTP status 404", while a
    // Get still receives the body.
    r.ok = r.error.empty() && r.status >= 200 && r.status < 300;
    if (!r.ok && r.error.empty()) r.error = fmt::format("HTTP status {}", r.status);
    if (t->file) {
        // Closing flushes what is buffered, so it comes before the rename; clearing the pointer
        // stops the destructor closing it again.
        std::fclose(t->file);
        t->file = nullptr;
        std::error_code ec;
        if (r.ok) {
            std::filesystem::rename(t->tempPath, t->path, ec);
            if (ec) {
                r.ok = false;
                r.error = "cannot move the download into place: " + ec.message();
            } else {
                r.filePath = t->path;
            }
        }
        if (!r.ok) std::filesystem::remove(t->tempPath, ec);
    } else {
        r.body = std::move(t->body);
    }
    {
        std::lock_guard lock(mutex_);
        // From here the main thread may free t, so nothing after this touches it.
        finished_.push_back({t->id, std::move(r)});
    }
    finishedSignal_.notify_all();
}

void WebRequests::DeliverFinished() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        // Emptied under the lock, then run without it: a callback that starts a request locks
        // mutex_ again in Begin.
        done.swap(finished_);
    }
    // Callbacks may start new requests; each runs after its transfer is gone.
    for (Done& d : done) {
        auto it = transfers_.find(d.id);
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        curl_easy_cleanup(t->easy);
        // Read just before the call, so an earlier callback in this batch can still cancel a later
        // request.
        if (t->cancelled) continue;
        if (!d.response.ok) Debug::LogWarning(fmt::format("web request failed: {}", d.response.error));
        RunCallback(t->done, d.response);
    }
}

// A callback that throws is a fault of its own: it must not cost the rest of the batch their
// answers, nor leave their transfers behind.
void WebRequests::RunCallback(const WebCallback& done, const WebResponse& response) {
    if (!done) return;
    try {
        done(response);
    } catch (const std::exception& ex) {
        Debug::LogError(fmt::format("a web request's callback failed: {}", ex.what()));
    } catch (...) {
        Debug::LogError("a web request's callback failed");
    }
}

void WebRequests::OnWebPoll() {
    // Moved out first, since a callback may start a request that fails at once and adds to
    // failedEarly_; that one waits for the next poll.
    std::vector<FailedEarly> early = std::move(failedEarly_);
    failedEarly_.clear();
    for (const FailedEarly& f : early)
        RunCallback(f.done, f.response);
    if (!transfers_.empty()) DeliverFinished();
}

void WebRequests::PollUntilIdle(long maxWaitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxWaitMs);
    for (;;) {
        OnWebPoll();
        if (transfers_.empty() && failedEarly_.empty()) break;
        std::unique_lock lock(mutex_);
        // The lock is released at the end of each pass, as DeliverFinished needs it. The predicate
        // is checked before waiting, so a result that came in meanwhile is not missed.
        if (!finishedSignal_.wait_until(lock, deadline, [this] { return !finished_.empty(); })) break;
    }
    OnWebPoll();
}

}  // namespace engine
