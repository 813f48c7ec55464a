#include "app/SoundWarmUp.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"

namespace app {

SoundWarmUp::SoundWarmUp() {
    // The library is read here, on the main thread; the worker only touches the clips, whose first
    // read renders them once whoever comes first.
    std::vector<engine::AudioClipPtr> clips;
    for (const std::string& name : engine::AudioClipLibrary::names())
        if (engine::AudioClipPtr clip = engine::AudioClipLibrary::Get(name)) clips.push_back(std::move(clip));
    worker_ = std::thread([clips = std::move(clips)] {
        for (const engine::AudioClipPtr& clip : clips)
            clip->data();
    });
}

SoundWarmUp::~SoundWarmUp() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace app
