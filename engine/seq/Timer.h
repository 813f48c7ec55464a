#pragma once

#include <functional>
#include <memory>

namespace engine {

// Cancels the timer it came from; disposing twice or after it fired does nothing.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    void Dispose() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }
    bool active() const { return alive_ && *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

// One-shot and repeating callbacks on real time, independent of any component.
class Timer {
public:
    static Disposable After(float seconds, std::function<void()> fn);
    static Disposable Every(float firstDelay, float period, std::function<void()> fn);
};

}  // namespace engine
