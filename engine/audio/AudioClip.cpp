/*
 * Holds a clip's samples, or the function that makes them on the first call of data(). The sample
 * count is fixed at construction in both cases, so the length is known without rendering.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      sampleCount_(samples.size()),
      frequency_(frequency),
      samples_(std::move(samples)) {
    assert(frequency_ > 0 && "clip frequency must be positive");
    // Where asserts are compiled out, this keeps length() from dividing by zero.
    if (frequency_ <= 0) frequency_ = 22050;
}

AudioClip::AudioClip(std::string name, int sampleCount, int frequency, Renderer render)
    : name_(std::move(name)),
      sampleCount_(size_t(std::max(0, sampleCount))),
      frequency_(frequency),
      render_(std::move(render)) {
    assert(frequency_ > 0 && "clip frequency must be positive");
    if (frequency_ <= 0) frequency_ = 22050;
}

// The mixer may read a clip from its own thread: the first reader renders, the others wait.
const std::vector<float>& AudioClip::data() const {
    std::call_once(once_, [this] {
        if (!render_) return;
        samples_ = render_();
        // Frees whatever the renderer captured, and is what makes rendered() true.
        render_ = nullptr;
        assert(samples_.size() == sampleCount_ && "a renderer gave another length than it promised");
        // Cuts or pads with silence, so that data() and samples() agree whatever the renderer
        // returned.
        samples_.resize(sampleCount_, 0.f);
    });
    return samples_;
}

bool AudioClip::rendered() const {
    return !render_;
}

}  // namespace engine
