#pragma once

#include <thread>

namespace app {

// Renders every clip of the sound library on a worker thread while a window plays, so the first
// play of a sound does not wait for its samples on the main thread. A headless run, which plays
// nothing aloud, starts none. Joined when it goes.
class SoundWarmUp {
public:
    SoundWarmUp();
    ~SoundWarmUp();
    SoundWarmUp(const SoundWarmUp&) = delete;
    SoundWarmUp& operator=(const SoundWarmUp&) = delete;

private:
    std::thread worker_;
};

}  // namespace app
