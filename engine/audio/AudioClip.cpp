#include "engine/audio/AudioClip.h"

#include <cassert>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(frequency) {
    assert(frequency_ > 0 && "clip frequency must be positive");
    if (frequency_ <= 0) frequency_ = 22050;
}

}  // namespace engine
