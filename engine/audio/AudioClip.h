#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Mono PCM sound, float samples in -1..1. Immutable once made; shared by every source playing it.
// A clip may be made with a renderer instead of samples: its length is known at once and the
// samples are rendered the first time they are read, so a run without a sound device (headless)
// never pays for them.
class AudioClip {
public:
    // Returns exactly the promised number of samples.
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples, int frequency = 22050);
    AudioClip(std::string name, int sampleCount, int frequency, Renderer render);

    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int frequency = 22050) {
        return std::make_shared<const AudioClip>(std::move(name), std::move(samples), frequency);
    }

    const std::string& name() const { return name_; }
    float length() const { return float(double(sampleCount_) / frequency_); }  // seconds
    int frequency() const { return frequency_; }                               // samples per second
    int channels() const { return 1; }
    int samples() const { return int(sampleCount_); }
    const std::vector<float>& data() const;
    // Whether the samples exist yet (false while a renderer waits for the first read).
    bool rendered() const;

private:
    std::string name_;
    size_t sampleCount_;
    int frequency_;
    mutable Renderer render_;
    mutable std::once_flag once_;
    mutable std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
