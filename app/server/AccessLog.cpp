/*
 * Buffers request lines in memory and writes them from one background thread. Write appends to the
 * shared buffer under the mutex; the thread started by Open swaps that buffer out and does the
 * slow file work unlocked. The destructor stops the thread first and then writes what is left, so
 * no other thread may still be in Write by then.
 */
#include "app/server/AccessLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include <fmt/format.h>

namespace server {

namespace {

// Client-chosen text goes into the log with nothing that could forge or break a line.
void AppendEscaped(std::string& out, const std::string& text, size_t maxBytes) {
    // The limit counts input bytes, and each can grow to three: a 512-byte path may take 1536.
    // Escaping '%' itself keeps typed text apart from escapes: a real newline becomes %0A, a typed
    // "%0A" becomes %250A.
    for (size_t i = 0; i < text.size() && i < maxBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= 0x20 || c >= 0x7f || c == '%')
            out += fmt::format("%{:02X}", c);
        else
            out += char(c);
    }
}

}  // namespace

bool AccessLog::Open(const std::string& where, std::string* error) {
    if (where == "-") {
        out_ = stderr;
    } else {
        out_ = std::fopen(where.c_str(), "ae");
        if (!out_) {
            if (error) *error = "cannot open the access log " + where + ": " + std::strerror(errno);
            return false;
        }
        // Only a file opened here is closed at the end; stderr belongs to the process.
        owned_ = true;
    }
    writer_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // No predicate is needed: an early or spurious wake finds an empty buffer and writes
            // nothing.
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            std::string lines;
            lines.swap(pending_);
            // Unlocked while writing, so a slow disk does not hold up callers of Write.
            lock.unlock();
            if (!lines.empty()) {
                std::fwrite(lines.data(), 1, lines.size(), out_);
                std::fflush(out_);
            }
            lock.lock();
        }
    });
    return true;
}

AccessLog::~AccessLog() {
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    // Lines added during the thread's last write are still here, because it leaves its loop as
    // soon as it sees stopping_. After the join the buffer needs no lock.
    if (out_ && !pending_.empty()) std::fwrite(pending_.data(), 1, pending_.size(), out_);
    if (out_) std::fflush(out_);
    if (owned_ && out_) std::fclose(out_);
}

void AccessLog::Write(const std::string& address, const std::string& method, const std::string& path,
                      int status, size_t bytes, uint64_t micros) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // The date and time change once a second: formatted then, not per line.
    thread_local std::time_t stampSecond = -1;
    // One stamp per thread, so it is reused without locking.
    thread_local char stamp[32];
    if (seconds != stampSecond) {
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
        stampSecond = seconds;
    }
    std::string line = fmt::format("{}.{:03}Z {} ", stamp, millis, address);
    AppendEscaped(line, method, 16);
    line += ' ';
    AppendEscaped(line, path, 512);
    line += fmt::format(" {} {} {}\n", status, bytes, micros);
    std::lock_guard lock(mutex_);
    // Past 4 MiB whole lines are dropped, never cut. Above 64 KiB the writer is woken without
    // waiting out its 200 ms.
    if (pending_.size() < 4 * 1024 * 1024) pending_ += line;  // a stalled log must not eat the memory
    if (pending_.size() > 64 * 1024) wake_.notify_one();
}

}  // namespace server
