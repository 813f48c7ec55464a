#pragma once

#include <cstddef>

namespace server {

// What one request may carry or cost; past these the server refuses rather than works harder.
struct ServerLimits {
    static constexpr size_t kMaxBodyBytes = 16 * 1024;
    // A chunked body past kMaxBodyBytes is read and dropped up to this much more to answer 413;
    // beyond it the connection is cut.
    static constexpr size_t kMaxDiscardedBodyBytes = 1024 * 1024;
    static constexpr size_t kMaxFormFields = 16;
    static constexpr size_t kMaxFieldName = 64;
    static constexpr size_t kMaxFieldValue = 256;
    static constexpr size_t kMaxQueryValue = 128;
    static constexpr size_t kMaxRemoteConfigBytes = 64 * 1024;
    static constexpr size_t kMaxFeedBytes = 1024 * 1024;
    static constexpr size_t kMaxCreativeBytes = 16 * 1024 * 1024;
    static constexpr size_t kMaxPathLength = 512;
    // The request line and the headers: past these, 414 or 431.
    static constexpr size_t kMaxTargetBytes = 2048;
    static constexpr size_t kMaxHeaderCount = 64;
    static constexpr size_t kMaxHeaderBytes = 8 * 1024;
    // Everything one connection holds while a request comes in (request line, headers, buffers);
    // the HTTP library refuses what does not fit.
    static constexpr size_t kConnectionMemoryBytes = 16 * 1024;
};

// Defaults of the command line (each one an option).
struct ServerDefaults {
    static constexpr int kPort = 8765;
    static constexpr int kIdleSeconds = 5;       // a kept-alive connection waiting for its next request
    static constexpr int kRequestSeconds = 10;   // to send one request whole, however slowly it drips
    static constexpr int kResponseSeconds = 60;  // to take the answer (creatives are up to 16 MiB)
    static constexpr int kMaxConnections = 4096;
    static constexpr int kMaxConnectionsPerAddress = 64;
    static constexpr int kBacklog = 1024;
    static constexpr int kCommitWindowMicros = 500;  // rows gathered into one transaction
    static constexpr int kMaxBatchRows = 1000;
    static constexpr int kDrainSeconds = 10;  // SIGTERM: requests in flight finish within this
};

}  // namespace server
