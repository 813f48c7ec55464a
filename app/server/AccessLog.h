#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace server {

// One line per request: time (UTC), client address, method, path, status, bytes of the answer and
// microseconds from the headers to the end of the answer. Lines are gathered and written a few
// times a second, so logging costs a request no system call.
class AccessLog {
public:
    // "-" is standard error; otherwise the file, appended to.
    bool Open(const std::string& where, std::string* error);
    ~AccessLog();

    void Write(const std::string& address, const std::string& method, const std::string& path, int status,
               size_t bytes, uint64_t micros);

private:
    FILE* out_ = nullptr;
    bool owned_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string pending_;
    bool stopping_ = false;
    std::thread writer_;
};

}  // namespace server
