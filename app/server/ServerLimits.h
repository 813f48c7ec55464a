#pragma once

#include <cstddef>

namespace server {

// What one request may carry or cost; past these the server refuses rather than works harder.
struct ServerLimits {
    static constexpr size_t kMaxBodyBytes = 16 * 1024;
    static constexpr size_t kMaxFormFields = 16;
    static constexpr size_t kMaxFieldName = 64;
    static constexpr size_t kMaxFieldValue = 256;
    static constexpr size_t kMaxQueryValue = 128;
    static constexpr size_t kMaxRemoteConfigBytes = 64 * 1024;
    static constexpr size_t kMaxFeedBytes = 1024 * 1024;
    static constexpr size_t kMaxCreativeBytes = 16 * 1024 * 1024;
    static constexpr size_t kMaxPathLength = 512;
    static constexpr int kSocketTimeoutSeconds = 5;
    // An idle kept-alive connection holds a worker (and a stop) this long.
    static constexpr int kKeepAliveSeconds = 1;
};

}  // namespace server
